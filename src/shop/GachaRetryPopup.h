#pragma once

#include "core/HttpRequestCover.h"
#include "data/master/GachaMasterValueEx.h"
#include "ui/CSPopup.h"

// Redraws the ten of an undecided retry draw, then plays them again.
class GachaRetryPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaRetryPopupLayer.csb";
    // A retry always redraws ten, whatever the summon's largest count.
    static constexpr int kRetryCount = 10;

    static GachaRetryPopup* create(const GachaMasterValueEx& entry) { return engine::createObject<GachaRetryPopup>(entry); }
    bool init(const GachaMasterValueEx& entry);
    using CSPopup::init;

    void callbackPlayButton(engine::Node* sender);
    void callbackCloseButton(engine::Node* sender);
    // The redraw was granted: its animation; given up: the popup closes.
    void callbackWaitEnd(HttpRequestCover::Outcome outcome);

    const GachaMasterValueEx& entry() const { return entry_; }

private:
    GachaMasterValueEx entry_;
};
