#pragma once

#include <string>

#include "engine/Sprite.h"

class LabelEx;

// The HUD's wave counter: an icon with "wave/total" beside it.
class BattleCount : public engine::Sprite {
public:
    static constexpr const char* kImage = "image/battle/battle_other04.png";
    // The gap between a counter's icon and its text.
    static constexpr float kLabelGap = 6.0f;

    // creation: "1/total"; null when the icon does not load
    static BattleCount* create(int waveTotal);
    bool init(int waveTotal);
    using engine::Sprite::init;
    BattleCount() = default;
    ~BattleCount() override;

    void setNum(int wave);
    void setString(int wave, int total);

    LabelEx* getLabel() const { return label_; }
    int getWaveTotal() const { return waveTotal_; }

    // The text of a HUD counter, added to its icon: anchored middle-left, kLabelGap right of it.
    static LabelEx* addCounterLabel(engine::Sprite* icon);

private:
    LabelEx* label_ = nullptr;  // a child
    int waveTotal_ = 0;
};
