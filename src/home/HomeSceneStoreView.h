#pragma once

#include <string>

#include "home/HomeSceneView.h"

// The store view: stones, items, action points, the character box and the ring exchange.
class HomeSceneStoreView : public HomeSceneView {
public:
    static constexpr const char* kLayoutFile = "csb/home/home_StoreView.csb";
    static constexpr const char* kItemPurchaseButton = "purchase_item_btn";

    static HomeSceneStoreView* create(ButtonCallback callback);
    bool initialize(ButtonCallback callback);
    HomeSceneStoreView() = default;
    void showCampaignItemPurchase(std::string message) { showBalloon(kItemPurchaseButton, message); }
};
