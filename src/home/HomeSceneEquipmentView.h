/*
 * Names the layout and buttons of the equipment view and puts balloons on three of them: campaign
 * messages on refining and selling, the craft's state on making.
 */
#pragma once

#include <string>

#include "home/HomeSceneView.h"

// The equipment view: change, making, refining, slot enchanting and the equipment list.
class HomeSceneEquipmentView : public HomeSceneView {
public:
    static constexpr const char* kLayoutFile = "csb/home/00307_home_equip_00_layer.csb";
    static constexpr const char* kMakeButton = "Button_1_0";
    static constexpr const char* kRefiningButton = "Button_1_0_0";
    static constexpr const char* kEnchantButton = "Button_1_0_0_0_0";
    static constexpr const char* kSellButton = "Button_1_0_0_0_0_0";
    static constexpr const char* kCreateFinishedText = "装備完成！";
    static constexpr const char* kCreateRunningText = "装備作成中";

    static HomeSceneEquipmentView* create(ButtonCallback callback);
    bool initialize(ButtonCallback callback);
    HomeSceneEquipmentView() = default;
    void showCampaignRefining(std::string message) { showBalloon(kRefiningButton, message); }
    void showCampaignSell(std::string message) { showBalloon(kSellButton, message); }
    // The text is chosen at the moment of the call. A craft that ends while the view is open keeps
    // the running text until this is called again.
    void showCreateEquipBalloon(bool finished) {
        showBalloon(kMakeButton, finished ? kCreateFinishedText : kCreateRunningText);
    }
};
