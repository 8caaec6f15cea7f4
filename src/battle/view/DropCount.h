#pragma once

#include "engine/Sprite.h"

class LabelEx;

// The HUD's count of the chests dropped so far: a chest icon with "×count" beside it.
class DropCount : public engine::Sprite {
public:
    static constexpr const char* kImage = "image/battle/frame_icon06.png";

    // creation: "×0"; null when the icon does not load
    static DropCount* create();
    bool init() override;
    using engine::Sprite::init;
    DropCount() = default;
    ~DropCount() override;

    void setNum(int count);
    LabelEx* getLabel() const { return label_; }

private:
    LabelEx* label_ = nullptr;  // a child
};
