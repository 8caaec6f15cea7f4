#pragma once

#include "engine/Sprite.h"

namespace engine {
class Label;
}

// The turns left before a fallen combatant revives, in a small speech-bubble frame.
class RevivalNumber : public engine::Sprite {
public:
    static constexpr const char* kFrameImage = "image/battle/battle_frame20.png";
    static constexpr const char* kFont = "fonts/font_base_header_number06.fnt";
    static constexpr int kTurnMax = 99;

    // creation: null when the frame or the font does not load
    static RevivalNumber* create();
    bool init() override;
    using engine::Sprite::init;
    RevivalNumber() = default;
    ~RevivalNumber() override;

    // 0 to 99; any other number keeps the one shown.
    void setView(int turns);
    engine::Label* getLabel() const { return label_; }

private:
    engine::Label* label_ = nullptr;  // a child
};
