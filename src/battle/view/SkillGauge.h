#pragma once

#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

class LabelEx;
class SkillGaugeMaxLWF;

namespace engine {
class NineSliceSprite;
class ProgressBar;
}  // namespace engine

// The party's shared skill gauge on the lower HUD: the bar of the whole current value, the label
// of what is still free, blinking marks for the share already promised to skills chosen in this
// input phase, and a flash while the gauge is exactly full.
class SkillGauge : public engine::Sprite {
public:
    static constexpr const char* kFrameImage = "image/battle/battle_gauge04.png";
    static constexpr const char* kBarImage = "image/battle/battle_gauge05.png";
    static constexpr const char* kReserveImage = "image/UI/frame/00_base/frame34.png";
    // The size a mark would have for a cost of the whole gauge.
    static constexpr engine::Size kReserveAreaSize{288.0f, 8.5f};
    static constexpr float kBlinkStep = 0.75f;

    // creation: null when a picture does not load
    static SkillGauge* create(float gaugeMax);
    bool init(float gaugeMax);
    using engine::Sprite::init;
    SkillGauge() = default;
    ~SkillGauge() override;

    // Exactly 100 starts the flash; any other value stops it.
    void setGaugePercentage(float percent);
    // One decimal place.
    void setNum(float value);
    // A cost of 0 or less adds no mark.
    void addReserve(float cost);
    // The first mark of exactly that cost.
    void eraseReserve(float cost);
    void clearReserve();

    engine::ProgressBar* getBar() const { return bar_; }
    LabelEx* getLabel() const { return label_; }
    engine::Node* getReserveLayer() const { return reserveLayer_; }
    SkillGaugeMaxLWF* getMaxEffect() const { return maxEffect_; }
    const std::vector<std::pair<float, engine::NineSliceSprite*>>& getReserves() const { return reserves_; }

private:
    engine::NineSliceSprite* createReserveSprite(float cost) const;
    void adjustReserveSpritePosition();
    void startBlink();

    engine::ProgressBar* bar_ = nullptr;  // children
    LabelEx* label_ = nullptr;
    float gaugeMax_ = 0;
    std::vector<std::pair<float, engine::NineSliceSprite*>> reserves_;  // marks: the reserve layer's children
    engine::Node* reserveLayer_ = nullptr;
    SkillGaugeMaxLWF* maxEffect_ = nullptr;
};
