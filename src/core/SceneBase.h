#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "core/TransitionAnimationType.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"
#include "engine/Transition.h"
#include "lib/EventListenerEscapeKey.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class CSLoaderEx;
class MarginBand;

// The base of every screen: a layer placed as child tag 1 in a plain scene. It carries the
// staged loading that the screen switch polls, the one-request guard on screen changes, the
// screen-change operations, the touch and back-key listeners, the screen's music and the bands
// outside the design area.
class SceneBase : public engine::Layer, public SwitchScene::Destination {
public:
    using LoadState = bool (SceneBase::*)();

    // The guard: open while the current screen has not asked for a change yet. One flag for the
    // whole process.
    static bool _sceneReplaceScene;
    static constexpr int kSceneTag = SwitchScene::Destination::kSceneTag;
    static constexpr float kEscapeKeyInterval = 0.5f;

    // creation
    SceneBase();
    ~SceneBase() override;
    bool init() override;
    // T's own createScene when it has one, else T::create in a new plain scene as child tag 1;
    // null when it fails.
    template <class T>
    static engine::Scene* makeScene() {
        if constexpr (requires { T::createScene(); }) {
            return T::createScene();
        }
        return inPlainScene(T::create());
    }
    // A SceneFactory maker that takes no arguments and answers makeScene<T>.
    template <class T>
    static SceneFactory::Maker maker() {
        return [](const SceneArgs&) { return makeScene<T>(); };
    }
    // A new plain scene holding the screen as child tag 1; null for a null screen (a screen's
    // own createScene builds on it).
    static engine::Scene* inPlainScene(SceneBase* screen) {
        if (!screen) return nullptr;
        engine::Scene* scene = engine::Scene::create();
        if (!scene) return nullptr;
        scene->addChild(screen, 0, kSceneTag);
        return scene;
    }

    // loading, run by the screen switch
    virtual engine::Size getVisibleSize() const { return designSize_; }
    virtual engine::TouchListener* getListener() const { return touchListener_.get(); }
    // Runs the current load state once; true when it reports ready or when there is none.
    bool sceneLoading() override;
    virtual void onLeave(float) {}
    virtual void onEnterTransitionDidFinishFirst() {}
    virtual void setSceneLoadState(LoadState state) { loadState_ = state; }
    template <class T>
    void setSceneLoadState(bool (T::*state)()) { setSceneLoadState(static_cast<LoadState>(state)); }

    // screen changes; each does nothing while the guard is closed, and closes it when it acts.
    // The replacements need no screen of their own, so that widgets of the frame (header, menu,
    // footer) change screens too.
    static void replaceScene(engine::Scene* scene, TransitionAnimationType type);
    // The switch itself, past the guard and leaving it as it is (the developer scenes' changes);
    // false when the switch could not be made.
    static bool switchTo(engine::Scene* scene, TransitionAnimationType type);
    static void replaceRootScene(engine::Scene* scene, TransitionAnimationType type);
    // A push needs no screen of its own either: the quest state pushes the due conversation.
    static void pushScene(engine::Scene* scene);
    void popScene();
    static void pushSwitchScene(engine::Scene* scene, TransitionAnimationType type);
    void popSwitchScene(TransitionAnimationType type);
    // The same for a screen class, which is not even built while the guard is closed.
    template <class T>
    static void replaceScene(TransitionAnimationType type) {
        if (!_sceneReplaceScene) return;
        if (engine::Scene* scene = makeScene<T>()) replaceScene(scene, type);
    }
    template <class T>
    static void replaceRootScene(TransitionAnimationType type) {
        if (!_sceneReplaceScene) return;
        if (engine::Scene* scene = makeScene<T>()) replaceRootScene(scene, type);
    }
    // The same for a screen of a library above, by its SceneFactory name: not even asked for
    // while the guard is closed; nothing happens when no maker is installed.
    static void replaceRootScene(const std::string& screen, const SceneArgs& args, TransitionAnimationType type);
    static void replaceScene(const std::string& screen, const SceneArgs& args, TransitionAnimationType type);
    // True when the screen was made and pushed.
    static bool pushSwitchScene(const std::string& screen, const SceneArgs& args, TransitionAnimationType type);

    // layout
    // The frame a screen puts over its layout (a HeaderEx, made by the caller, whose library stands
    // above this one), at a z of its own.
    struct Heading {
        Heading(engine::Node* node = nullptr, int z = 0) : node(node), z(z) {}
        engine::Node* node;
        int z;
    };
    using ButtonCallback = std::function<void(engine::Node* sender)>;
    using ButtonList = std::vector<std::pair<std::string, ButtonCallback>>;
    // The scaffold of a screen: the layout of `file` added to the screen, the heading over it, the
    // buttons wired with the common tap sound and `back` as the back key's action (none when
    // empty). Null when the file does not load (logged, with the file); nothing is added then.
    CSLoaderEx* loadLayout(const std::string& file, Heading heading, const ButtonList& buttons,
                           std::function<void()> back);
    // The same for a layout the screen made itself (a layout class of its own); null for null.
    template <class Layout>
        requires std::derived_from<Layout, CSLoaderEx>
    Layout* loadLayout(Layout* layout, Heading heading, const ButtonList& buttons, std::function<void()> back) {
        if (layout) attachLayout(layout, heading, buttons, std::move(back));
        return layout;
    }
    // Where the screen layer's centre goes so that the design area sits centred on the screen.
    engine::Vec2 getCenterPosition() const;
    void setMarginBand(int showType, int z);
    void setLocalZOrderToMarginBand(int z);
    MarginBand* marginBand() const { return marginBand_; }

    // input
    void addTouchEventListener();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) { return false; }
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) {}
    qfn::EventListenerEscapeKey* escapeKeyListener() const { return escapeKeyListener_.get(); }
    // Run by the back key (at most once per 0.5 s); screens assign it.
    std::function<void()> _escapeKeyCallback;

    // music: sheet type 0 leaves the music alone when the screen enters
    void setBGM(int type, int cue) {
        bgmType_ = type;
        bgmCue_ = cue;
    }
    int bgmType() const { return bgmType_; }
    int bgmCue() const { return bgmCue_; }

    // lifecycle
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void update(float dt) override;

protected:
    engine::Director* director_;

private:
    void attachLayout(CSLoaderEx* layout, const Heading& heading, const ButtonList& buttons, std::function<void()> back);

    LoadState loadState_ = nullptr;
    engine::Size designSize_;
    engine::Handle<engine::TouchListener> touchListener_;
    bool firstEnter_ = true;
    engine::Handle<qfn::EventListenerEscapeKey> escapeKeyListener_;
    int bgmType_ = 1;
    int bgmCue_ = 1;
    MarginBand* marginBand_ = nullptr;  // a child
};
