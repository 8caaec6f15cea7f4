#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace vfx {

// One entry of an effect's or an emitter's user data: a named integer, number, colour or text.
struct UserDatum {
    enum class Kind { Integer, Number, Color, Text };
    std::string name;
    Kind kind = Kind::Integer;
    int integer = 0;
    float number = 0;
    engine::Color4F color;
    std::string text;
};

// A sub-emitter: sprays `rate` particles a frame (fractions carry over) from the effect's
// origin, spread evenly over `spread` degrees around `angle`, each living `life` frames.
struct EmitterData {
    std::string name;
    std::string texture;  // "" draws solid quads
    std::string model;    // a model file of the kit's, whose texture then replaces `texture`
    float rate = 1;
    int life = 10;
    float speed = 1;     // kit units a frame
    float angle = 90;    // degrees, 0 to the right, counter-clockwise
    float spread = 360;  // degrees
    float size = 4;      // kit units
    int startFrame = 0;  // the first frame it emits at
    int endFrame = 0;    // emits before this frame; 0: until the effect's end
    engine::Color4F color;
    std::vector<UserDatum> userData;
};

// An effect as its file describes it: `frames` frames long, looping or not.
struct EffectData {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::vector<EmitterData> emitters;
    std::vector<UserDatum> userData;
};

}  // namespace vfx
