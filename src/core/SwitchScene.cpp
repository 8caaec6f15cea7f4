#include "core/SwitchScene.h"

#include "core/SceneBase.h"
#include "core/SwitchCurtain.h"
#include "core/TransitionSwitchScene.h"
#include "engine/RandomSource.h"
#include "ui/SystemErrorLayer.h"

SwitchScene* SwitchScene::_sceneInstance = nullptr;

engine::Scene* SwitchScene::createScene(engine::Scene* scene, TransitionAnimationType type) {
    if (!scene) return nullptr;
    SwitchScene* layer = engine::createObject<SwitchScene>(scene, type);
    if (!layer) return nullptr;
    engine::Scene* holder = engine::Scene::create();
    if (!holder) return nullptr;
    holder->addChild(layer, 0, SceneBase::kSceneTag);
    return holder;
}

SwitchScene::SwitchScene() : director_(&engine::Director::shared()), visibleSize_(director_->visibleSize()) {}

SwitchScene::~SwitchScene() {
    if (_sceneInstance == this) _sceneInstance = nullptr;
    if (nextScene_) nextScene_->release();
    if (animation_) animation_->release();
}

bool SwitchScene::init(engine::Scene* scene, TransitionAnimationType type) {
    if (!Layer::init()) return false;
    type_ = type;
    nextScene_ = scene;
    nextScene_->retain();
    nextLayer_ = dynamic_cast<SceneBase*>(scene->childByTag(SceneBase::kSceneTag));
    _sceneInstance = this;
    if (type == kTransitionAnimationLoading) {
        initAsLoading();
    } else {
        initAsCurtain();
    }
    scheduleUpdate();
    return true;
}

void SwitchScene::initAsCurtain() {
    animation_ = SwitchCurtain::create(SwitchCurtain::Kind::Curtain);
    if (!animation_) return;
    animation_->retain();
    animation_->setPosition(visibleSize_.width * 0.5f, visibleSize_.height * 0.5f);
}

void SwitchScene::initAsLoading() {
    animation_ = SwitchCurtain::create(SwitchCurtain::Kind::Loading);
    if (!animation_) return;
    animation_->retain();
    animation_->setPosition(visibleSize_.width * 0.5f, visibleSize_.height * 0.5f);
    // The same draws as the loading movie's random start frame and its rare hop.
    engine::RandomSource& random = engine::RandomSource::shared();
    (void)random.uniformInt(1, 160);
    animation_->playLabel(random.uniformInt(0, 25) == 0 ? "jump" : "wait");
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
    TransitionSwitchScene* transition = TransitionSwitchScene::create(nextScene_, true);
    if (!transition) return;
    transition->setAnimationType(type_);
    if (!SystemErrorLayer::_instance) SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(nextLayer_);
    director_->replaceScene(transition);
    nextScene_->autorelease();
    nextScene_ = nullptr;
}
