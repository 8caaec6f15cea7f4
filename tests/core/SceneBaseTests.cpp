#include <gtest/gtest.h>

#include "core/MarginBand.h"
#include "core/SceneBase.h"
#include "core/SwitchCurtain.h"
#include "core/SwitchScene.h"
#include "core/TransitionSwitchScene.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "lib/EventListenerEscapeKey.h"
#include "support/EngineFixture.h"
#include "support/TouchInjector.h"
#include "ui/SystemErrorLayer.h"

namespace {

// A screen that counts what happens to it.
class CountingScreen : public SceneBase {
public:
    static int constructed;
    static CountingScreen* create() { return engine::createObject<CountingScreen>(); }
    CountingScreen() { ++constructed; }
    void onEnterTransitionDidFinishFirst() override { ++firstFinished; }
    int firstFinished = 0;
};
int CountingScreen::constructed = 0;

// A screen that loads in three steps, one a frame.
class ThreeStateScreen : public SceneBase {
public:
    static ThreeStateScreen* create() { return engine::createObject<ThreeStateScreen>(); }
    bool init() override {
        if (!SceneBase::init()) return false;
        setSceneLoadState(&ThreeStateScreen::stateOne);
        return true;
    }
    bool stateOne() {
        calls.push_back(1);
        setSceneLoadState(&ThreeStateScreen::stateTwo);
        return false;
    }
    bool stateTwo() {
        calls.push_back(2);
        setSceneLoadState(&ThreeStateScreen::stateThree);
        return false;
    }
    bool stateThree() {
        calls.push_back(3);
        return true;
    }
    std::vector<int> calls;
};

class SceneBaseTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneBase::_sceneReplaceScene = true;
        CountingScreen::constructed = 0;
    }
    void TearDown() override {
        SystemErrorLayer::destroyInstance();
        EngineFixture::TearDown();
    }

    // Runs a counting screen as the first scene and lets it enter.
    CountingScreen* start() {
        engine::Scene* scene = SceneBase::makeScene<CountingScreen>();
        engine::Director::shared().runWithScene(scene);
        frames.step();
        return static_cast<CountingScreen*>(scene->childByTag(1));
    }
    static engine::Node* running() { return engine::Director::shared().runningScene(); }
    static SceneBase* runningScreen() {
        engine::Node* scene = running();
        return scene ? dynamic_cast<SceneBase*>(scene->childByTag(1)) : nullptr;
    }
};

TEST_F(SceneBaseTest, TwoReplaceRequestsInOneFrameChangeTheScreenOnce) {
    CountingScreen* first = start();
    EXPECT_TRUE(SceneBase::_sceneReplaceScene) << "entering opens the guard";
    engine::Scene* a = SceneBase::makeScene<CountingScreen>();
    engine::Scene* b = SceneBase::makeScene<CountingScreen>();
    first->replaceScene(a, kTransitionAnimationCurtain);
    EXPECT_FALSE(SceneBase::_sceneReplaceScene);
    first->replaceScene(b, kTransitionAnimationCurtain);
    frames.step();
    auto* transition = dynamic_cast<TransitionSwitchScene*>(running());
    ASSERT_NE(transition, nullptr);
    ASSERT_TRUE(frames.stepUntil([&] { return running() == a; }, 60));
    EXPECT_NE(running(), b);
}

TEST_F(SceneBaseTest, TheTemplateFormBuildsNothingWithTheGuardClosed) {
    CountingScreen* first = start();
    ASSERT_EQ(CountingScreen::constructed, 1);
    SceneBase::_sceneReplaceScene = false;
    first->replaceScene<CountingScreen>(kTransitionAnimationLoading);
    first->replaceRootScene<CountingScreen>(kTransitionAnimationLoading);
    EXPECT_EQ(CountingScreen::constructed, 1);
    frames.step();
    EXPECT_EQ(runningScreen(), first);

    SceneBase::_sceneReplaceScene = true;
    first->replaceScene<CountingScreen>(kTransitionAnimationLoading);
    EXPECT_EQ(CountingScreen::constructed, 2);
}

