/*
 * Starts the application and carries it through background and foreground. Launching sets up the
 * display, file paths and strings first, then effects, the touch overlay and sound, and runs the
 * first scene last, so that the scene finds these services in place. Going to the background stops
 * the animation and pauses the sound; coming back reverses both through the same shared director
 * and sound instance.
 */
#include "core/AppDelegate.h"

#include "core/BishamonVfxEngine.h"
#include "core/DeepLinkRoutes.h"
#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "core/LWFSoundBinding.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "core/TouchEffect.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "lib/FileUtils.h"
#include "lib/LocalizedStrings.h"
#include "ui/EngineUtils.h"
#include "ui/UISound.h"

bool AppDelegate::applicationDidFinishLaunching() {
    qfn::Application::applicationDidFinishLaunching();
    engine::Director& director = engine::Director::shared();
    // The window (when there is one) belongs to the platform's host, which opened it already.
    director.setDisplayStats(false);
    // The interval is in seconds per frame, so this asks for 30 frames a second.
    director.setAnimationInterval(1.0 / 30.0);
    director.setContentScaleFactor(2.0f);
    director.setDesignResolution(EngineUtils::kVisibleSize.width, EngineUtils::kVisibleSize.height,
                                 engine::ResolutionPolicy::FixedWidth);
    engine::FileSystem& files = engine::FileSystem::shared();
    files.setSearchPaths({files.writablePath(), qfn::FileUtils::getCachesPath()});
    qfn::LocalizedStrings::getInstance()->attachStringsWithFile("other");

    BishamonVfxEngine::getInstance()->init(0);
    DeepLinkRoutes::install();

    // The overlay: drawn above every screen, popup and transition, entered by hand since no
    // scene does it.
    if (engine::Layer* overlay = engine::Layer::create()) {
        overlay->setName("Overlay");
        if (TouchEffect* touchEffect = TouchEffect::create()) {
            touchEffect->setName("TouchEffect");
            overlay->addChild(touchEffect);
            // Shared through a static pointer, so code elsewhere can reach the effect without
            // searching the overlay, which is in no scene.
            EngineUtils::_touchEffect = touchEffect;
            // Raises the effect above its siblings, so layers added to the overlay later with a
            // lower z order stay beneath it.
            touchEffect->setLocalZ(touchEffect->localZ() + 9999);
        }
        director.setNotificationNode(overlay);
        overlay->onEnter();
        // Follows onEnter, the order in which a scene's nodes would receive the two calls.
        overlay->onEnterTransitionDidFinish();
    }

    // Sound: the singleton, the buttons' tap sound and the movies' sound commands all play
    // through it.
    if (!Sound::_instance) Sound::createInstance();
    UISound::setPlayer([](int sheet, int cue) {
        // The handler runs on later taps, so it checks for the instance again instead of relying
        // on the one made at launch.
        if (!Sound::_instance) Sound::createInstance();
        Sound::_instance->play(sheet, cue, 0, {});
    });
    LWFSoundBinding::install();
    if (!SoundManager::_instance) SoundManager::createInstance();
    SoundManager::_instance->stopBGM();

    // When a first-scene function is set, it replaces the logo entirely: launching ends here even
    // if it returns null, and then no scene is run.
    if (_firstScene) {
        if (engine::Scene* first = _firstScene()) director.runWithScene(first);
        return true;
    }
    engine::Scene* scene = engine::Scene::create();
    LogoScene* logo = LogoScene::create();
    if (scene && logo) {
        // The logo is a layer, so it needs a plain scene around it; the tag marks it as that
        // scene's content.
        scene->addChild(logo, 0, SceneBase::kSceneTag);
        director.runWithScene(scene);
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    qfn::Application::applicationDidEnterBackground();
    engine::Director::shared().stopAnimation();
    // The instance is created if absent, so the pause below has an object to act on.
    if (!Sound::_instance) Sound::createInstance();
    Sound::_instance->pauseImpl();
}

void AppDelegate::applicationWillEnterForeground() {
    qfn::Application::applicationWillEnterForeground();
    // Undoes stopAnimation before the sound is resumed, the same order as on the way out.
    engine::Director::shared().startAnimation();
    if (!Sound::_instance) Sound::createInstance();
    Sound::_instance->restartImpl();
}
