#pragma once

#include <map>
#include <string>

#include "engine/Sprite.h"

// A sprite cut in three along one axis (cap, stretchable body, cap), so that it can be drawn at
// any length without stretching its ends (scroll bar tracks and thumbs).
class Scale3Sprite : public engine::Sprite {
public:
    enum PartsType : int { kPartsFirstCap = 0, kPartsBody = 1, kPartsSecondCap = 2 };
    enum Direction : int { kDirectionVertical = 0, kDirectionHorizontal = 1 };

    Scale3Sprite() = default;
    static Scale3Sprite* create(const std::string& file, float bodyRatio, Direction direction);
    bool init(const std::string& file, float bodyRatio, Direction direction);
    using engine::Sprite::init;

    void setBodyScale(float scale);
    // The drawn length along the axis; never less than the two caps.
    void setBodySize(float length);

    engine::Sprite* part(PartsType type) const;
    float capLength() const { return cap_; }
    float bodyLength() const { return body_; }

private:
    std::map<PartsType, engine::Sprite*> parts_;  // children
    Direction direction_ = kDirectionHorizontal;
    float cap_ = 0;
    float body_ = 0;
};