TEST_F(SceneBaseTest, ReplaceRootWithAClosedGuardLeavesTheStackAlone) {
    CountingScreen* first = start();
    first->pushScene(SceneBase::makeScene<CountingScreen>());
    frames.stepSeconds(0.6f);
    ASSERT_EQ(engine::Director::shared().sceneCount(), 2u);
    SceneBase* top = runningScreen();
    ASSERT_NE(top, first);
    SceneBase::_sceneReplaceScene = false;
    top->replaceRootScene(SceneBase::makeScene<CountingScreen>(), kTransitionAnimationCurtain);
    frames.step();
    EXPECT_EQ(engine::Director::shared().sceneCount(), 2u);
    EXPECT_EQ(runningScreen(), top);
}

TEST_F(SceneBaseTest, AThreeStateDestinationLeavesTheSwitchOnTheThirdFrame) {
    CountingScreen* first = start();
    engine::Scene* destination = SceneBase::makeScene<ThreeStateScreen>();
    auto* screen = static_cast<ThreeStateScreen*>(destination->childByTag(1));
    first->replaceScene(destination, kTransitionAnimationLoading);
    // The passage into the switch: 0.4 s.
    ASSERT_TRUE(frames.stepUntil([] { return running() && dynamic_cast<SwitchScene*>(running()->childByTag(1)) != nullptr; }, 30));
    SwitchScene* switchLayer = SwitchScene::_sceneInstance;
    ASSERT_NE(switchLayer, nullptr);
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), switchLayer) << "errors appear over the switch";
    EXPECT_TRUE(screen->calls.empty()) << "nothing is loaded before the switch is on screen";
    frames.step();
    EXPECT_EQ(screen->calls, std::vector<int>{1});
    frames.step();
    EXPECT_EQ(screen->calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(dynamic_cast<TransitionSwitchScene*>(running()), nullptr);
    frames.step();
    EXPECT_EQ(screen->calls, (std::vector<int>{1, 2, 3}));
    auto* out = dynamic_cast<TransitionSwitchScene*>(running());
    ASSERT_NE(out, nullptr) << "the passage out starts on the third frame";
    EXPECT_TRUE(out->incomingIsDestination());
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), screen);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(running(), destination);
    EXPECT_EQ(screen->calls.size(), 3u) << "the load states ran once each";
}

TEST_F(SceneBaseTest, TheCurtainClosesThenOpensWithTheSameNode) {
    CountingScreen* first = start();
    engine::Scene* destination = SceneBase::makeScene<CountingScreen>();
    first->replaceScene(destination, kTransitionAnimationCurtain);
    frames.step();
    SwitchScene* switchLayer = SwitchScene::_sceneInstance;
    ASSERT_NE(switchLayer, nullptr);
    // Held here: the curtain goes with the switch once the destination is on stage.
    engine::Handle<SwitchCurtain> curtain(switchLayer->getLWFNode());
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->kind(), SwitchCurtain::Kind::Curtain);
    EXPECT_EQ(curtain->currentLabel(), "start");
    EXPECT_EQ(curtain->parent(), running()) << "the curtain plays on the passage";
    ASSERT_TRUE(frames.stepUntil([&] { return running() == destination; }, 60));
    EXPECT_EQ(curtain->currentLabel(), "end");
    EXPECT_EQ(curtain->refCount(), 1) << "nobody else holds it";
}

TEST_F(SceneBaseTest, PushAndPopFadeAndReenterWithoutTheFirstHookAgain) {
    CountingScreen* first = start();
    EXPECT_EQ(first->firstFinished, 1);
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), first);
    engine::Scene* pushed = SceneBase::makeScene<CountingScreen>();
    first->pushScene(pushed);
    frames.step();
    EXPECT_NE(dynamic_cast<engine::FadeTransition*>(running()), nullptr);
    frames.stepSeconds(0.5f);
    ASSERT_EQ(running(), pushed);
    auto* top = static_cast<CountingScreen*>(pushed->childByTag(1));
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), top);

    top->popScene();
    frames.stepSeconds(0.5f);
    EXPECT_EQ(runningScreen(), first);
    EXPECT_EQ(engine::Director::shared().sceneCount(), 1u);
    EXPECT_EQ(first->firstFinished, 1);
    EXPECT_TRUE(SceneBase::_sceneReplaceScene);
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), first) << "the error layer follows the screen back";
}

