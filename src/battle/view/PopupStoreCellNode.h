#pragma once

#include <string>

#include "battle/view/PopupStoreData.h"
#include "ui/CSLoaderEx.h"

namespace engine {
class Node;
}

// One row of the in-battle store: the stones of a pack, its message, its price and a buy button
// that covers the screen and starts the platform's purchase of the pack.
class PopupStoreCellNode : public CSLoaderEx {
public:
    static constexpr const char* kLayout = "csb/battle/90205_battle_store_popup_01_node.csb";
    static constexpr const char* kFrame = "Image_1";
    static constexpr const char* kStonesLabel = "Image_1.Image_1_0.text_1_0_0_0_0";
    static constexpr const char* kMessageLabel = "Image_1.Image_1_0_0_0.text_1_0_0_0_1_0_0";
    static constexpr const char* kPriceLabel = "Image_1.Image_1_0_0.text_1_0_0_0_1_0";
    static constexpr const char* kBuyButton = "Image_1.Button_1";
    // The cover's name while a purchase runs.
    static constexpr const char* kCoverName = "loading";

    // creation: null when the layout does not load; the cover layer is borrowed
    static PopupStoreCellNode* create(const PopupStoreData::DataSet& pack, engine::Node* coverLayer);
    bool init(const PopupStoreData::DataSet& pack, engine::Node* coverLayer);
    using CSLoaderEx::init;
    PopupStoreCellNode() = default;
    ~PopupStoreCellNode() override;

    // Refills a reused row.
    void setViewData(const PopupStoreData::DataSet& pack, engine::Node* coverLayer);
    // The row's frame size.
    engine::Size getContentSize() const;
    // The price as the store shows it: a backslash (the font's yen sign) and the number.
    static std::string priceText(int price);

    static void buyCallback(engine::Node* touched, int stones, const std::string& productId, engine::Node* coverLayer);
};
