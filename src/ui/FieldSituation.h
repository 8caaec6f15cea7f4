#pragma once

#include "ui/FieldScrollBase.h"

namespace Field {

// The situation strip of a stage: a ship rocking on a swell (type 2) or a train jolting through
// a tunnel (type 1); type 0 is none, a strip of invisible placeholders that does not move.
class Situation : public ScrollBase<Situation> {
public:
    enum Type : int { kTypeNone = 0, kTypeTunnel = 1, kTypeTsunami = 2 };

    // The strip with its endless motion.
    static Situation* create(int situationType);
    using ScrollBase<Situation>::create;
    Situation() = default;

    // How far the situation scrolls: the design width for the ship, the train's length for the
    // tunnel, 0 otherwise.
    static float getWidth(int situationType);

    std::string getImagePathFromImageId(int imageId) const override;
    // 10 points above the middle height.
    void setSpritePosY(engine::Sprite* sprite) override;
};

}  // namespace Field