TEST_F(SceneBaseTest, TheBackKeyIsLetThroughOncePerHalfSecond) {
    CountingScreen* screen = start();
    int backs = 0;
    screen->_escapeKeyCallback = [&] { ++backs; };
    support::TouchInjector input;
    input.back();
    EXPECT_EQ(backs, 0) << "too soon after entering";
    frames.step(16);
    input.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(backs, 0) << "a press alone does nothing";
    input.releaseKey(engine::KeyCode::Back);
    EXPECT_EQ(backs, 1);
    input.back();
    EXPECT_EQ(backs, 1);
    frames.step(8);
    input.back();
    EXPECT_EQ(backs, 1);
    frames.step(8);
    input.back();
    EXPECT_EQ(backs, 2);
}

TEST_F(SceneBaseTest, AnEscapeListenerWithoutAnIntervalTakesEveryRelease) {
    auto* listener = qfn::EventListenerEscapeKey::create();
    int calls = 0;
    listener->setCallback([&](engine::Event*) { ++calls; });
    engine::Director::shared().eventDispatcher().addFixedListener(listener, 1);
    support::TouchInjector input;
    input.back();
    input.back();
    input.releaseKey(engine::KeyCode::Enter);
    EXPECT_EQ(calls, 2);
    qfn::EventListenerEscapeKey* copy = listener->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->checkAvailable());
    EXPECT_LT(copy->eventInterval(), 0);
}

TEST_F(SceneBaseTest, TheDesignAreaSitsCentredOnTallAndWideScreens) {
    struct Case {
        float frameWidth, frameHeight, visibleHeight;
    };
    for (const Case& c : {Case{1024, 768, 426}, Case{1136, 640, 320}}) {
        engine::Director::reset();
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(c.frameWidth, c.frameHeight);
        director.setDesignResolution(568, 320, engine::ResolutionPolicy::FixedWidth);
        EXPECT_NEAR(director.visibleSize().width, 568, 0.01);
        EXPECT_NEAR(director.visibleSize().height, c.visibleHeight, 0.01) << c.frameWidth << "x" << c.frameHeight;
        CountingScreen* screen = CountingScreen::create();
        ASSERT_NE(screen, nullptr);
        engine::Vec2 centre = screen->getCenterPosition();
        EXPECT_FLOAT_EQ(centre.x, 284);
        EXPECT_FLOAT_EQ(centre.y, c.visibleHeight - 160);
        // Placed by its centre: the design area's origin sits the band's height up on a 4:3 screen.
        engine::Vec2 origin = screen->toWorldSpace({0, 0});
        EXPECT_NEAR(origin.x, 0, 0.01);
        EXPECT_NEAR(origin.y, c.visibleHeight * 0.5f - 160, 0.01);
        EXPECT_EQ(screen->marginBand()->showType(), MarginBand::kShowTypeFrame);
        EXPECT_EQ(screen->marginBand()->localZ(), 10);
    }
}

TEST_F(SceneBaseTest, MarginBandsOfEachType) {
    MarginBand* band = MarginBand::create(MarginBand::kShowTypeFrame);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->childCount(), 2u);
    EXPECT_FLOAT_EQ(band->childByName("band_top")->position().y, 373);
    EXPECT_FLOAT_EQ(band->childByName("band_bottom")->position().y, -53);
    band->setShowType(MarginBand::kShowTypeBlank);
    ASSERT_EQ(band->childCount(), 2u);
    EXPECT_FLOAT_EQ(band->childByName("band_top")->position().y, 320);
    EXPECT_FLOAT_EQ(band->childByName("band_top")->contentSize().height, 53);
    band->setShowType(MarginBand::kShowTypeNone);
    EXPECT_EQ(band->childCount(), 0u);
}

}  // namespace
