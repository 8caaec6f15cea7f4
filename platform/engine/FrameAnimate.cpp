/*
 * Maps the action's progress from 0 to 1 onto a frame index across all loops and puts that frame
 * on the target sprite. Starting resets the index and saves the sprite's frame if the animation
 * wants it restored; stopping puts the saved frame back.
 */
#include "engine/FrameAnimate.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"

namespace engine {

FrameAnimate* FrameAnimate::create(SpriteFrameAnimation* animation) {
    if (!animation) return nullptr;
    return createObject<FrameAnimate>(animation);
}

bool FrameAnimate::init(SpriteFrameAnimation* animation) {
    animation_ = animation;
    return initWithDuration(animation->duration() * static_cast<float>(animation->loops()));
}

FrameAnimate* FrameAnimate::clone() const { return create(animation_.get()); }

FrameAnimate* FrameAnimate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->frames().rbegin(); it != animation_->frames().rend(); ++it) frames.push_back(it->get());
    SpriteFrameAnimation* backwards = SpriteFrameAnimation::create(frames, animation_->delayPerFrame(), animation_->loops());
    if (!backwards) return nullptr;
    backwards->setRestoreOriginalFrame(animation_->restoresOriginalFrame());
    return create(backwards);
}

void FrameAnimate::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // No frame has index -1, so `update(0)` below sets the first frame on a restart too.
    current_ = -1;
    original_.reset();
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) return;
    if (animation_->restoresOriginalFrame()) {
        // Saved before `update(0)` replaces it.
        original_ = sprite->spriteFrame();
    }
    update(0);
}

void FrameAnimate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->frames();
    if (!sprite || frames.empty()) return;
    const int count = static_cast<int>(frames.size());
    // With 4 frames and 2 loops the total is 8: t = 0.6 gives 4.8, so index 4, which is frame 0 of
    // the second loop. At t = 1 index 8 is clamped to 7, so the action ends on frame 3 instead of
    // wrapping to frame 0.
    const int total = count * static_cast<int>(std::max(1u, animation_->loops()));
    // A tiny allowance so that summed frame times reach the frame they were meant to.
    int index = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(total) + 1e-4f)), 0, total - 1);
    int frame = index % count;
    if (frame == current_) return;
    current_ = frame;
    sprite->setSpriteFrame(frames[static_cast<size_t>(frame)].get());
}

void FrameAnimate::stop() {
    if (original_) {
        Handle<SpriteFrame> original = std::move(original_);
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original.get());
    }
    TimedAction::stop();
}

}  // namespace engine
