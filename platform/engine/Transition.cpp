/*
 * Plays the change from one scene to the next as a scene of its own, with a fade through a colour
 * as one form of it. init takes the running scene as the outgoing one, onEnter starts its exit and
 * enters the incoming scene, and finish asks the Director to put the incoming scene in the
 * transition's place. onExit then completes what onEnter began for both.
 */
#include "engine/Transition.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    return createObject<TransitionScene>(duration, incoming);
}

bool TransitionScene::init(float duration, Scene* incoming) {
    if (!incoming || !Scene::init()) return false;
    duration_ = std::max(0.0f, duration);
    in_ = incoming;
    out_ = Director::shared().runningScene();
    if (!out_) {
        // Nothing to leave: pass through an empty scene.
        out_ = Scene::create();
    }
    // A scene cannot be changed to itself: both sides would get the same calls.
    return in_.get() != out_.get();
}

TransitionScene::~TransitionScene() = default;

void TransitionScene::onEnter() {
    Scene::onEnter();
    sendCleanupToOutgoing_ = Director::shared().isSendCleanupToScene();
    out_->onExitTransitionDidStart();
    in_->onEnter();
    if (duration_ <= 0) finish();
}

void TransitionScene::onExit() {
    Scene::onExit();
    out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (sendCleanupToOutgoing_) out_->cleanup();
}

void TransitionScene::hideOutgoingShowIncoming() {
    in_->setVisible(true);
    out_->setVisible(false);
}

void TransitionScene::finish() {
    // The replacement is requested once, however often finish() is called.
    if (finished_) return;
    finished_ = true;
    in_->setVisible(true);
    in_->setPosition({0, 0});
    in_->setScale(1.0f);
    in_->setRotation(0);
    out_->setVisible(false);
    Director::shared().replaceScene(in_.get());
}

void TransitionScene::visit(DrawList& list, const Affine& parentTransform) {
    if (incomingOnTop()) {
        out_->visit(list, parentTransform);
        in_->visit(list, parentTransform);
    } else {
        in_->visit(list, parentTransform);
        out_->visit(list, parentTransform);
    }
    Scene::visit(list, parentTransform);
}

FadeTransition* FadeTransition::create(float duration, Scene* incoming, const Color3& color) {
    return createObject<FadeTransition>(duration, incoming, color);
}

bool FadeTransition::init(float duration, Scene* incoming, const Color3& color) {
    if (!TransitionScene::init(duration, incoming)) return false;
    fadeColor_ = color;
    return true;
}

void FadeTransition::onEnter() {
    // Hidden before the base call, because a zero duration finishes inside it and shows the
    // incoming scene; hiding it afterwards would undo that.
    in_->setVisible(false);
    TransitionScene::onEnter();
    scheduleUpdate();
}

void FadeTransition::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // Frame times add up with rounding error; 12 frames of 1/30 s are a full 0.4 s.
    progress_ = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_ + 1e-4f) : 1.0f;
    // One long frame can pass both 0.5 and 1, and then swaps and finishes in the same call.
    if (!swapped_ && progress_ >= 0.5f) {
        swapped_ = true;
        hideOutgoingShowIncoming();
    }
    if (progress_ >= 1.0f) finish();
}

void FadeTransition::visit(DrawList& list, const Affine& parentTransform) {
    TransitionScene::visit(list, parentTransform);
    // The cover rises and falls: progress 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
    float alpha = progress_ < 0.5f ? progress_ * 2 : (1.0f - progress_) * 2;
    if (finished_) alpha = 0;
    if (alpha <= 0) return;
    Size size = Director::shared().visibleSize();
    list.addRect(nullptr, Rect({0, 0}, size), parentTransform,
                 {fadeColor_.r / 255.f, fadeColor_.g / 255.f, fadeColor_.b / 255.f, std::min(1.0f, alpha)});
}

}  // namespace engine
