/*
 * Runs one character as a small state machine in update: the idle timer runs out, playMotion draws
 * a number, and the draw picks a gesture, a walk or the wait loop. _isBusy stops the timer during
 * a gesture, while _isWalking sends update into the branch that moves the node. initWithCharaId
 * has to succeed first, because the other methods use _charaView without a check.
 */
#include "home/HomeSceneCharaActor.h"

#include <array>

#include "engine/RandomSource.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaView.h"

namespace {

// Each gesture owns a hundred draws, in this order from 0.
constexpr std::array<const char*, 11> kGestures = {"jump",      "indication", "panic",       "hurray",
                                                   "joy",       "guts_pose",  "think",       "wear_dress1",
                                                   "wear_dress2", "yawn1",    "stretch1"};
// Eleven gestures of 100 draws fill 0 to 1099, which is why kFirstWalkDraw is 1100; a new gesture
// means raising that bound too.
constexpr int kDrawsPerGesture = 100;

float unitDraw() { return engine::RandomSource::shared().unitFloat(); }

}  // namespace

float HomeSceneCharaActor::nextIdleTime() { return 3.0f + 2.0f * unitDraw(); }

bool HomeSceneCharaActor::initWithCharaId(int charaId) {
    if (!Layer::init()) return false;
    _charaView = createCharaView(charaId);
    if (!_charaView) return false;
    const engine::Size size = _charaView->getLwfContentSize();
    _charaView->setPosition(size.width / 2, size.height / 2);
    if (engine::RandomSource::shared().uniformInt(0, 1) == 1) _charaView->setLwfFlipX(true);
    addChild(_charaView);
    setAnchorIgnoredForPosition(false);
    setContentSize(size);
    setAnchor(engine::Vec2(0.5f, 0.05f));
    // Drawn before updates begin; left at 0, it would let a motion start on the first frame.
    _nextMotionTime = nextIdleTime();
    scheduleUpdate();
    return true;
}

CharaViewBase* HomeSceneCharaActor::createCharaView(int charaId) {
    if (charaId != 0) return CharaView::create(charaId, 0, false);
    return AvatarCharaView::createOwn();
}

void HomeSceneCharaActor::update(float dt) {
    Layer::update(dt);
    if (!_isWalking) {
        if (_isBusy) return;
        _idleElapsed += dt;
        if (_idleElapsed > _nextMotionTime) {
            _idleElapsed = 0;
            _nextMotionTime = nextIdleTime();
            playMotion();
        }
        return;
    }
    _walkElapsed += dt;
    if (_walkElapsed > _walkDuration) {
        _isWalking = false;
        _charaView->GotoAndPlayMovie(kLabelWait);
    }
    // _walkDelta is the path of the whole walk and each frame adds its share: (40, -10) over 2 s
    // with a dt of 0.5 moves the actor by (10, -2.5).
    engine::Vec2 next = position() + _walkDelta * (dt / _walkDuration);
    if (next.x < 0 || next.x > _areaSize.width) {
        const bool wasRight = _walkDelta.x > 0;
        _walkDelta.x = -_walkDelta.x;
        if (wasRight) _charaView->setLwfFlipX(true);
        // One unit inside the edge, so the next step starts on the floor instead of beyond it.
        next.x = next.x < 0 ? 1 : _areaSize.width - 1;
    }
    if (next.y < 0 || next.y > _areaSize.height) {
        _walkDelta.y = -_walkDelta.y;
        next.y = next.y < 0 ? 1 : _areaSize.height - 1;
    }
    setPosition(next);
    setLocalZ(-static_cast<int>(next.y));
}

std::string HomeSceneCharaActor::gestureOf(int draw) {
    const int index = draw / kDrawsPerGesture;
    // Draw 250 gives index 2, "panic". The sign is tested on the draw, since -50 / 100 also comes
    // to index 0.
    return draw >= 0 && index < static_cast<int>(kGestures.size()) ? kGestures[index] : std::string();
}

void HomeSceneCharaActor::playMotion() {
    _isBusy = true;
    const int draw = static_cast<int>(engine::RandomSource::shared().uniformInt(0, kMotionDrawMax));
    if (draw < kFirstWalkDraw) {
        _charaView->GotoAndPlayMovieWithEndFunc(gestureOf(draw), [this] { _isBusy = false; });
    } else if (draw < kFirstWaitDraw) {
        const float x = kWalkRange * unitDraw() - kWalkRange / 2;
        const float y = kWalkRange * unitDraw() - kWalkRange / 2;
        walk(kWalkDuration, engine::Vec2(x, y));
        // Cleared at once because _isWalking now keeps update out of the idle branch; a flag left
        // set would block the idle timer after the walk.
        _isBusy = false;
    } else {
        _charaView->GotoAndPlayMovie(kLabelWait);
        _isBusy = false;
    }
}

void HomeSceneCharaActor::walk(float duration, const engine::Vec2& delta) {
    _isWalking = true;
    _walkDuration = duration;
    _walkDelta = delta;
    _walkElapsed = 0;
    _charaView->GotoAndPlayMovie(kLabelWalk);
    _charaView->setLwfFlipX(delta.x < 0);
}
