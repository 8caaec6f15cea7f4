/*
 * Hosts the bird game as one layer that loads its images, then drives a state machine. initWith
 * shows a loading label and starts the loads; when the sprite sheet is in, onLoadedAssets builds
 * the shared container and its layers and starts the setup state. After that, frames and touches
 * go to the current state, and a state asks for its successor through the container. The swap
 * happens after the state's own update has returned, so a state is not destroyed inside one of its
 * calls.
 */
#include "minigame/MivyBird.h"

#include <vector>

#include "core/Sound.h"
#include "core/SoundManager.h"
#include "engine/Director.h"
#include "engine/Jump.h"
#include "engine/Label.h"
#include "engine/LoopForever.h"
#include "engine/RandomSource.h"
#include "engine/Series.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchEvent.h"
#include "engine/TouchListener.h"
#include "engine/Wait.h"
#include "engine/physics/PhysicsScene.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdState.h"
#include "minigame/MivyBirdStateSetup.h"
#include "ui/EngineUtils.h"

engine::Scene* MivyBird::createPhysicsScene() {
    auto* scene = engine::physics::PhysicsScene::create();
    if (!scene) return nullptr;
    // Gravity and world speed act on the bird's body. Pillars and ground are moved by position
    // from dt in the states, so tuning these two changes the flight but not the scrolling.
    scene->physicsWorld()->setGravity({0, -9.8f});
    scene->physicsWorld()->setSpeed(7.0f);
    return scene;
}

MivyBird* MivyBird::create() {
    auto* layer = new (std::nothrow) MivyBird();
    if (layer && layer->initWith(false)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MivyBird* MivyBird::createForLand() {
    auto* layer = new (std::nothrow) MivyBird();
    if (layer && layer->initWith(true)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MivyBird::~MivyBird() = default;

void MivyBird::setExitToLand(std::function<void()> exitToLand) {
    exitToLand_ = std::move(exitToLand);
    // The container does not exist until the assets are in, so the callback is also kept in the
    // member and onLoadedAssets copies it over.
    if (container_) container_->onExitToLand = exitToLand_;
}

bool MivyBird::initWith(bool landMode) {
    if (!engine::Layer::init()) return false;
    const float W = EngineUtils::kVisibleSize.width;

    engine::Label* loading = engine::Label::createTrueType("Now Loading...", "fonts/TT_Stick-B.ttf", 24);
    if (loading) {
        addChild(loading);
        loading->setAnchor({1, 0});
        loading->setPosition(W - 20, 20);
        auto& random = engine::RandomSource::shared();
        for (int i = 0; i < loading->letterCount(); ++i) {
            engine::Node* letter = loading->letter(i);
            if (!letter) break;  // the first blank ends the dance
            // With unit() at 0.5 the wait is 0.55 seconds. Separate waits before and after the hop
            // keep the letters out of step with each other.
            float d1 = 0.1f + 0.9f * static_cast<float>(random.unit());
            float d2 = 0.1f + 0.9f * static_cast<float>(random.unit());
            letter->runAction(engine::LoopForever::create(engine::Series::create(
                {engine::Wait::create(d1), engine::Jump::by(0.5f, {0, 0}, 5, 1), engine::Wait::create(d2)})));
        }
    }

    if (!Sound::_instance) Sound::createInstance();
    if (Sound::_instance) Sound::_instance->loadAcbFile(kOtherMusic, nullptr);

    auto& textures = engine::TextureCache::shared();
    // These three loads have no callback and nothing waits for them; the sprite sheet below is the
    // one that starts the game.
    textures.loadInBackground("image/mivyBird/game_bg01.png", nullptr);
    textures.loadInBackground("image/mivyBird/game_number.png", nullptr);
    textures.loadInBackground("image/mivyBird/game_other02.png", nullptr);
    engine::Handle<MivyBird> self(this);
    textures.loadInBackground("image/mivyBird/sprites.png", [self, landMode](engine::Texture* texture) {
        // The frames must be registered before the first state starts, because game code looks up
        // sprites by frame name, such as game_icon03.png.
        engine::SpriteFrameCache::shared().addFramesFromFile("image/mivyBird/sprites.plist",
                                                             "image/mivyBird/sprites.png");
        self->onLoadedAssets(landMode);
    });
    return true;
}

void MivyBird::onLoadedAssets(bool landMode) {
    // Takes the loading label away, with the endless letter actions that run on it.
    removeAllChildren();
    container_ = std::make_shared<MivyBirdContainer>(landMode);
    auto& c = *container_;
    c.onExitToLand = exitToLand_;
    // Listed from back to front: the cover layer is added last so that a fade placed on it hides
    // the playfield and the UI.
    engine::Layer** layers[] = {&c.backgroundLayer, &c.obstacleLayer, &c.groundLayer,
                                &c.characterLayer,  &c.uiLayer,       &c.coverLayer};
    for (engine::Layer** slot : layers) {
        *slot = engine::Layer::create();
        addChild(*slot);
    }
    auto& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    const engine::Size design = EngineUtils::kVisibleSize;
    c.coverLayer->setContentSize(visible);
    // Centres the cover on the design area, as the visible area can be larger. If it is 100 wider,
    // x becomes -50 and the cover reaches 50 past either side.
    c.coverLayer->setPosition((design.width - visible.width) * 0.5f, (design.height - visible.height) * 0.5f);

    c.requestState(std::make_unique<MivyBirdStateSetup>());
    // Called directly so that the setup state is running before touches and updates are connected.
    switchState();

    auto* listener = engine::TouchListener::createFor(this, &MivyBird::onTouchBegan, nullptr, &MivyBird::onTouchEnded);
    if (listener) {
        listener->setSwallowsTouches(true);
        director.eventDispatcher().addNodeListener(listener, this);
    }

    scheduleUpdate();
}

void MivyBird::switchState() {
    // Handles one request per call. If the new state asks for another one inside start, that
    // request waits in the container until the next update.
    if (!container_ || !container_->hasRequestedState()) return;
    // The old state is gone before the new one starts; the layer is the only owner of either.
    state_.reset();
    state_ = container_->takeRequestedState();
    if (state_) state_->start(container_);
}

void MivyBird::update(float dt) {
    engine::Layer::update(dt);
    // A state that requested its successor between frames, from a touch or a contact for example,
    // still gets this one last update before it is replaced.
    if (!state_) return;
    state_->update(dt);
    switchState();
}

bool MivyBird::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    routeTouch(touch, event, engine::TouchPhase::Began);
    // The touch is claimed even when the gate is closed or no state runs, so with swallowing on it
    // does not reach listeners behind the game.
    return true;
}

void MivyBird::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    routeTouch(touch, event, engine::TouchPhase::Ended);
}

void MivyBird::routeTouch(engine::Touch* touch, engine::Event* event, engine::TouchPhase phase) {
    // A non-null state_ implies a container, because switchState assigns it from one; that is why
    // container_ is not tested here.
    if (!state_ || !container_->touchGate) return;
    // A caller without the dispatcher's event still tells the state which phase this is.
    engine::TouchEvent own(phase, touch);
    auto* touchEvent = dynamic_cast<engine::TouchEvent*>(event);
    state_->touch(touch, touchEvent ? touchEvent : &own);
}

void MivyBird::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // Music waits for the end of the transition into the scene, and stops as soon as the
    // transition out begins.
    if (!SoundManager::_instance) SoundManager::createInstance();
    if (SoundManager::_instance) SoundManager::_instance->playBGM(kOtherMusic, 1);
}

void MivyBird::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    if (SoundManager::_instance) SoundManager::_instance->stopBGM();
}
