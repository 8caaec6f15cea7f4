/*
 * Carries a screen through its life and through the changes between screens. A change wraps the
 * target in a switch scene or a fade, hands it to the director and closes the shared guard, so
 * further requests are ignored until some screen's onEnter() opens it again. Touch and back-key
 * listeners are made when the first entering transition finishes, switched off when a leaving
 * transition starts and switched on again when the screen returns. onEnter() also makes the screen
 * the current one for error popups and starts its music.
 */
#include "core/SceneBase.h"

#include "core/MarginBand.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "core/TouchEffect.h"
#include "core/TransitionSwitchScene.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/TouchListener.h"
#include "lib/EventListenerEscapeKey.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "ui/SystemErrorLayer.h"

bool SceneBase::_sceneReplaceScene = true;

SceneBase::SceneBase() : director_(&engine::Director::shared()), designSize_(EngineUtils::kVisibleSize) {}

SceneBase::~SceneBase() {
    if (touchListener_) director_->eventDispatcher().removeListener(touchListener_.get());
    if (escapeKeyListener_) director_->eventDispatcher().removeListener(escapeKeyListener_.get());
}

bool SceneBase::init() {
    if (!Layer::init()) return false;
    // Placed by its centre, unlike a plain layer.
    setAnchorIgnoredForPosition(false);
    setAnchor({0.5f, 0.5f});
    setPosition(getCenterPosition());
    setTag(kSceneTag);
    setMarginBand(MarginBand::kShowTypeFrame, 10);
    return true;
}

bool SceneBase::sceneLoading() {
    // A screen that sets no load state counts as ready on the first poll.
    if (!loadState_) return true;
    // One poll runs one step. A step may install its successor with setSceneLoadState() and return
    // false, which spreads the loading over several polls.
    return (this->*loadState_)();
}

// ---- layout ----

CSLoaderEx* SceneBase::loadLayout(const std::string& file, Heading heading, const ButtonList& buttons,
                                  std::function<void()> back) {
    CSLoaderEx* layout = CSLoaderEx::createNode(file);
    if (!layout) {
        engine::Log::error("screen", file + ": the screen's layout does not load");
        return nullptr;
    }
    attachLayout(layout, heading, buttons, std::move(back));
    return layout;
}

void SceneBase::attachLayout(CSLoaderEx* layout, const Heading& heading, const ButtonList& buttons,
                             std::function<void()> back) {
    addChild(layout);
    if (heading.node) addChild(heading.node, heading.z);
    layout->setCommonButtonCallbackShortFromNameList(buttons);
    // An empty `back` does not clear an action assigned earlier; it leaves it in place.
    if (back) _escapeKeyCallback = std::move(back);
}

// ---- screen changes ----

void SceneBase::replaceScene(engine::Scene* scene, TransitionAnimationType type) {
    if (!_sceneReplaceScene || !scene) return;
    // The guard closes only after the switch was really made. Closing it on a failure would leave
    // the current screen unable to ask for any change, since no new screen would enter to reopen
    // it.
    if (switchTo(scene, type)) _sceneReplaceScene = false;
}

bool SceneBase::switchTo(engine::Scene* scene, TransitionAnimationType type) {
    engine::Scene* switching = scene ? SwitchScene::createScene(scene, type) : nullptr;
    TransitionSwitchScene* transition = switching ? TransitionSwitchScene::create(switching, false) : nullptr;
    if (!transition) return false;
    transition->setAnimationType(type);
    engine::Director::shared().replaceScene(transition);
    return true;
}

void SceneBase::replaceRootScene(engine::Scene* scene, TransitionAnimationType type) {
    // A closed guard must leave the stack as it is, not pop it and then refuse the change.
    if (!_sceneReplaceScene || !scene) return;
    // Screens stacked above the root go first, so the replacement below acts on the root itself
    // and leaves nothing to pop back to.
    engine::Director::shared().popToRootScene();
    replaceScene(scene, type);
}

void SceneBase::replaceRootScene(const std::string& screen, const SceneArgs& args, TransitionAnimationType type) {
    if (!_sceneReplaceScene) return;
    if (engine::Scene* scene = SceneFactory::createScene(screen, args)) replaceRootScene(scene, type);
}

void SceneBase::replaceScene(const std::string& screen, const SceneArgs& args, TransitionAnimationType type) {
    if (!_sceneReplaceScene) return;
    if (engine::Scene* scene = SceneFactory::createScene(screen, args)) replaceScene(scene, type);
}

void SceneBase::pushScene(engine::Scene* scene) {
    if (!_sceneReplaceScene || !scene) return;
    // A plain fade, with no switch scene in between, so this path does not poll the new screen's
    // sceneLoading() through one.
    engine::FadeTransition* fade = engine::FadeTransition::create(TransitionSwitchScene::kDefaultDuration, scene);
    if (!fade) return;
    engine::Director::shared().pushScene(fade);
    _sceneReplaceScene = false;
}

void SceneBase::popScene() {
    if (!_sceneReplaceScene) return;
    engine::Scene* previous = director_->sceneBelowRunning();
    // With no scene below the running one there is nowhere to return to, and the guard stays open.
    if (!previous) return;
    engine::FadeTransition* fade =
        engine::FadeTransition::create(TransitionSwitchScene::kDefaultDuration, previous);
    if (!fade) return;
    director_->popSceneWith(fade);
    _sceneReplaceScene = false;
}

void SceneBase::pushSwitchScene(engine::Scene* scene, TransitionAnimationType type) {
    if (!_sceneReplaceScene || !scene) return;
    engine::Scene* switchScene = SwitchScene::createScene(scene, type);
    TransitionSwitchScene* transition = switchScene ? TransitionSwitchScene::create(switchScene, false) : nullptr;
    if (!transition) return;
    transition->setAnimationType(type);
    engine::Director::shared().pushScene(transition);
    _sceneReplaceScene = false;
}

