#pragma once

#include <functional>

#include "battle/view/PopupStoreData.h"
#include "ui/CSPopup.h"

class PopupStoreTableView;

// The in-battle stone store: the server's stone packs, one row each, and a close button. A buy
// button starts the platform's purchase (PopupStoreCellNode); the battle scene hears its end.
class PopupStore : public PopupStoreData, public CSPopup {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayout = "csb/battle/90205_battle_store_popup_00_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kCloseButton = "button_2";
    static constexpr float kTableX = 20;
    static constexpr float kTableY = 6;
    static constexpr float kScrollBarMargin = 5;
    static constexpr float kScrollBarShift = 11;

    // creation: null for an empty list, an empty close callback or a layout that does not load;
    // the cover layer (the scene) is borrowed
    static PopupStore* create(const DataSetList& packs, Callback close, engine::Node* coverLayer);
    bool init(const DataSetList& packs, Callback close, engine::Node* coverLayer);
    using CSPopup::init;
    PopupStore() = default;
    ~PopupStore() override;

    // showing
    void open() override;

    PopupStoreTableView* getTableView() const { return table_; }

private:
    Callback closeFunc_;
    PopupStoreTableView* table_ = nullptr;  // a child of the panel
};
