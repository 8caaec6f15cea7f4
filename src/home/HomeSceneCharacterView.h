/*
 * Names the layout of the character view and lets its owner hang campaign balloons on the
 * synthesis and sell buttons.
 */
#pragma once

#include <string>

#include "home/HomeSceneView.h"

// The character view: synthesis, evolution, guests, the character list and the party.
class HomeSceneCharacterView : public HomeSceneView {
public:
    static constexpr const char* kLayoutFile = "csb/home/00306_home_chara_00_layer.csb";
    // These names also stand in the button list in initialize, so renaming a layout node means
    // changing both places.
    static constexpr const char* kSynthesisButton = "Button_1";
    static constexpr const char* kSellButton = "Button_9_0";

    static HomeSceneCharacterView* create(ButtonCallback callback);
    bool initialize(ButtonCallback callback);
    HomeSceneCharacterView() = default;
    void showCampaignSynthesis(std::string message) { showBalloon(kSynthesisButton, message); }
    void showCampaignSell(std::string message) { showBalloon(kSellButton, message); }
};
