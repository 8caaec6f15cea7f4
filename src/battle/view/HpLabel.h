#pragma once

#include "engine/Label.h"

// The HP number under a combatant, with a comma every three digits.
class HpLabel : public engine::Label {
public:
    static constexpr const char* kFont = "fonts/battle_number_01.fnt";
    static constexpr float kScaleX = 0.6f;
    static constexpr float kScaleY = 0.8f;

    // creation: null when the font does not load
    static HpLabel* create(int hp);
    bool init(int hp);
    using engine::Label::init;
    HpLabel() = default;
    ~HpLabel() override;

    void setHp(int hp);
};
