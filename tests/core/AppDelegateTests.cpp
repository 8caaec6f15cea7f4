/*
 * Runs the application object through launch, background, foreground and destruction, and looks at
 * what it leaves in the engine's shared objects. Launch comes first in each test, because it sets
 * up the display, the search paths, the touch overlay and the first scene. The director, the sound
 * objects and the touch effect are global state, so the fixture clears what a test leaves behind.
 */
#include <gtest/gtest.h>

#include "core/AppDelegate.h"
#include "core/HttpClientEx.h"
#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "core/Sound.h"
#include "core/TouchEffect.h"
#include "audio/SimpleAudioPlayer.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Scene.h"
#include "lib/AudioEngine.h"
#include "lib/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"
#include "ui/EngineUtils.h"
#include "ui/SystemErrorLayer.h"

namespace {

class AppDelegateTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The flag is static and would carry over from an earlier test, so it is set anew each
        // time.
        SceneBase::_sceneReplaceScene = true;
    }
    // The singletons go before the engine fixture is torn down. The touch effect pointer is
    // cleared as well, so the next test can't meet a node from this one.
    void TearDown() override {
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        EngineUtils::_touchEffect = nullptr;
        EngineFixture::TearDown();
    }
    support::TempPaths paths;
};

TEST_F(AppDelegateTest, LaunchSetsUpTheDisplayAndRunsTheLogoScreen) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    engine::Director& director = engine::Director::shared();
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 30.0);
    EXPECT_FLOAT_EQ(director.contentScaleFactor(), 2.0f);
    EXPECT_FALSE(director.displayStats());
    EXPECT_FLOAT_EQ(director.designResolution().width, 568);
    EXPECT_FLOAT_EQ(director.designResolution().height, 320);

    engine::FileSystem& files = engine::FileSystem::shared();
    // The comparison covers the order: the writable directory is searched before the caches.
    std::vector<std::string> expected{files.writablePath(), qfn::FileUtils::getCachesPath()};
    EXPECT_EQ(files.searchPaths(), expected);
    EXPECT_TRUE(files.directoryExists(qfn::FileUtils::getCachesPath()));

    // The overlay is not part of a scene, so no scene change would start it running.
    engine::Node* overlay = director.notificationNode();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isRunning()) << "entered by hand";
    ASSERT_NE(dynamic_cast<TouchEffect*>(EngineUtils::_touchEffect), nullptr);
    EXPECT_EQ(EngineUtils::_touchEffect->parent(), overlay);
    // A high z keeps the touch effect above the overlay's other children.
    EXPECT_GE(EngineUtils::_touchEffect->localZ(), 9999);

    // The first scene takes over on a frame, so one must pass before it can be read.
    frames.step();
    engine::Scene* running = director.runningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<LogoScene*>(running->childByTag(1)), nullptr);
}

TEST_F(AppDelegateTest, AFourByThreeScreenShowsFiveHundredSixtyEightByFourHundredTwentySix) {
    // The frame size must be known before launch works out the fit. The width stays 568 and the
    // height follows the 4:3 shape: 568 x 3 / 4 = 426 instead of 320.
    engine::Director::shared().setFrameSize(1024, 768);
    AppDelegate app;
    app.applicationDidFinishLaunching();
    engine::Size visible = engine::Director::shared().visibleSize();
    EXPECT_FLOAT_EQ(visible.width, 568);
    EXPECT_FLOAT_EQ(visible.height, 426);
}

TEST_F(AppDelegateTest, BackgroundAndForegroundStopAndRestartTheFrameLoop) {
    AppDelegate app;
    app.applicationDidFinishLaunching();
    frames.step();
    // Both listeners write to one list, so the final comparison checks the order and that each
    // event came once.
    std::vector<std::string> events;
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    dispatcher.addCustomListener(qfn::Application::kEventDidEnterBackground(),
                                 [&](engine::CustomEvent*) { events.push_back("background"); });
    dispatcher.addCustomListener(qfn::Application::kEventWillEnterForeground(),
                                 [&](engine::CustomEvent*) { events.push_back("foreground"); });

    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    ASSERT_NE(Sound::_instance, nullptr);
    EXPECT_TRUE(Sound::_instance->isPaused());
    // Three steps in the background must leave this count alone, and one step after the return
    // must add exactly 1.
    const uint64_t frozen = engine::Director::shared().frameCount();
    frames.step(3);
    EXPECT_EQ(engine::Director::shared().frameCount(), frozen);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::shared().isAnimating());
    EXPECT_FALSE(Sound::_instance->isPaused());
    frames.step();
    EXPECT_EQ(engine::Director::shared().frameCount(), frozen + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"background", "foreground"}));
    // Just the tail of the event name is checked; what stands before it is left open.
    EXPECT_NE(qfn::Application::kEventDidEnterBackground().find(".application.DidEnterBackground"), std::string::npos);
}

TEST_F(AppDelegateTest, BackgroundPausesTheAudioEngineForegroundResumesItAndTheAppEndsIt) {
    {
        // The inner block destroys the app before the last checks, which look at what its
        // destructor leaves.
        AppDelegate app;
        app.applicationDidFinishLaunching();
        paths.writeFile("writable/tap.wav", "RIFF");
        qfn::AudioEngine* audio = qfn::AudioEngine::getInstance();
        const unsigned tap = audio->playSound("tap.wav", 1.0f);
        // An id of 0 would mean that the sound didn't start, leaving nothing to pause.
        ASSERT_NE(tap, 0u);
        const audio::SimpleAudioPlayer& player = audio::SimpleAudioPlayer::shared();

        app.applicationDidEnterBackground();
        // The effect must still exist while paused: going away suspends it and doesn't end it.
        ASSERT_NE(player.effect(tap), nullptr);
        EXPECT_TRUE(player.effect(tap)->paused);
        app.applicationWillEnterForeground();
        ASSERT_NE(player.effect(tap), nullptr);
        EXPECT_FALSE(player.effect(tap)->paused);
        EXPECT_TRUE(qfn::AudioEngine::hasInstance());
    }
    EXPECT_FALSE(qfn::AudioEngine::hasInstance()) << "the app ends the audio engine";
    EXPECT_EQ(audio::SimpleAudioPlayer::shared().activeEffectCount(), 0u);
}

TEST_F(AppDelegateTest, WithoutAnAudioEngineTheBackgroundStillStopsTheLoopAndPausesSound) {
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // With Sound removed too, the background call starts with neither audio object in place.
    Sound::destroyInstance();
    app.applicationDidEnterBackground();
    // hasInstance is asked because getInstance would create the very object whose absence is being
    // checked.
    EXPECT_FALSE(qfn::AudioEngine::hasInstance()) << "going away makes no audio engine";
    EXPECT_FALSE(engine::Director::shared().isAnimating());
    ASSERT_NE(Sound::_instance, nullptr) << "made if needed";
    EXPECT_TRUE(Sound::_instance->isPaused());
    app.applicationWillEnterForeground();
    // Coming back doesn't create the audio engine either, though it does resume Sound.
    EXPECT_FALSE(qfn::AudioEngine::hasInstance());
    EXPECT_FALSE(Sound::_instance->isPaused());
}

}  // namespace
