#include "core/SwitchScene.h"

#include <vector>

#include "core/HttpClientEx.h"
#include "core/TouchEffect.h"
#include "core/TransitionSwitchScene.h"
#include "engine/RandomSource.h"
#include "ui/LWFNodeEx.h"
#include "ui/SystemErrorLayer.h"

namespace {
constexpr float kDesignAspect = 568.0f / 320.0f;
const char* const kLoadingFile = "flash/lwf/loading/loading.lwf";
}  // namespace

std::string SwitchScene::curtainFile(const engine::Size& window) {
    bool wider = window.height > 0 && kDesignAspect < window.width / window.height;
    return std::string("flash/lwf/curtain/curtain") + (wider ? "_ipad" : "") + ".lwf";
}

SwitchScene* SwitchScene::_sceneInstance = nullptr;

engine::Scene* SwitchScene::createScene(engine::Scene* scene, TransitionAnimationType type) {
    if (!scene) return nullptr;
    SwitchScene* layer = engine::createObject<SwitchScene>(scene, type);
    if (!layer) return nullptr;
    TouchEffect::clearHeldTouchesOfOverlay();
    engine::Scene* holder = engine::Scene::create();
    if (!holder) return nullptr;
    holder->addChild(layer, 0, Destination::kSceneTag);
    return holder;
}

SwitchScene::SwitchScene() : director_(&engine::Director::shared()), visibleSize_(director_->visibleSize()) {}

SwitchScene::~SwitchScene() {
    if (_sceneInstance == this) _sceneInstance = nullptr;
    if (TransitionSwitchScene::_switch == this) TransitionSwitchScene::_switch = nullptr;
}

void SwitchScene::onExit() {
    Layer::onExit();
    SystemErrorLayer::screenLeaving(this);
}

bool SwitchScene::init(engine::Scene* scene, TransitionAnimationType type) {
    if (!Layer::init()) return false;
    type_ = type;
    nextScene_ = scene;
    nextScreen_ = scene->childByTag(Destination::kSceneTag);
    nextLayer_ = dynamic_cast<Destination*>(nextScreen_);
    if (!nextLayer_) nextScreen_ = nullptr;
    _sceneInstance = this;
    TransitionSwitchScene::_switch = this;
    if (type == kTransitionAnimationLoading) {
        initAsLoading();
    } else {
        initAsCurtain();
    }
    scheduleUpdate();
    return true;
}

void SwitchScene::holdAnimation(LWFNodeEx* node) {
    // Without its movie the switch still works: the passages then show only the screens.
    if (!node) return;
    animation_ = node;
    animation_->setPosition(visibleSize_.width * 0.5f, visibleSize_.height * 0.5f);
}

void SwitchScene::initAsCurtain() {
    engine::Size window = director_->visibleSize();
    LWFNodeEx* node = LWFNodeEx::create(curtainFile(window));
    if (node) node->setLwfFitHeight(window.height);
    holdAnimation(node);
}

void SwitchScene::initAsLoading() {
    LWFNodeEx* node = LWFNodeEx::create(kLoadingFile);
    if (node) {
        float scale = 1.0f / director_->contentScaleFactor();
        node->setScale(scale);
    }
    holdAnimation(node);
    // The draws are made even without the movie, so that the random stream does not depend on it.
    engine::RandomSource& random = engine::RandomSource::shared();
    int frame = static_cast<int>(random.uniformInt(1, 160));
    bool hop = random.uniformInt(0, 25) == 0;
    if (!animation_) return;
    lwf::Player* player = animation_->player();
    player->gotoAndPlayMovie(LWFNodeEx::kRoot, frame);
    player->gotoAndPlayMovie("_root.chara", hop ? "jump" : "wait");
}

void SwitchScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    state_ = &SwitchScene::sceneStateWaitNextSceneLoading;
}

void SwitchScene::update(float) {
    if (state_) (this->*state_)();
}

void SwitchScene::sceneStateWaitNextSceneLoading() {
    // A destination without a screen base has nothing to load.
    if (nextLayer_ && !nextLayer_->sceneLoading()) return;
    // Leaves in the frame the screen reports ready.
    state_ = &SwitchScene::sceneStateExitSwitch;
    sceneStateExitSwitch();
}

void SwitchScene::sceneStateExitSwitch() {
    state_ = nullptr;
    TransitionSwitchScene* transition = TransitionSwitchScene::create(nextScene_.get(), true);
    if (!transition) return;
    transition->setAnimationType(type_);
    if (!SystemErrorLayer::_instance) SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(nextScreen_);
    // A connection popup opened while the destination loaded still waits for the player's
    // answer (a destination may report ready behind it): it goes over with the destination,
    // since this screen goes now.
    if (nextScreen_ && HttpClientEx::_instance) {
        std::vector<engine::Handle<engine::Node>> popups;
        for (engine::Node* child : children()) {
            if (HttpClientEx::_instance->holdsConnectErrorPopup(child)) popups.emplace_back(child);
        }
        for (const auto& popup : popups) {
            const int z = popup->localZ();
            popup->removeFromParent(false);
            nextScreen_->addChild(popup.get(), z);
        }
    }
    director_->replaceScene(transition);
    // The transition holds the destination now.
    nextScene_.reset();
}
