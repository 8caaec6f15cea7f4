#pragma once

#include "engine/Sprite.h"

class LabelEx;

// A face icon of the turn-order simulator's strip: face (number mod 2) + 1 with the number at its
// centre.
class ActionOrderSprite_a : public engine::Sprite {
public:
    static constexpr int kLabelTag = 1;
    static constexpr float kFontSize = 20;

    static ActionOrderSprite_a* create(int number);
    bool init(int number);
    using engine::Sprite::init;

    // Changes the face and the number shown.
    void setCharaId(int number);
    int getCharaId() const { return number_; }
    LabelEx* getLabel() const { return label_; }

    static std::string facePathOf(int number);

private:
    int number_ = 0;
    LabelEx* label_ = nullptr;  // a child
};
