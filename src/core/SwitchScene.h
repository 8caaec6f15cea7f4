#pragma once

#include <string>

#include "core/TransitionAnimationType.h"
#include "core/TransitionSwitchScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"

class LWFNodeEx;

// The interstitial screen of a screen change: it keeps the curtain or loading animation running
// and asks the destination screen every frame whether it has loaded, then opens onto it.
class SwitchScene : public engine::Layer, public TransitionSwitchScene::Switch {
public:
    using State = void (SwitchScene::*)();

    // What the switch asks of the screen it opens onto (SceneBase answers it), so that the switch
    // need not know the screens' base.
    class Destination {
    public:
        // The screen's tag in its plain scene.
        static constexpr int kSceneTag = 1;
        // Runs the screen's current load state once; true when it is ready.
        virtual bool sceneLoading() = 0;

    protected:
        ~Destination() = default;
    };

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
    LWFNodeEx* getLWFNode() const override { return animation_.get(); }
    engine::Node* switchLayer() override { return this; }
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
    // The destination's screen, and the same as what the switch asks of it (null for a screen
    // without a screen base, which has nothing to load).
    engine::Node* nextScreen_ = nullptr;
    Destination* nextLayer_ = nullptr;
    State state_ = nullptr;
    TransitionAnimationType type_ = kTransitionAnimationLoading;
    engine::Handle<LWFNodeEx> animation_;
};
