#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/DrawList.h"
#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Scheduler.h"

namespace engine {

class Node;
class Scene;
class Texture;

// How the design resolution maps onto the frame. FixedWidth keeps the design width and lets the
// visible height follow the frame's aspect (568 x 320 design on a 4:3 frame shows 568 x 426).
enum class ResolutionPolicy { FixedWidth, FixedHeight, ExactFit, ShowAll };

// Runs the scene stack and the frame: one `step(dt)` is one frame, driven by the app's clock or
// by a test.
class Director {
public:
    static Director& shared();
    // Tears everything down and starts afresh (tests use it between cases).
    static void reset();

    // scenes
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Pops the running scene, putting `replacement` (a transition leading back to the scene
    // below, say) in the place of the scene below it. Needs two scenes on the stack.
    void popSceneWith(Scene* replacement);
    Scene* runningScene() const { return running_.get(); }
    // Drops what the caches hold and nothing else uses: textures and sprite frames. Fonts stay:
    // labels borrow theirs from the font cache.
    void purgeCachedData();
    // The scene under the running one on the stack, or null.
    Scene* sceneBelowRunning() const;
    size_t sceneCount() const { return stack_.size(); }
    bool isSendCleanupToScene() const { return settings_.sendCleanupToScene; }
    // The scene that becomes the running one at the next frame, or null.
    Scene* nextScene() const { return next_.get(); }

    // The overlay node: drawn after every scene, belongs to none, entered by hand.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return notification_.get(); }

    // display
    void setFrameSize(float width, float height);
    Size frameSize() const { return settings_.frameSize; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size designResolution() const { return settings_.designSize; }
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    Size winSize() const { return visibleSize(); }
    void setContentScaleFactor(float scale) { settings_.contentScale = scale; }
    float contentScaleFactor() const { return settings_.contentScale; }
    void setAnimationInterval(double seconds) { settings_.animationInterval = seconds; }
    double animationInterval() const { return settings_.animationInterval; }
    void setDisplayStats(bool on) { settings_.displayStats = on; }
    bool displayStats() const { return settings_.displayStats; }
    // Whether a window shows the frames (the app tells the director).
    void setHasWindow(bool hasWindow) { settings_.hasWindow = hasWindow; }
    bool hasWindow() const { return settings_.hasWindow; }

    // the frame loop
    void stopAnimation() { settings_.animating = false; }
    void startAnimation() { settings_.animating = true; }
    bool isAnimating() const { return settings_.animating; }
    // Runs one frame: scheduler (actions, updates, timers, main-thread work), the pending scene
    // change, the visit into the frame's draw list, then the release pool. Does nothing while
    // the animation is stopped.
    void step(float dt);
    // The last frame's time and count.
    float deltaTime() const { return settings_.deltaTime; }
    uint64_t frameCount() const { return settings_.frames; }
    double elapsedTime() const { return settings_.elapsed; }
    // Asks the app to end; the app loop reads it.
    void end() { settings_.endRequested = true; }
    bool endRequested() const { return settings_.endRequested; }

    // The commands the last frame produced, and the frame image when a rasterizer is active.
    const DrawList& frameDrawList() const { return drawList_; }
    Texture* frameImage() const { return frameImage_.get(); }
    // Visits the running scene and the overlay into `list` now (screenshots, offscreen canvases).
    void visitFrame(DrawList& list);
    // Called after each drawn frame (the window presents it, captures are taken).
    void setAfterDrawHook(std::function<void()> hook) { afterDraw_ = std::move(hook); }
    // Whether each frame is rasterized into the frame image when a rasterizer is active (offscreen
    // canvases draw either way). A headless run that keeps only its last frame turns it off and
    // draws that one with redrawFrame().
    void setRasterizingFrames(bool rasterizing) { settings_.rasterizingFrames = rasterizing; }
    bool rasterizesFrames() const { return settings_.rasterizingFrames; }
    // Draws the frame as the tree stands, without running one: the visit, the rasterizer, the
    // after-draw hook.
    void redrawFrame() { drawFrame(); }

    // services
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actionManager() { return *actions_; }
    EventDispatcher& eventDispatcher() { return *events_; }

private:
    Director();
    void setNextScene();
    // The action manager runs first in every frame, before any node's update.
    void scheduleActions();
    void drawFrame();

    // The stack, the running scene and the one to come each keep their scene alive.
    std::vector<Handle<Scene>> stack_;
    Handle<Scene> running_;
    Handle<Scene> next_;
    Handle<Node> notification_;

    // Everything reset() puts back: the defaults are written here once, and reset assigns a
    // fresh one.
    struct Settings {
        Size frameSize{1136, 640};
        Size designSize{568, 320};
        ResolutionPolicy policy = ResolutionPolicy::FixedWidth;
        float contentScale = 2.0f;
        double animationInterval = 1.0 / 30.0;
        bool displayStats = false;
        bool hasWindow = false;
        bool animating = true;
        bool rasterizingFrames = true;
        bool endRequested = false;
        bool sendCleanupToScene = false;
        float deltaTime = 0;
        uint64_t frames = 0;
        double elapsed = 0;
    };
    Settings settings_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
    DrawList drawList_;
    Handle<Texture> frameImage_;
    std::function<void()> afterDraw_;
};

}  // namespace engine
