#pragma once

#include "ui/CSPopup.h"

// The character box is full: go to the shop to enlarge it, or to the character list to part with
// some.
class CharaOverPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaOverPopupLayer.csb";

    static CharaOverPopup* create() { return engine::createObject<CharaOverPopup>(); }
    bool init();
    using CSPopup::init;

    void callbackShopButton(engine::Node* sender);
    void callbackCharaButton(engine::Node* sender);
};
