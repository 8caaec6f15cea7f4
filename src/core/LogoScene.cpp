/*
 * Runs the start screen. init prepares the shared error layer and the sound, then adds the logo
 * layer; from then on update does two independent jobs each frame. It polls for the push token and
 * registers a changed one, and it watches the logo layer, whose end leads to the next scene. The
 * registration is not waited for.
 */
#include "core/LogoScene.h"

#include "core/HttpClientEx.h"
#include "core/LogoSceneLayer.h"
#include "core/MarginBand.h"
#include "core/SceneFactory.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "engine/Director.h"
#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "lib/Notifications.h"
#include "ui/SystemErrorLayer.h"

std::string LogoScene::kDeviceTokenKey() {
    return engine::Settings::shared().appIdentifier() + ".MivyBird.device_token";
}

void LogoScene::startOver() {
    if (engine::Scene* scene = SceneBase::makeScene<LogoScene>()) engine::Director::shared().replaceScene(scene);
}

// Declared by the scene registry, which stands below the screens' base and so cannot make a
// screen itself.
engine::Scene* SceneFactory::createStartScene() { return SceneBase::makeScene<LogoScene>(); }

bool LogoScene::init() {
    if (!SceneBase::init()) return false;
    setName("LogoScene");
    setSceneLoadState(&LogoScene::sceneLoadStateStart);
    if (!SystemErrorLayer::_instance) SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(this);
    if (!SoundManager::_instance) SoundManager::createInstance();
    // Music may still be playing when startOver leads here from another screen.
    SoundManager::_instance->stopBGM();
    if (Sound::_instance) Sound::_instance->setVolumeWithUserSetting();
    layer_ = LogoSceneLayer::create();
    if (layer_) addChild(layer_);
    setMarginBand(MarginBand::kShowTypeNone, 10);
    storedToken_ = engine::UserDefaults::shared().stringFor(kDeviceTokenKey(), "");
    scheduleUpdate();
    return true;
}

void LogoScene::update(float dt) {
    SceneBase::update(dt);
    if (!tokenSeen_) {
        const std::string token = qfn::Notifications::getInstance()->pushToken();
        if (!token.empty()) {
            // Set before the comparison, so this scene posts at most once, even while the reply is
            // pending.
            tokenSeen_ = true;
            if (token != storedToken_) {
                engine::ValueMap params{{"push_id", engine::Value(token)}};
                // Captures nothing of the scene, so the reply may come after it has gone. The
                // token is stored only once the server confirms it; otherwise the next logo screen
                // finds a difference and posts again.
                HttpClientEx::getInstance()->sendPost(kPushPath, params, [](engine::ValueMap& reply) {
                    // A reply without "updated" reads as not updated.
                    auto it = reply.find("updated");
                    if (it == reply.end() || !it->second.asBool()) return;
                    engine::UserDefaults& defaults = engine::UserDefaults::shared();
                    defaults.setString(kDeviceTokenKey(), qfn::Notifications::getInstance()->pushToken());
                    defaults.flush();
                });
            }
        }
    }
    // A layout that did not load has no logos to wait for.
    if (!layer_ || layer_->isFinished()) {
        // The guard first: a closed guard builds nothing.
        if (_sceneReplaceScene) {
            if (engine::Scene* next = SceneFactory::createScene(SceneFactory::kMiniGame)) {
                replaceScene(next, kTransitionAnimationCurtain);
            }
        }
        // Ends the polling for both jobs, so a token that arrives after the logos waits for the
        // next logo screen.
        unscheduleUpdate();
    }
}

void LogoScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (layer_) layer_->skip();
}
