#pragma once

#include "engine/Value.h"
#include "ui/CSPopup.h"

// Not enough action points for the quest: refill them with a full-recovery ticket (or, without
// one, the premium stones), with a half-recovery ticket, or go to the stone shop.
class PopUpStoryActpt : public CSPopup {
public:
    static constexpr const char* kFile = "csb/story/PopUpStoryActpt.csb";
    static constexpr const char* kRecoverPath = "/shop/act_recover.php";
    static constexpr const char* kStoneIconPath = "image/item/stone/icon.png";
    static constexpr const char* kRecoverText = "回復";
    // The "type" of the half-recovery ticket; the full recovery sends none.
    static constexpr int kTypeHalf = 1;
    static constexpr engine::Color4 kShortColor{255, 0, 0, 255};

    static PopUpStoryActpt* create() { return engine::createObject<PopUpStoryActpt>(); }
    bool init();
    using CSPopup::init;

    void callbackHealButton1(engine::Node* sender);
    void callbackHealButton2(engine::Node* sender);
    void callbackHttpRequest(engine::ValueMap& reply);

private:
    void sendRecover(const engine::ValueMap& params);
    void showIcon(const std::string& path, engine::Node* icon);
};
