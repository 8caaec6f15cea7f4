/*
 * Drives the start-up logo screen through its timed fades, through taps, through a layout without
 * logos and through the sending of a push token. Each test calls start() to run a LogoScene, moves
 * time on by hand with `frames` and then looks at the logo layer, the running scene or what the
 * server received. SetUp installs LaunchEnd as the mini-game's maker, so finding it as the running
 * screen means the curtain transition is over. The notifications, user defaults and HttpClientEx
 * are shared objects that outlive a test, so the fixture resets or redirects them.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/HttpClientEx.h"
#include "core/LogoScene.h"
#include "core/LogoSceneLayer.h"
#include "core/SceneFactory.h"
#include "core/SceneBase.h"
#include "core/TransitionSwitchScene.h"
#include "engine/Director.h"
#include "engine/UserDefaults.h"
#include "lib/Notifications.h"
#include "support/EngineFixture.h"
#include "support/ServerFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"
#include "ui/SystemErrorLayer.h"

namespace {

// Where the launch road goes: the mini-game's screen is installed from above; the tests install
// this one.
class LaunchEnd : public SceneBase {
public:
    static LaunchEnd* create() { return engine::createObject<LaunchEnd>(); }
};

class LogoSceneTest : public support::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::setMaker(SceneFactory::kMiniGame, SceneBase::maker<LaunchEnd>());
        // `paths` is built anew with each fixture object, so tokens stored here go to this test's
        // own writable place; TearDown takes the path away again.
        engine::UserDefaults::shared().setFilePath(paths.writable() + "defaults.plist");
        // Replaces whatever token an earlier test left in the singleton, so that a new logo screen
        // starts with tokenSeen() false.
        qfn::Notifications::getInstance()->onRemoteRegistrationSuccess("");
        HttpClientEx::destroyInstance();
    }
    void TearDown() override {
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        EngineFixture::TearDown();
        engine::UserDefaults::shared().setFilePath("");
    }

    // Makes the scene the running one and returns the screen inside it, which sits under the scene
    // as the child with tag 1. Null means no scene could be made, so tests assert on the result
    // first.
    LogoScene* start() {
        engine::Scene* scene = SceneBase::makeScene<LogoScene>();
        if (!scene) return nullptr;
        engine::Director::shared().runWithScene(scene);
        return static_cast<LogoScene*>(scene->childByTag(1));
    }
    // Looks the scene up afresh on each call, because the transition replaces it while a test is
    // stepping. Callers tell the logo from LaunchEnd by pointer or dynamic_cast.
    static engine::Node* runningScreen() {
        engine::Node* scene = engine::Director::shared().runningScene();
        return scene ? scene->childByTag(1) : nullptr;
    }

    support::TempPaths paths;
};

TEST_F(LogoSceneTest, TwoLogosTakeElevenSecondsThenTheCurtainOpensOnTheBirdScene) {
    LogoScene* logo = start();
    ASSERT_NE(logo, nullptr);
    LogoSceneLayer* layer = logo->logoLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getFadeNode(1), nullptr);
    ASSERT_NE(layer->getFadeNode(2), nullptr);
    EXPECT_EQ(layer->getFadeNode(3), nullptr);
    EXPECT_EQ(layer->getFadeNode(2)->opacity(), 0);
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), logo);

    // One second is still inside the first fade-in, so the opacity lies strictly between the two
    // ends.
    frames.stepSeconds(1.0f);
    EXPECT_GT(layer->getFadeNode(1)->opacity(), 0);
    EXPECT_LT(layer->getFadeNode(1)->opacity(), 255);
    frames.stepSeconds(1.5f);  // 2.5 s: held
    EXPECT_EQ(layer->getFadeNode(1)->opacity(), 255);
    // isFadingOut() already holds while the logo stands at full opacity: the hold counts as part
    // of the fade-out stage.
    EXPECT_TRUE(layer->isFadingOut());
    frames.stepSeconds(4.0f);  // 6.5 s: the second logo starts
    EXPECT_EQ(layer->currentIndex(), 2);
    EXPECT_EQ(layer->getFadeNode(1)->opacity(), 0);

    // 6.5 + 4.4 = 10.9 s and the 0.2 s below makes 11.1 s, so the two steps bracket the end at 11
    // s.
    frames.stepSeconds(4.4f);  // 10.9 s
    EXPECT_FALSE(layer->isFinished());
    EXPECT_EQ(runningScreen(), logo);
    frames.stepSeconds(0.2f);  // 11.1 s
    EXPECT_TRUE(layer->isFinished());
    EXPECT_NE(dynamic_cast<TransitionSwitchScene*>(engine::Director::shared().runningScene()), nullptr);
    ASSERT_TRUE(frames.stepUntil([] { return dynamic_cast<LaunchEnd*>(runningScreen()) != nullptr; }, 60));
}

TEST_F(LogoSceneTest, TouchesSkipAheadLogoByLogo) {
    LogoScene* logo = start();
    ASSERT_NE(logo, nullptr);
    frames.step(2);
    LogoSceneLayer* layer = logo->logoLayer();
    support::TouchInjector input;
    frames.stepSeconds(0.5f);
    // The tap falls about half a second in, during the fade-in, so it completes the logo instead
    // of skipping it.
    input.tap(100, 100);
    EXPECT_EQ(layer->getFadeNode(1)->opacity(), 255) << "a fading-in logo is shown at once";
    EXPECT_TRUE(layer->isFadingOut());
    input.tap(100, 100);
    EXPECT_EQ(layer->currentIndex(), 2);
    EXPECT_EQ(layer->getFadeNode(1)->opacity(), 0);
    EXPECT_EQ(layer->getFadeNode(2)->opacity(), 255) << "the next logo is shown at once and held";
    EXPECT_TRUE(layer->isFadingOut());
    // One second is less than the 1.5 s hold, so the next tap meets a last logo that is still held
    // and ends the layer.
    frames.stepSeconds(1.0f);
    EXPECT_EQ(layer->getFadeNode(2)->opacity(), 255) << "held 1.5 s";
    input.tap(100, 100);
    EXPECT_TRUE(layer->isFinished());
    ASSERT_TRUE(frames.stepUntil([] { return dynamic_cast<LaunchEnd*>(runningScreen()) != nullptr; }, 60));
}

TEST_F(LogoSceneTest, ALayoutWithoutLogosSwitchesOnTheFirstFrame) {
    paths.writeFile("writable/csb/basic/LogoScene.csb",
                    R"({"version": 1, "root": {"type": "Node", "name": "Root", "size": [1136, 640]}})");
    LogoScene* logo = start();
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->logoLayer(), nullptr);
    // With no fade nodes the layer is finished before any frame has run, yet the scene switch
    // waits for the first step.
    EXPECT_TRUE(logo->logoLayer()->isFinished());
    frames.step();
    EXPECT_NE(dynamic_cast<TransitionSwitchScene*>(engine::Director::shared().runningScene()), nullptr);
}

TEST_F(LogoSceneTest, ANewTokenIsRegisteredOnceAndStored) {
    LogoScene* logo = start();
    ASSERT_NE(logo, nullptr);
    frames.step(3);
    EXPECT_FALSE(logo->tokenSeen());
    qfn::Notifications::getInstance()->onRemoteRegistrationSuccess("token-a");
    frames.step();
    EXPECT_TRUE(logo->tokenSeen());
    // The token is stored only after the server's answer, so the reply has to be handled before
    // the defaults are read.
    ASSERT_TRUE(coretest::nextReply());
    auto received = server->received(LogoScene::kPushPath);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0].data.find("\"push_id\":\"token-a\""), std::string::npos) << received[0].data;
    EXPECT_EQ(engine::UserDefaults::shared().stringFor(LogoScene::kDeviceTokenKey()), "token-a");
    frames.step(5);
    EXPECT_EQ(server->received(LogoScene::kPushPath).size(), 1u) << "at most once per logo screen";
}

TEST_F(LogoSceneTest, TheStoredTokenIsNotSentAgain) {
    engine::UserDefaults::shared().setString(LogoScene::kDeviceTokenKey(), "token-b");
    qfn::Notifications::getInstance()->onRemoteRegistrationSuccess("token-b");
    LogoScene* logo = start();
    ASSERT_NE(logo, nullptr);
    frames.step(3);
    // The token counts as seen although nothing is sent, because it equals the stored one.
    EXPECT_TRUE(logo->tokenSeen());
    EXPECT_EQ(HttpClientEx::getInstance()->getRequestState(), HttpClientEx::kStateIdle);
    EXPECT_EQ(server->received(LogoScene::kPushPath).size(), 0u);
}

TEST_F(LogoSceneTest, ARefusedOrAnsweredWithoutUpdatedTokenIsNotStored) {
    for (const char* script : {R"([{"result": {"updated": false}}])", R"([{"result": {}}])"}) {
        // Each pass starts over with no scene, no stored token and no client, so the first reply
        // cannot influence the second. One script says false outright, the other lacks the key.
        engine::Director::reset();
        engine::UserDefaults::shared().remove(LogoScene::kDeviceTokenKey());
        HttpClientEx::destroyInstance();
        ASSERT_TRUE(server->script(LogoScene::kPushPath, script));
        qfn::Notifications::getInstance()->onRemoteRegistrationSuccess("token-c");
        LogoScene* logo = start();
        ASSERT_NE(logo, nullptr);
        frames.step();
        ASSERT_TRUE(coretest::nextReply()) << script;
        EXPECT_EQ(engine::UserDefaults::shared().stringFor(LogoScene::kDeviceTokenKey()), "") << script;
        EXPECT_EQ(HttpClientEx::getInstance()->getRequestState(), HttpClientEx::kStateIdle) << script;
    }
}

}  // namespace
