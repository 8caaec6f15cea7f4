/*
 * Builds the situation strip and gives the ship and the train a repeating motion. One type number
 * picks the motion, the picture and the scroll width, and also serves as the strip's image id.
 */
#include "ui/FieldSituation.h"

#include "engine/Director.h"
#include "engine/Jump.h"
#include "engine/LoopForever.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Wait.h"

namespace Field {

Situation* Situation::create(int situationType) {
    Situation* strip = ScrollBase<Situation>::create({0, 0}, situationType, 0);
    if (!strip) return nullptr;
    engine::TimedAction* motion = nullptr;
    if (situationType == kTypeTsunami) {
        // Two seconds down, two up and one at rest make a five-second cycle. The moves cancel out,
        // so repeating it does not drift.
        motion = engine::Series::create(
            {engine::Move::by(2.0f, {0, -10}), engine::Move::by(2.0f, {0, 10}), engine::Wait::create(1.0f)});
    } else if (situationType == kTypeTunnel) {
        // One jolt a second: 0.9 of waiting, then a 0.1 jump that ends where it began.
        motion = engine::Series::create({engine::Wait::create(0.9f), engine::Jump::by(0.1f, {0, 0}, -6, 1)});
    }
    if (motion) {
        engine::Action* forever = engine::LoopForever::create(motion);
        forever->setTag(kSubclassActionTag);
        strip->runAction(forever);
    }
    return strip;
}

float Situation::getWidth(int situationType) {
    if (situationType == kTypeTsunami) return kWidth;
    // With a scale factor of 2 this gives 870.5.
    if (situationType == kTypeTunnel) return 1741.0f / engine::Director::shared().contentScaleFactor();
    return 0;
}

std::string Situation::getImagePathFromImageId(int imageId) const {
    if (imageId == kTypeTsunami) return "flash/lwf/situation/tsunami/ship.png";
    if (imageId == kTypeTunnel) return "flash/lwf/situation/tunnel/graphic_train.png";
    return "";
}

void Situation::setSpritePosY(engine::Sprite* sprite) {
    if (sprite) sprite->setPositionY(kHeight * 0.5f + 10.0f);
}

}  // namespace Field
