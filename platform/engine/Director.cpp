/*
 * Owns the scene stack and turns each step into a frame: scheduler, pending scene change, visit,
 * optional rasterizing, hook, release pool. The scene calls mostly edit the stack and leave the
 * target in next_; setNextScene later makes it the running scene and sends the exit, cleanup and
 * enter calls. Until then running_ keeps the outgoing scene alive, even when it has left the
 * stack. The sendCleanupToScene setting carries the choice between covering and discarding a scene
 * from the request to the change.
 */
#include "engine/Director.h"

#include <cmath>
#include <cstring>

#include "engine/MainThread.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Transition.h"

namespace engine {

namespace {
Director* gDirector = nullptr;
}

Director& Director::shared() {
    // Never destroyed: nodes released during process exit still reach their services.
    if (!gDirector) gDirector = new Director();
    return *gDirector;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      events_(std::make_unique<EventDispatcher>()) {
    scheduleActions();
}

void Director::scheduleActions() {
    scheduler_->scheduleUpdate(actions_.get(), Scheduler::kSystemPriority, false,
                               [this](float dt) { actions_->update(dt); });
}

void Director::reset() {
    requireMainThread("Director::reset");
    Director& d = shared();
    // Scenes go first, while every service is still there for their nodes.
    d.next_.reset();
    if (Handle<Scene> running = std::move(d.running_)) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    std::vector<Handle<Scene>> stack = std::move(d.stack_);
    d.stack_.clear();
    for (auto& scene : stack) scene->cleanup();
    stack.clear();
    if (Handle<Node> overlay = std::move(d.notification_)) {
        if (overlay->isRunning()) overlay->onExit();
        overlay->cleanup();
    }
    ReleasePool::shared().drain();
    d.actions_->removeAll();
    ReleasePool::shared().drain();

    // The event dispatcher is replaced, but the scheduler and action manager objects stay, so the
    // action manager's update has to be registered again after everything is unscheduled.
    d.scheduler_->unscheduleAll();
    d.events_ = std::make_unique<EventDispatcher>();
    d.scheduleActions();
    d.drawList_.clear();
    d.frameImage_.reset();
    d.afterDraw_ = nullptr;
    d.settings_ = Settings{};
}

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    requireMainThread("Director::runWithScene");
    if (!scene || running_ || next_) return;
    pushScene(scene);
    // The first scene starts at once so that the first frame already shows it.
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    requireMainThread("Director::replaceScene");
    if (!scene) return;
    if (!running_ && stack_.empty()) {
        runWithScene(scene);
        return;
    }
    if (scene == next_.get()) return;
    // A pending scene that was never entered gets its cleanup here, as setNextScene will not see
    // it again. The running scene and one already entered are spared.
    if (next_) {
        // A change asked for in the same frame supersedes the pending one.
        if (next_ != running_.get() && !next_->isRunning()) next_->cleanup();
        next_.reset();
    }
    // The stack changes at once, the running scene later: with [A, B] and B running, replacing by
    // C gives [A, C] while running_ stays B until setNextScene.
    if (!stack_.empty()) {
        stack_.back() = scene;
    } else {
        stack_.emplace_back(scene);
    }
    next_ = scene;
    settings_.sendCleanupToScene = true;
}

void Director::purgeCachedData() {
    requireMainThread("Director::purgeCachedData");
    // Frames first: a frame only the cache holds still holds its texture.
    SpriteFrameCache::shared().removeUnused();
    TextureCache::shared().removeUnused();
}

void Director::pushScene(Scene* scene) {
    requireMainThread("Director::pushScene");
    if (!scene) return;
    // The covered scene stays on the stack and will be entered again, so it must exit without
    // cleanup.
    settings_.sendCleanupToScene = false;
    stack_.emplace_back(scene);
    next_ = scene;
}

void Director::popScene() {
    requireMainThread("Director::popScene");
    if (stack_.empty()) return;
    stack_.pop_back();
    // Popping the last scene only requests the end; running_ is left as it is, so frames can still
    // be drawn.
    if (stack_.empty()) {
        end();
        return;
    }
    settings_.sendCleanupToScene = true;
    next_ = stack_.back();
}

void Director::popToRootScene() {
    requireMainThread("Director::popToRootScene");
    if (stack_.size() <= 1) return;
    // With [A, B, C] and C running, C is skipped here and gets its exit and cleanup from
    // setNextScene, B is cleaned up in the loop, and A becomes the next scene.
    while (stack_.size() > 1) {
        Handle<Scene> top = std::move(stack_.back());
        stack_.pop_back();
        if (top != running_.get()) {
            // Covered scenes have exited already; they only need their cleanup.
            if (top->isRunning()) {
                top->onExitTransitionDidStart();
                top->onExit();
            }
            top->cleanup();
        }
    }
    settings_.sendCleanupToScene = true;
    next_ = stack_.back();
}

void Director::popSceneWith(Scene* replacement) {
    requireMainThread("Director::popSceneWith");
    if (!replacement || stack_.size() < 2) return;
    // running_ keeps its own reference until the change happens.
    stack_.pop_back();
    // With [A, B, C] and replacement T the stack becomes [A, T]: C is popped and B gives up its
    // place.
    stack_.back() = replacement;
    settings_.sendCleanupToScene = true;
    next_ = replacement;
}

Scene* Director::sceneBelowRunning() const {
    if (stack_.size() < 2) return nullptr;
    return stack_[stack_.size() - 2].get();
}

void Director::setNextScene() {
    // The request is taken out before any scene callback runs, so a change asked for inside onExit
    // or onEnter stays pending for a later frame.
    Handle<Scene> next = std::move(next_);
    next_.reset();
    if (!next || next == running_.get()) return;
    // Both kinds are read before running_ is overwritten, because the enter step below depends on
    // what the outgoing scene was.
    bool runningIsTransition = dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;

    // A transition takes over the outgoing scene's exit; otherwise it exits here.
    if (running_ && !nextIsTransition) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        if (settings_.sendCleanupToScene) running_->cleanup();
    }
    running_ = std::move(next);
    // A scene that follows a transition gets no enter calls here; this relies on the transition
    // having made them.
    if (!runningIsTransition) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::setNotificationNode(Node* node) {
    requireMainThread("Director::setNotificationNode");
    Handle<Node> old = std::move(notification_);
    notification_ = node;
    if (old) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
    }
}

