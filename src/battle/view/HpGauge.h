#pragma once

#include "engine/Sprite.h"

namespace engine {
class ProgressBar;
}

// The HP gauge under a combatant: a bar that fills from the left inside its frame, with the
// combatant's element icon left of the frame.
class HpGauge : public engine::Sprite {
public:
    static constexpr const char* kFrameImage = "image/battle/battle_frame08.png";
    static constexpr const char* kBarImage = "image/battle/battle_gauge03.png";

    // creation: null when the frame's picture does not load
    static HpGauge* create();
    bool init() override;
    using engine::Sprite::init;
    HpGauge() = default;
    ~HpGauge() override;

    void setPercentage(float percent);
    // A server element (1 fire to 6 dark).
    void setElement(int element);

    engine::ProgressBar* getBar() const { return bar_; }
    engine::Sprite* getElementIcon() const { return elementIcon_; }

private:
    engine::ProgressBar* bar_ = nullptr;     // a child
    engine::Sprite* elementIcon_ = nullptr;  // a child
};
