/*
 * Builds a swaying rope and, when it is pulled, runs one series of actions that ends with the rope
 * gone upwards. The start of the summoning movie is a step inside that series, so the timing of
 * both hangs on the order of the steps.
 */
#include "shop/RopeTouchLayer.h"

#include "core/Sound.h"
#include "engine/Eased.h"
#include "engine/Invoke.h"
#include "engine/LoopForever.h"
#include "engine/Move.h"
#include "engine/Rotate.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "ui/LWFNodeEx.h"

// The sprite is loaded first because the layer's size comes from it. With a rope of 100 by 400 the
// layer is 200 by 240, and the rope hangs from (100, 400) down to 0, so the layer covers its lower
// 60 percent.
bool RopeTouchLayer::init(LWFNodeEx* animation, const std::string& movie, const std::string& label) {
    animation_ = animation;
    movie_ = movie;
    label_ = label;
    rope_ = engine::Sprite::create(kRopeImage);
    if (!rope_) return false;
    const engine::Size size = rope_->contentSize();
    const float w = size.width;
    const float h = size.height;
    if (!engine::ColorLayer::init({0, 0, 0, 0}, 2 * w, 0.6f * h)) return false;
    rope_->setAnchor({0.5f, 1.0f});
    rope_->setPosition(w, h);
    addChild(rope_);

    swing_ = engine::LoopForever::create(engine::Series::create(
        {engine::Rotate::to(kSwingDuration, kSwingAngle), engine::Rotate::to(kSwingDuration, -kSwingAngle)}));
    // The end point is one rope height above the resting place, so the rope's lower end finishes
    // where its top used to be.
    retreat_ = engine::Eased::create(engine::Move::to(kRetreatDuration, {w, 2 * h}), engine::Eased::Curve::In,
                                     kRetreatRate);
    rope_->runAction(swing_->clone());
    return true;
}

void RopeTouchLayer::callbackTouch() {
    if (!rope_) return;
    pulled_ = true;
    Sound::getOrCreate()->play(Sound::kSeMain, kPullCue, 0, {});
    // The sway loops forever and would keep turning the rope against the straightening step.
    rope_->stopAllActions();
    const float w = rope_->contentSize().width;
    const float h = rope_->contentSize().height;
    // The movie starts 0.3 seconds after the pull (0.1 straightening, 0.2 going down), just as the
    // rope begins to rise. A 400 high rope at rest is drawn down by 40.
    rope_->runAction(engine::Series::create({
        engine::Rotate::to(kStraightenDuration, 0),
        engine::Move::to(kPullDuration, {w, rope_->position().y - kPullDepth * h}),
        engine::Invoke::create([this] { callbackFunc(); }),
        static_cast<engine::TimedAction*>(retreat_->clone()),
    }));
}

// Does nothing when the animation has no player or the named movie is not found; the rope's own
// motion goes on either way.
void RopeTouchLayer::callbackFunc() {
    if (!animation_ || !animation_->player()) return;
    lwf::Player* player = animation_->player();
    lwf::Movie* movie = movie_ == LWFNodeEx::kRoot ? player->rootMovie() : player->searchMovieInstance(movie_);
    if (movie) movie->gotoAndPlay(label_);
}
