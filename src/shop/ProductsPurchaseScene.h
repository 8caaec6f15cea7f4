#pragma once

#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "shop/ProductsPurchaseAvatarConfigs.h"
#include "shop/ProductsPurchaseItemConfig.h"

class CSLoaderEx;
class ProductsPurchaseListLayer;

// The item and avatar shop: items and avatars for stones, paid and free alike, except the avatar
// offers only paid stones buy. Two lists on one background, switched by a slide.
class ProductsPurchaseScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "item-shop";
    static constexpr const char* kConfigPath = "/shop/item/get_purchase_config.php";
    static constexpr const char* kLayoutFile = "csb/store/ProductsPurchase/ProductsPurchaseScene.csb";
    static constexpr const char* kStoneShopScreen = "stone-shop";
    static constexpr float kSlideDuration = 0.3f;
    static constexpr int kTutorialBit = 1 << 20;

    static ProductsPurchaseScene* create();
    ProductsPurchaseScene() = default;
    bool init() override;
    bool wait() { return false; }
    void onReceivedConfigResponse(engine::ValueMap& reply);
    void onEnter() override;
    void onExit() override;

    void addItemLayer(bool animated);
    void addAvatarLayer();
    void onPushedItemLayerAvatarButton(engine::Node* button);
    void onPushedAvatarLayerReturnButton(engine::Node* button);

    // state
    const std::string& message() const { return message_; }
    const std::vector<ProductsPurchaseItemConfig>& itemOffers() const { return items_; }
    const ProductsPurchaseAvatarConfigs& avatarOffers() const { return avatars_; }
    CSLoaderEx* layout() const { return layout_; }
    ProductsPurchaseListLayer* currentLayer() const { return current_; }
    bool showsAvatars() const { return showsAvatars_; }

private:
    void slide(const char* path, float dx);
    void placeAndSlide(const char* path, float from);
    void touchOnLater();
    void leave();

    bool entered_ = false;
    std::string message_;
    std::vector<ProductsPurchaseItemConfig> items_;
    ProductsPurchaseAvatarConfigs avatars_;
    CSLoaderEx* layout_ = nullptr;               // a child
    ProductsPurchaseListLayer* current_ = nullptr;  // a child
    bool showsAvatars_ = false;
};
