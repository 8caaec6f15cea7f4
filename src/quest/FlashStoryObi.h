#pragma once

#include <string>

#include "engine/RefCounted.h"
#include "ui/LWFNodeEx.h"

class LabelEx;

// The caption band: a banner that sweeps in, shows a caption whose second letter alone stays
// white (the others turn red), and sweeps out when its owner says so.
class FlashStoryObi : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/obi/obi.lwf";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr engine::Color3 kRedColor{255, 0, 0};

    static FlashStoryObi* create(const std::string& text, CommandCallback onStartEnd);
    bool init(const std::string& text, CommandCallback onStartEnd);
    using LWFNodeEx::init;

    // The band, then the caption one above it.
    void addParent(engine::Node* parent);
    void setPosition(const engine::Vec2& position) override;
    using LWFNodeEx::setPosition;
    void gotoAndPlayEnd();
    // Takes the band and its caption off their parent.
    void removeFromParentWithCaption();

    LabelEx* caption() const { return caption_.get(); }

private:
    // Kept by the band; it stands beside the band in its parent.
    engine::Handle<LabelEx> caption_;
};