// ---- display ----

void Director::setFrameSize(float width, float height) { settings_.frameSize = {width, height}; }

void Director::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    settings_.designSize = {width, height};
    settings_.policy = policy;
}

Size Director::visibleSize() const {
    // An empty size would make the divisions below meaningless, so the design size is returned as
    // it stands.
    if (settings_.frameSize.empty() || settings_.designSize.empty()) return settings_.designSize;
    switch (settings_.policy) {
        case ResolutionPolicy::FixedWidth: {
            float scale = settings_.frameSize.width / settings_.designSize.width;
            // The 0.01 keeps rounding noise from adding a point: a 1136 x 640 frame with design
            // width 568 has scale 2, and a height computed as 320.001 still gives 320 rather than
            // 321.
            return {settings_.designSize.width, std::ceil(settings_.frameSize.height / scale - 0.01f)};
        }
        case ResolutionPolicy::FixedHeight: {
            float scale = settings_.frameSize.height / settings_.designSize.height;
            return {std::ceil(settings_.frameSize.width / scale - 0.01f), settings_.designSize.height};
        }
        default: return settings_.designSize;
    }
}

Vec2 Director::visibleOrigin() const { return {0, 0}; }

// ---- the frame ----

void Director::step(float dt) {
    requireMainThread("Director::step");
    if (!settings_.animating) return;
    settings_.deltaTime = dt;
    settings_.elapsed += dt;
    scheduler_->update(dt);
    // Changing scenes after the scheduler lets a request made by an action or update show in this
    // same frame.
    if (next_) setNextScene();
    drawFrame();
    ++settings_.frames;
    ReleasePool::shared().drain();
}

void Director::visitFrame(DrawList& list) {
    if (running_) running_->visit(list, Affine::identity());
    if (notification_) notification_->visit(list, Affine::identity());
}

void Director::drawFrame() {
    drawList_.clear();
    visitFrame(drawList_);
    if (Rasterizer* rasterizer = settings_.rasterizingFrames ? Rasterizer::active() : nullptr) {
        Size points = visibleSize();
        int w = static_cast<int>(std::lround(points.width * settings_.contentScale));
        int h = static_cast<int>(std::lround(points.height * settings_.contentScale));
        // The image is reused while its size holds, so it must be blackened or the last frame
        // would show through. At the default settings it is 1136 x 640 pixels.
        if (!frameImage_ || frameImage_->width() != w || frameImage_->height() != h) {
            frameImage_ = Texture::createBlank(w, h, {0, 0, 0, 255});
        } else {
            // Opaque black, four bytes at a time.
            auto& px = frameImage_->pixels();
            const uint8_t black[4] = {0, 0, 0, 255};
            uint32_t word;
            std::memcpy(&word, black, 4);
            for (size_t i = 0; i + 4 <= px.size(); i += 4) std::memcpy(&px[i], &word, 4);
        }
        rasterizer->draw(drawList_, *frameImage_, settings_.contentScale);
    }
    // The hook runs even when nothing was rasterized.
    if (afterDraw_) afterDraw_();
}

}  // namespace engine
