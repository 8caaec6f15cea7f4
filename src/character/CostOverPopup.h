#pragma once

#include <functional>

#include "ui/CSPopup.h"

// Tells the player that a party costs more than the limit. Its party button can lead to the party
// editor (go-to-party set); the party editor itself makes it without, so both buttons only close.
class CostOverPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaCostOverPopupLayer.csb";
    // The party editor, by name (arguments "kind" and "return").
    static constexpr const char* kPartyScreen = "party";

    static CostOverPopup* create(std::function<void()> closeFunc, bool goToParty);
    bool init(std::function<void()> closeFunc, bool goToParty);
    using CSPopup::init;
    CostOverPopup() = default;

    void callbackParty();
    void callbackClose();
    bool isGoToParty() const { return goToParty_; }

private:
    std::function<void()> closeFunc_;
    bool goToParty_ = false;
};
