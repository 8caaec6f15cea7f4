#pragma once

#include "core/HttpRequestCover.h"
#include "ui/CSPopup.h"

// Keeps the last ten of an undecided retry draw for good, then returns to the summoning screen.
class GachaNotRetryPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaNotRetryPopupLayer.csb";

    static GachaNotRetryPopup* create(int gachaId) { return engine::createObject<GachaNotRetryPopup>(gachaId); }
    bool init(int gachaId);
    using CSPopup::init;

    void callbackDecisionButton(engine::Node* sender);
    void callbackCloseButton(engine::Node* sender);
    // The decision was accepted: the summoning screen; given up: the popup closes.
    void callbackWaitEnd(HttpRequestCover::Outcome outcome);

    int gachaId() const { return gachaId_; }

private:
    int gachaId_ = 0;
};
