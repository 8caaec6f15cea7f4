/*
 * Points an arrow sprite in one of four directions and keeps it bouncing along that axis. Each
 * direction method sets both rotation and flip, so nothing remains of the previous direction, and
 * then gives bounce a single hop to repeat.
 */
#include "tutorial/TutorialArrow.h"

#include "engine/Jump.h"
#include "engine/LoopForever.h"
#include "tutorial/SideStepBy.h"

TutorialArrow* TutorialArrow::create() { return engine::createObject<TutorialArrow>(); }

bool TutorialArrow::init() {
    if (!engine::Sprite::initWithFile(kImage)) return false;
    setName("TutorialArrow");
    return true;
}

void TutorialArrow::bounce(engine::TimedAction* action) {
    // The old loop is stopped first, since two loops would move the arrow at once.
    stopActionByTag(kBounceTag);
    engine::LoopForever* loop = engine::LoopForever::create(action);
    if (!loop) return;
    loop->setTag(kBounceTag);
    runAction(loop);
}

void TutorialArrow::changeToLeft() {
    setRotation(90);
    setFlippedY(false);
    // With a zero offset each hop ends where it began, so the endless loop does not drift.
    bounce(SideStepBy::create(kBounceDuration, {0, 0}, kBounceHeight, 1));
}

void TutorialArrow::changeToRight() {
    setRotation(90);
    setFlippedY(true);
    // The negative height sends the hop to the left, the opposite of changeToLeft.
    bounce(SideStepBy::create(kBounceDuration, {0, 0}, -kBounceHeight, 1));
}

void TutorialArrow::changeToUp() {
    setRotation(0);
    setFlippedY(true);
    bounce(engine::Jump::by(kBounceDuration, {0, 0}, -kBounceHeight, 1));
}

void TutorialArrow::changeToDown() {
    setRotation(0);
    setFlippedY(false);
    bounce(engine::Jump::by(kBounceDuration, {0, 0}, kBounceHeight, 1));
}