bool SceneBase::pushSwitchScene(const std::string& screen, const SceneArgs& args, TransitionAnimationType type) {
    if (!_sceneReplaceScene) return false;
    engine::Scene* scene = SceneFactory::createScene(screen, args);
    if (!scene) return false;
    pushSwitchScene(scene, type);
    // The push closes the guard; an open one means the switch could not be built.
    return !_sceneReplaceScene;
}

void SceneBase::popSwitchScene(TransitionAnimationType type) {
    if (!_sceneReplaceScene) return;
    engine::Scene* previous = director_->sceneBelowRunning();
    if (!previous) return;
    // The scene returned to already exists; it is wrapped in a new switch scene just as a pushed
    // one is, and the guard closes only once the pop has been requested.
    engine::Scene* switchScene = SwitchScene::createScene(previous, type);
    TransitionSwitchScene* transition = switchScene ? TransitionSwitchScene::create(switchScene, false) : nullptr;
    if (!transition) return;
    transition->setAnimationType(type);
    director_->popSceneWith(transition);
    _sceneReplaceScene = false;
}

// ---- layout ----

engine::Vec2 SceneBase::getCenterPosition() const {
    // The design area's top edge lands on the visible height, and any spare height is left below.
    // With a design of 640 by 960 and a visible height of 1136, the centre is (320, 656), and 656
    // + 480 = 1136.
    const float visibleHeight = director_->visibleSize().height;
    return {designSize_.width * 0.5f, visibleHeight - designSize_.height * 0.5f};
}

void SceneBase::setMarginBand(int showType, int z) {
    auto type = static_cast<MarginBand::ShowType>(showType);
    // The band is made on the first call and only changed afterwards. If its creation fails the
    // pointer stays null, so a later call tries again.
    if (!marginBand_) {
        marginBand_ = MarginBand::create(type);
        if (marginBand_) addChild(marginBand_, z);
        return;
    }
    marginBand_->setShowType(type);
    marginBand_->setLocalZ(z);
}

void SceneBase::setLocalZOrderToMarginBand(int z) {
    if (marginBand_) marginBand_->setLocalZ(z);
}

// ---- input ----

void SceneBase::addTouchEventListener() {
    // Repeated calls keep the first listener, so a screen may call this early without getting each
    // touch twice.
    if (touchListener_) return;
    // No moved or cancelled handler: a screen hears the start and the end of a touch.
    touchListener_ = engine::TouchListener::createFor(this, &SceneBase::onTouchBegan, nullptr, &SceneBase::onTouchEnded);
    if (!touchListener_) return;
    touchListener_->setSwallowsTouches(true);
    director_->eventDispatcher().addNodeListener(touchListener_.get(), this);
}

// ---- lifecycle ----

void SceneBase::onEnter() {
    Layer::onEnter();
    // A finger held through the change does not keep its spiral going on the new screen.
    TouchEffect::clearHeldTouchesOfOverlay();
    EngineUtils::_sceneBaseLayer = this;
    // Error popups follow the screen on stage, so that none lands on a screen that has gone.
    if (!SystemErrorLayer::_instance) SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(this);
    if (bgmType_ != 0) {
        if (!SoundManager::_instance) SoundManager::createInstance();
        SoundManager::_instance->playBGM(bgmType_, bgmCue_);
    }
    // Reopens the guard closed by the change that led here, so this screen can ask for its own.
    // This happens on entering, before the transition has finished.
    _sceneReplaceScene = true;
}

void SceneBase::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // These two lines serve a screen that comes back after onExitTransitionDidStart() disabled its
    // listeners. On the first entry the back-key listener does not exist yet and is made below.
    if (touchListener_) touchListener_->setEnabled(true);
    if (escapeKeyListener_) escapeKeyListener_->setEnabled(true);
    if (!firstEnter_) return;
    firstEnter_ = false;
    addTouchEventListener();
    escapeKeyListener_ = qfn::EventListenerEscapeKey::create();
    if (escapeKeyListener_) {
        escapeKeyListener_->setCallback([this](engine::Event* event) {
            if (!_escapeKeyCallback) return;
            // The action is copied because it may assign a new _escapeKeyCallback while running.
            // With no action set, the handler returns earlier and the event is not stopped.
            std::function<void()> callback = _escapeKeyCallback;
            event->stopPropagation();
            callback();
        });
        escapeKeyListener_->setEventInterval(kEscapeKeyInterval);
        director_->eventDispatcher().addNodeListener(escapeKeyListener_.get(), this);
    }
    // Comes last, so a screen's first-time hook already finds its listeners in place. Later
    // entries return above and do not run it again.
    onEnterTransitionDidFinishFirst();
}

void SceneBase::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    // From here until the next finished entry the screen takes no input, so a tap during the
    // transition cannot act on a screen that is leaving.
    if (touchListener_) touchListener_->setEnabled(false);
    if (escapeKeyListener_) escapeKeyListener_->setEnabled(false);
}

void SceneBase::onExit() {
    Layer::onExit();
    SystemErrorLayer* errors = SystemErrorLayer::_instance;
    // The next screen may have entered and registered itself before this one exits; clearing
    // without the comparison would then remove the newcomer.
    if (errors && errors->getLayer() == this) errors->setLayer(nullptr);
    // A failure still unanswered stays in front of the player on the next screen.
    SystemErrorLayer::screenLeaving(this);
}

void SceneBase::update(float dt) {
    Layer::update(dt);
    // Only an existing Sound is updated; a frame tick does not create one.
    if (Sound::_instance) Sound::_instance->update();
}
