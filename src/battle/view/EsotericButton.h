#pragma once

#include "battle/view/CommandButton.h"

namespace engine {
class ProgressBar;
class Sprite;
}  // namespace engine

// The commander's esoteric button: the gauge fills it from the bottom, a slow glow pulses while
// it is full, and its label shows exactly while the button can be used. A disabled button greys
// everything on it, the gauge included.
class EsotericButton : public CommandButton {
public:
    static constexpr const char* kImage = "image/battle/battle_icon03.png";
    static constexpr const char* kGaugeImage = "image/battle/battle_icon03_1.png";
    static constexpr const char* kCoverImage = "image/battle/battle_icon03_2.png";
    static constexpr const char* kGlowImage = "image/battle/battle_icon03_3.png";
    static constexpr const char* kLabelImage = "image/battle/battle_font07.png";
    static constexpr int kGlowActionTag = 1;
    static constexpr float kGlowStep = 0.6f;

    // creation: null when a picture does not load
    static EsotericButton* create();
    bool init() override;
    using CommandButton::init;
    EsotericButton() = default;
    ~EsotericButton() override;

    // From 100 the glow shows and pulses (one pulse however often it is set); below, it hides.
    void setGaugePercentage(float percent);
    // Grey while disabled; the label shows while enabled.
    void setEnabled(bool enabled) override;
    using CommandButton::setEnabled;

    engine::ProgressBar* getGauge() const { return gauge_; }
    engine::Sprite* getGlow() const { return glow_; }
    engine::Sprite* getLabel() const { return label_; }

private:
    engine::ProgressBar* gauge_ = nullptr;  // children
    engine::Sprite* glow_ = nullptr;
    engine::Sprite* label_ = nullptr;
};
