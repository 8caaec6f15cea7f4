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
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }
    // The scene that becomes the running one at the next frame, or null.
    Scene* nextScene() const { return next_.get(); }

    // The overlay node: drawn after every scene, belongs to none, entered by hand.
    void setNotificationNode(Node* node);
    Node* notificationNode() const { return notification_.get(); }

    // display
    void setFrameSize(float width, float height);
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    Size designResolution() const { return designSize_; }
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    Size winSize() const { return visibleSize(); }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }
    float contentScaleFactor() const { return contentScale_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    // Whether a window shows the frames (the app tells the director).
    void setHasWindow(bool hasWindow) { hasWindow_ = hasWindow; }
    bool hasWindow() const { return hasWindow_; }

    // the frame loop
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Runs one frame: scheduler (actions, updates, timers, main-thread work), the pending scene
    // change, the visit into the frame's draw list, then the release pool. Does nothing while
    // the animation is stopped.
    void step(float dt);
    // The last frame's time and count.
    float deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frames_; }
    double elapsedTime() const { return elapsed_; }
    // Asks the app to end; the app loop reads it.
    void end() { endRequested_ = true; }
    bool endRequested() const { return endRequested_; }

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
    void setRasterizingFrames(bool rasterizing) { rasterizingFrames_ = rasterizing; }
    bool rasterizesFrames() const { return rasterizingFrames_; }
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
    void drawFrame();

    // The stack, the running scene and the one to come each keep their scene alive.
    std::vector<Handle<Scene>> stack_;
    Handle<Scene> running_;
    Handle<Scene> next_;
    bool sendCleanupToScene_ = false;
    Handle<Node> notification_;

    Size frameSize_{1136, 640};
    Size designSize_{568, 320};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float contentScale_ = 2.0f;
    double animationInterval_ = 1.0 / 30.0;
    bool displayStats_ = false;
    bool hasWindow_ = false;
    bool animating_ = true;
    bool rasterizingFrames_ = true;
    bool endRequested_ = false;
    float deltaTime_ = 0;
    uint64_t frames_ = 0;
    double elapsed_ = 0;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<EventDispatcher> events_;
    DrawList drawList_;
    Handle<Texture> frameImage_;
    std::function<void()> afterDraw_;
};

}  // namespace engine
