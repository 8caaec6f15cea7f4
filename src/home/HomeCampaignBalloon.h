#pragma once

#include <string>

#include "engine/Sprite.h"

// The speech balloon that marks a button of a home view (a campaign, a finished craft); it
// pulses while on screen.
class HomeCampaignBalloon : public engine::Sprite {
public:
    static constexpr const char* kImageFile = "image/graphic_fukidashi_base.png";
    static constexpr const char* kFontFile = "fonts/TT_Stick-B.ttf";
    static constexpr const char* kLabelName = "MsgLabel";
    static constexpr float kFontSize = 11;
    // Points kept clear between the text and each side of the balloon.
    static constexpr float kTextMargin = 3;
    static constexpr int kPulseTag = 1;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseHalfPeriod = 1.0f;

    static HomeCampaignBalloon* create() { return engine::createObject<HomeCampaignBalloon>(); }
    bool init() override;
    HomeCampaignBalloon() = default;

    void onEnter() override;
    void onExit() override;
    void setMessage(const std::string& text);
    // "" before a message is set.
    std::string message() const;
};
