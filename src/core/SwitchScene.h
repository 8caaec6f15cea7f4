#pragma once

#include <string>

#include "core/TransitionAnimationType.h"
#include "engine/Director.h"
#include "engine/Scene.h"

class LWFNodeEx;
class SceneBase;

// The interstitial screen of a screen change: it keeps the curtain or loading animation running
// and asks the destination screen every frame whether it has loaded, then opens onto it.
class SwitchScene : public engine::Layer {
public:
    using State = void (SwitchScene::*)();

    // The switch layer initialised last.
    static SwitchScene* _sceneInstance;

    // creation
    // A plain scene holding the switch for `scene` as child tag 1; null for a null scene.
    static engine::Scene* createScene(engine::Scene* scene, TransitionAnimationType type);
    static engine::Scene* createScene(engine::Scene* scene) {
        return createScene(scene, kTransitionAnimationLoading);
    }
    SwitchScene();
    ~SwitchScene() override;
    bool init(engine::Scene* scene, TransitionAnimationType type);

    // The animation that plays across both transitions and the switch itself.
    LWFNodeEx* getLWFNode() const { return animation_.get(); }
    // The curtain movie for a window of that size: the wide variant when the window is wider
    // than the design area's aspect ratio.
    static std::string curtainFile(const engine::Size& window);
    TransitionAnimationType animationType() const { return type_; }
    engine::Scene* destinationScene() const { return nextScene_.get(); }

    // states
    void sceneStateWaitNextSceneLoading();
    void sceneStateExitSwitch();
    bool isWaiting() const { return state_ == &SwitchScene::sceneStateWaitNextSceneLoading; }

    void onEnterTransitionDidFinish() override;
    // A failure's popup raised on the switch goes on to the screen after it.
    void onExit() override;
    void update(float dt) override;

private:
    void initAsCurtain();
    void initAsLoading();
    void holdAnimation(LWFNodeEx* node);

    engine::Director* director_;
    engine::Size visibleSize_;
    engine::Handle<engine::Scene> nextScene_;  // while the switch runs
    SceneBase* nextLayer_ = nullptr;
    State state_ = nullptr;
    TransitionAnimationType type_ = kTransitionAnimationLoading;
    engine::Handle<LWFNodeEx> animation_;
};
