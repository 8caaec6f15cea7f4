/*
 * Drives the smith's animation as a small state machine. update asks for a new pause or walk when
 * no tagged action is running, and setBlackSmith suspends this until setWalking is called. state_
 * and the walking range are written under lock_, which is not recursive, so code holding it must
 * not call getState or another method that locks.
 */
#include "equipment/BlackSmithCharaView.h"

#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Wait.h"

namespace {

// The engine stream's draws: an even or odd whole number, and u = a raw output times 2^-32.
bool oddDraw() { return (engine::RandomSource::shared().uniformInt(0, 2147483647) & 1) != 0; }
float unitDraw() { return engine::RandomSource::shared().unitFloat(); }

}  // namespace

BlackSmithCharaView* BlackSmithCharaView::create() { return engine::createObject<BlackSmithCharaView>(); }

bool BlackSmithCharaView::init() {
    if (!LWFNodeEx::init(kMoviePath)) return false;
    replaceImage(kCharaImage, kSmithImage);
    replaceImage(kWeaponImage, kSmithWeaponImage);
    setLwfContentSize(kCharaSize);
    GotoAndPlayMovie(kLabelWait);
    scheduleUpdate();
    return true;
}

int BlackSmithCharaView::getState() const {
    std::lock_guard<std::mutex> guard(const_cast<std::mutex&>(lock_));
    return state_;
}

void BlackSmithCharaView::update(float dt) {
    CharaViewBase::update(dt);
    if (actionByTag(kActionTag) == nullptr && getState() != kStateSmithing) updateWalking();
}

float BlackSmithCharaView::walkDistance(float x, int min, int max, bool left, float u) {
    // In a range of 0 to 100 with x 40 and u 0.5, a walk left goes 20.5 and a walk right 30.5.
    // With x 0 and min 10, a walk left comes out at -4.5 and becomes 0.
    const float d = left ? (x - static_cast<float>(min) - 1.0f) * u + 1.0f : (static_cast<float>(max) - x - 1.0f) * u + 1.0f;
    return d < 0 ? 0.0f : d;
}

void BlackSmithCharaView::updateWalking() {
    std::lock_guard<std::mutex> guard(lock_);
    engine::Action* action = nullptr;
    if (!oddDraw()) {
        // The movie starts only on a change of state, so two pauses in a row do not restart it.
        // kStateRangeSet matches neither branch and so forces a start after setWalking.
        if (state_ != kStateStanding) GotoAndPlayMovie(kLabelWait);
        state_ = kStateStanding;
        action = engine::Wait::create(1.0f + 2.0f * unitDraw());
    } else {
        if (state_ != kStateWalking) GotoAndPlayMovie(kLabelWalk);
        state_ = kStateWalking;
        const bool left = oddDraw();
        // The smith faces the way it walks.
        setDirection(left ? CharaUtil::kDirectionLeft : CharaUtil::kDirectionRight);
        const float d = walkDistance(position().x, walkMin_, walkMax_, left, unitDraw());
        action = engine::Move::by(d / kWalkingSpeed, engine::Vec2(left ? -d : d, 0));
    }
    if (!action) return;
    // Without the tag, update would find no action and pick again in the next frame, on top of the
    // running one.
    action->setTag(kActionTag);
    runAction(action);
}

void BlackSmithCharaView::setWalking(int min, int max) {
    std::lock_guard<std::mutex> guard(lock_);
    walkMin_ = min;
    walkMax_ = max;
    stopAllActions();
    state_ = kStateRangeSet;
}

void BlackSmithCharaView::setBlackSmith() {
    std::lock_guard<std::mutex> guard(lock_);
    // A walk still running would go on moving the smith away from the home position set below.
    stopAllActions();
    state_ = kStateSmithing;
    setPosition(0, 0);
    setDirection(CharaUtil::kDirectionRight);
    GotoAndPlayMovie(kLabelSmith);
}
