#pragma once

#include "battle/view/BattleLWFBase.h"

// The flash over the skill gauge while it is full.
class SkillGaugeMaxLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/skill_gauge/skill_gauge.lwf";

    static SkillGaugeMaxLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    SkillGaugeMaxLWF() = default;
    ~SkillGaugeMaxLWF() override;

    // Shown and played from its first frame.
    void start();
    using BattleLWFBase::start;
    // Back at frame 1 and hidden.
    void stop();
};
