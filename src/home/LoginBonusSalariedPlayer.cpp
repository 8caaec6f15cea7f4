/*
 * Plays the stamp movie over the screen and reports its end once. The opening segment leads to one
 * of two endings by a random draw, and either the ending's own event or a tap goes through
 * `postEnd`. The owner sets `endCallback` and adds the node before it calls `play`.
 */
#include "home/LoginBonusSalariedPlayer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/MainThread.h"
#include "engine/RandomSource.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "home/LoginBonusMovies.h"
#include "ui/LWFNodeEx.h"

LoginBonusSalariedPlayer* LoginBonusSalariedPlayer::create() { return engine::createObject<LoginBonusSalariedPlayer>(); }

bool LoginBonusSalariedPlayer::init() {
    if (!engine::Layer::init()) return false;
    lwfNode = LoginBonusMovies::createCentred(kFile);
    if (lwfNode) {
        lwfNode->setCommandEvent("start0_end", [this](lwf::Movie*, lwf::Button*) {
            // With a limit of 100 the draws 1 to 99 play the rare ending and 100 to 1000 the usual
            // one.
            const bool rare = engine::RandomSource::shared().uniformInt(1, 1000) < kRareDraw;
            lwfNode->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, rare ? "result2" : "result1");
        }, this);
        for (const char* event : {"result1_end", "result2_end"}) {
            lwfNode->setCommandEvent(event, [this](lwf::Movie*, lwf::Button*) { postEnd(); }, this);
        }
        LWFNodeEx::replaceAvatar(lwfNode);
        addChild(lwfNode);
    }
    listener_ = engine::TouchListener::createFor(this, &LoginBonusSalariedPlayer::onTouchBegan, nullptr,
                                                 &LoginBonusSalariedPlayer::onTouchEnded);
    listener_->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener_, this);
    return true;
}

void LoginBonusSalariedPlayer::play() {
    if (!lwfNode) return;
    lwf::Player* player = lwfNode->player();
    player->setActive(true);
    player->gotoAndPlayMovie(LWFNodeEx::kRoot, "start0");
}

// The touch has to be claimed here, or `onTouchEnded` would not be called for it.
bool LoginBonusSalariedPlayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void LoginBonusSalariedPlayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 moved = touch->location() - touch->startLocation();
    // A finger that moved by (6, 8) has gone exactly 10 and already counts as a drag, which does
    // not end the animation.
    if (moved.length() >= kTapSlop) return;
    // One tap is enough, so this layer takes no further touches while the end is on its way.
    engine::Director::shared().eventDispatcher().pauseEventListenersForTarget(this, false);
    postEnd();
}

void LoginBonusSalariedPlayer::postEnd() {
    // A tap and the result's end in one frame would post it twice.
    if (endPosted_) return;
    endPosted_ = true;
    engine::Handle<LoginBonusSalariedPlayer> self(this);
    // Posted because the owner's callback removes this node, which must not happen inside its own
    // touch or movie handler. `endCallback` is looked up when the job runs, not when it is posted.
    engine::postToMainThread([self] {
        if (self->endCallback) self->endCallback();
    });
}
