/*
 * Changes screens through a real director, one frame at a time, and checks which scene runs, which
 * layer takes the errors and where the curtain or loading movie sits. A screen is the child with
 * tag 1 of its scene, so a test builds a scene with makeScene, asks a running screen for the
 * change and steps frames until the passage is over. The static guard _sceneReplaceScene decides
 * whether a replacement is accepted: a request closes it and an entering screen opens it again.
 * Other tests here cover the choice of curtain, the back key, the centred design area and the
 * margin bands.
 */
#include <gtest/gtest.h>

#include "core/MarginBand.h"
#include "core/SceneBase.h"
#include "core/SwitchScene.h"
#include "core/TransitionSwitchScene.h"
#include "engine/Director.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "lib/EventListenerEscapeKey.h"
#include "support/EngineFixture.h"
#include "support/TouchInjector.h"
#include "ui/LWFNodeEx.h"
#include "ui/SystemErrorLayer.h"

namespace {

// A screen that counts what happens to it.
class CountingScreen : public SceneBase {
public:
    // Static, so that screens built inside the template form of replaceScene, which hands the test
    // no pointer, are counted too.
    static int constructed;
    static CountingScreen* create() { return engine::createObject<CountingScreen>(); }
    CountingScreen() { ++constructed; }
    // Counted to tell a first entry from a return: a screen uncovered by a pop must not get this
    // call again.
    void onEnterTransitionDidFinishFirst() override { ++firstFinished; }
    int firstFinished = 0;
};
int CountingScreen::constructed = 0;

// A screen that loads in three steps, one a frame.
class ThreeStateScreen : public SceneBase {
public:
    static ThreeStateScreen* create() { return engine::createObject<ThreeStateScreen>(); }
    // Only names the first state. No state runs during init, so calls is still empty when the
    // scene is handed to replaceScene.
    bool init() override {
        if (!SceneBase::init()) return false;
        setSceneLoadState(&ThreeStateScreen::stateOne);
        return true;
    }
    // A state that answers false asks to be called again on a later frame. It sets its successor
    // before returning, so that call lands in stateTwo instead of repeating this one.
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
    // Answering true ends the loading; no further state is set, and the switch may now be left.
    bool stateThree() {
        calls.push_back(3);
        return true;
    }
    // Holds both order and repeats: {1, 2, 3} means that each state ran once and in turn, while a
    // state run twice would show as a fourth entry.
    std::vector<int> calls;
};

class SceneBaseTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The guard is static and outlives a test. One that ends with it closed would otherwise
        // make the next test's replacements be ignored.
        SceneBase::_sceneReplaceScene = true;
        CountingScreen::constructed = 0;
    }
    void TearDown() override {
        // The error layer refers to the last screen it followed, so the singleton is dropped
        // before the engine is torn down and the next test doesn't inherit it.
        SystemErrorLayer::destroyInstance();
        EngineFixture::TearDown();
    }

    // Runs a counting screen as the first scene and lets it enter.
    CountingScreen* start() {
        // makeScene puts the screen into the scene as the child with tag 1, which is what the cast
        // below relies on.
        engine::Scene* scene = SceneBase::makeScene<CountingScreen>();
        engine::Director::shared().runWithScene(scene);
        // The scene enters during this frame. That opens the guard and runs the first-finish hook,
        // so callers get a screen that can be replaced straight away.
        frames.step();
        return static_cast<CountingScreen*>(scene->childByTag(1));
    }
    static engine::Node* running() { return engine::Director::shared().runningScene(); }
    // Null when no scene runs, and also when the scene has no SceneBase under tag 1, so a
    // comparison with an expected screen fails instead of crashing.
    static SceneBase* runningScreen() {
        engine::Node* scene = running();
        return scene ? dynamic_cast<SceneBase*>(scene->childByTag(1)) : nullptr;
    }
};

// The first accepted request closes the guard at once, before any frame has run. The second
// request of the same frame then finds it closed and b is dropped, although it was already built.
TEST_F(SceneBaseTest, TwoReplaceRequestsInOneFrameChangeTheScreenOnce) {
    CountingScreen* first = start();
    EXPECT_TRUE(SceneBase::_sceneReplaceScene) << "entering opens the guard";
    engine::Scene* a = SceneBase::makeScene<CountingScreen>();
    engine::Scene* b = SceneBase::makeScene<CountingScreen>();
    first->replaceScene(a, kTransitionAnimationCurtain);
    EXPECT_FALSE(SceneBase::_sceneReplaceScene);
    first->replaceScene(b, kTransitionAnimationCurtain);
    frames.step();
    // After one frame neither a nor b is running yet: the passage is itself a scene and takes the
    // director's place for them.
    auto* transition = dynamic_cast<TransitionSwitchScene*>(running());
    ASSERT_NE(transition, nullptr);
    ASSERT_TRUE(frames.stepUntil([&] { return running() == a; }, 60));
    EXPECT_NE(running(), b);
}

// The template form asks the guard before it constructs the screen. The counter stays at 1 after
// two refused calls, so a refused request costs no screen and none of its side effects.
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
    // The same call with the guard open builds its screen immediately: the count goes from 1 to 2
    // without a frame being stepped.
    first->replaceScene<CountingScreen>(kTransitionAnimationLoading);
    EXPECT_EQ(CountingScreen::constructed, 2);
}

// Replacing the root gives up the scenes stacked on it, so the guard has to be asked before the
// stack is touched. In the wrong order a refused request would still lose the pushed screen.
TEST_F(SceneBaseTest, ReplaceRootWithAClosedGuardLeavesTheStackAlone) {
    CountingScreen* first = start();
    first->pushScene(SceneBase::makeScene<CountingScreen>());
    // Long enough for the fade of the push to end, so that the pushed screen is the running one
    // and the stack holds two scenes before the guard is closed by hand.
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

// Pins the pace of loading: one state a frame, beginning after the switch is on screen. States one
// and two answer false and keep the switch there; state three answers true, and the passage out
// starts within that same frame.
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
    // Stepped one frame at a time from here on, because a longer step would hide two states run in
    // one frame.
    frames.step();
    EXPECT_EQ(screen->calls, std::vector<int>{1});
    frames.step();
    EXPECT_EQ(screen->calls, (std::vector<int>{1, 2}));
    // The second state has run but answered false, so no passage may be running yet.
    EXPECT_EQ(dynamic_cast<TransitionSwitchScene*>(running()), nullptr);
    frames.step();
    EXPECT_EQ(screen->calls, (std::vector<int>{1, 2, 3}));
    auto* out = dynamic_cast<TransitionSwitchScene*>(running());
    ASSERT_NE(out, nullptr) << "the passage out starts on the third frame";
    EXPECT_TRUE(out->incomingIsDestination());
    // The error layer moves to the destination as the passage out begins, not when it ends, so an
    // error raised during the passage already belongs to the incoming screen.
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), screen);
    // Outlasts the passage out. The size check after it would catch a destination whose states
    // were driven again once it had entered.
    frames.stepSeconds(0.5f);
    EXPECT_EQ(running(), destination);
    EXPECT_EQ(screen->calls.size(), 3u) << "the load states ran once each";
}

// One curtain movie closes on the passage in, stays closed through the switch and opens on the
// passage out; the panels cover the whole window when closed.
TEST_F(SceneBaseTest, TheCurtainClosesThenOpensWithTheSameNode) {
    CountingScreen* first = start();
    engine::Scene* destination = SceneBase::makeScene<CountingScreen>();
    first->replaceScene(destination, kTransitionAnimationCurtain);
    frames.step();
    SwitchScene* switchLayer = SwitchScene::_sceneInstance;
    ASSERT_NE(switchLayer, nullptr);
    // Held here: the curtain goes with the switch once the destination is on stage.
    engine::Handle<LWFNodeEx> curtain(switchLayer->getLWFNode());
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->filePath(), "flash/lwf/curtain/curtain.lwf");
    EXPECT_EQ(curtain->getCurrentLabel(LWFNodeEx::kRoot), "start");
    EXPECT_EQ(curtain->parent(), running()) << "the curtain plays on the passage";
    // Borrowed from the curtain node. The handle above keeps that node alive after the switch has
    // gone, which lets the panels still be read at the end of the test.
    lwf::Player* movie = curtain->player();
    ASSERT_TRUE(frames.stepUntil([&] { return dynamic_cast<SwitchScene*>(running()->childByTag(1)) != nullptr; }, 30));
    // The same node has moved from the passage to the switch. A second movie created here would
    // start from its first frame and the curtain would visibly jump.
    EXPECT_EQ(curtain->parent(), switchLayer) << "and on the switch";
    EXPECT_FALSE(movie->rootMovie()->isPlaying()) << "held closed";
    lwf::Movie* left = movie->findMovie("_root.left");
    lwf::Movie* right = movie->findMovie("_root.right");
    ASSERT_TRUE(left && right);
    // Closed, the left panel sits at 0 and the right one at half the stage width. Opening moves
    // the left panel by half a stage to the negative side, as checked at the end.
    EXPECT_FLOAT_EQ(left->x(), 0);
    EXPECT_FLOAT_EQ(right->x(), movie->stageWidth() / 2);
    // Fitted to the window's height and centred: the closed stage covers the 568 x 320 window.
    engine::Rect box = curtain->getBoundingBox();
    EXPECT_LE(box.origin.x, 0.01f);
    EXPECT_GE(box.origin.x + box.size.width, 567.99f);
    EXPECT_NEAR(box.size.height, engine::Director::shared().visibleSize().height, 0.01f);

    ASSERT_TRUE(frames.stepUntil([&] { return running() == destination; }, 60));
    EXPECT_EQ(curtain->getCurrentLabel(LWFNodeEx::kRoot), "end");
    EXPECT_FLOAT_EQ(left->x(), -movie->stageWidth() / 2) << "open again";
    // The one reference left is the handle of this test; a passage or a switch that kept the
    // curtain would show as a higher count.
    EXPECT_EQ(curtain->refCount(), 1) << "nobody else holds it";
}

// The limit is the design ratio 568:320, or 1.775, and lies on the normal side: 568 x 319.5 (about
// 1.778) takes the wide movie, 568 x 320 does not. The file with "ipad" in its name is the one for
// the wide windows, not for 4:3. curtainFile needs nothing but the size, hence a plain TEST
// without the engine fixture.
TEST(SwitchSceneFile, TheWideCurtainServesWindowsWiderThanTheDesignArea) {
    struct Case {
        engine::Size window;
        bool wide;
    };
    // The width is the same in each case, so the height alone decides; the first and third cases
    // stand half a point apart on the two sides of the limit.
    const Case cases[] = {
        {{568, 319.5f}, true},   // 16:9
        {{568, 262.15f}, true},  // 19.5:9
        {{568, 320}, false},     // 1136 x 640 pixels
        {{568, 426}, false},     // 4:3
        {{568, 378.67f}, false}, // 3:2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SwitchScene::curtainFile(c.window),
                  c.wide ? "flash/lwf/curtain/curtain_ipad.lwf" : "flash/lwf/curtain/curtain.lwf")
            << c.window.width << " x " << c.window.height;
    }
}

// The loading movie starts at a drawn frame of its loop, its bird waits or (one draw in 26) hops,
// and it fades in over black, runs through the switch and fades out onto the destination.
TEST_F(SceneBaseTest, TheLoadingAnimationStartsAtADrawnFrameAndFades) {
    CountingScreen* first = start();
    auto& random = engine::RandomSource::shared();
    // Scripts the two draws in the order the switch makes them: the start frame, 40 out of 1 to
    // 160, then the bird, 0 out of 0 to 25, where 0 is the hop. Swapping the draws in the switch
    // would break both checks below.
    random.script({engine::RandomSource::outputFor(40, 1, 160), engine::RandomSource::outputFor(0, 0, 25)});
    engine::Scene* destination = SceneBase::makeScene<ThreeStateScreen>();
    first->replaceScene(destination, kTransitionAnimationLoading);
    // Read without stepping a frame: the switch and its movie exist as soon as replaceScene has
    // returned.
    SwitchScene* switchLayer = SwitchScene::_sceneInstance;
    ASSERT_NE(switchLayer, nullptr);
    engine::Handle<LWFNodeEx> loading(switchLayer->getLWFNode());
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->filePath(), "flash/lwf/loading/loading.lwf");
    EXPECT_FLOAT_EQ(loading->scaleX(), 0.5f);
    frames.step();
    lwf::Player* movie = loading->player();
    EXPECT_EQ(movie->rootMovie()->currentFrame(), 40);
    EXPECT_EQ(loading->getCurrentLabel("chara"), "jump");
    EXPECT_LT(loading->opacity(), 255) << "fading in";
    ASSERT_TRUE(frames.stepUntil([&] { return running() == destination; }, 60));
    // The movie has left the stage, but the handle keeps it readable, so its last opacity can be
    // checked.
    EXPECT_EQ(loading->opacity(), 0) << "faded out";
    // Nothing on stage advances the movie any more, so it is ticked by hand until the hop has run
    // out and the label falls back.
    for (int i = 0; i < 30; ++i) movie->tick();
    EXPECT_EQ(loading->getCurrentLabel("chara"), "wait") << "back to waiting after the hop";

    // Without a script the bird waits (25 draws in 26).
    random.script({engine::RandomSource::outputFor(1, 1, 160), engine::RandomSource::outputFor(7, 0, 25)});
    static_cast<SceneBase*>(destination->childByTag(1))->replaceScene(SceneBase::makeScene<CountingScreen>(),
                                                                      kTransitionAnimationLoading);
    frames.step();
    // Fetched from the current switch, since the movie held above belongs to the first change.
    EXPECT_EQ(SwitchScene::_sceneInstance->getLWFNode()->getCurrentLabel("chara"), "wait");
}

// A push keeps the covered screen alive and a pop returns to that same object. The hook count
// therefore stays at 1, while the guard and the error layer are set again on each return.
TEST_F(SceneBaseTest, PushAndPopFadeAndReenterWithoutTheFirstHookAgain) {
    CountingScreen* first = start();
    EXPECT_EQ(first->firstFinished, 1);
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), first);
    engine::Scene* pushed = SceneBase::makeScene<CountingScreen>();
    first->pushScene(pushed);
    frames.step();
    // A push goes through a plain fade; the curtain, the loading movie and the switch belong to
    // replacements.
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

// The wait runs from entering the screen or from the last release let through. A refused release
// does not restart it: after the accepted one, a release at 8 frames is refused and the one at 16
// passes, though only 8 frames lie between those two.
TEST_F(SceneBaseTest, TheBackKeyIsLetThroughOncePerHalfSecond) {
    CountingScreen* screen = start();
    int backs = 0;
    screen->_escapeKeyCallback = [&] { ++backs; };
    support::TouchInjector input;
    input.back();
    // back() is a press and a release together, so this one is refused for its time and not for a
    // missing release.
    EXPECT_EQ(backs, 0) << "too soon after entering";
    frames.step(16);
    // Pressed and released separately to show that the callback hangs on the release.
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

// An interval below zero turns the waiting off: two back keys without a frame between them give
// two calls. The Enter key is not the listener's key and adds none.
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
    // The copy must carry the interval over; one that fell back to a waiting interval would
    // swallow keys.
    qfn::EventListenerEscapeKey* copy = listener->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->checkAvailable());
    EXPECT_LT(copy->eventInterval(), 0);
}

// With a fixed width of 568 the visible height follows the frame: 568 * 768 / 1024 = 426, and 568
// * 640 / 1136 = 320. The design area stays 320 high and is centred in what is visible.
TEST_F(SceneBaseTest, TheDesignAreaSitsCentredOnTallAndWideScreens) {
    struct Case {
        float frameWidth, frameHeight, visibleHeight;
    };
    for (const Case& c : {Case{1024, 768, 426}, Case{1136, 640, 320}}) {
        // Each case needs a director of its own, with the frame size and the resolution set before
        // the screen is created, because the screen takes its place from the visible size.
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
        // On the tall screen 426 - 160 = 266; on the wide one 320 - 160 = 160, the middle of the
        // window.
        EXPECT_FLOAT_EQ(centre.y, c.visibleHeight - 160);
        // Placed by its centre: the design area's origin sits the band's height up on a 4:3 screen.
        engine::Vec2 origin = screen->toWorldSpace({0, 0});
        EXPECT_NEAR(origin.x, 0, 0.01);
        // Half the spare height: 213 - 160 = 53 on the tall screen and 0 on the wide one.
        EXPECT_NEAR(origin.y, c.visibleHeight * 0.5f - 160, 0.01);
        EXPECT_EQ(screen->marginBand()->showType(), MarginBand::kShowTypeFrame);
        EXPECT_EQ(screen->marginBand()->localZ(), 10);
    }
}

// The 53 points are the spare height above and below the design area on a 4:3 screen, (426 - 320)
// / 2. Frame bands are placed at 320 + 53 = 373 and at -53, the blank top band at 320 with a
// height of 53.
TEST_F(SceneBaseTest, MarginBandsOfEachType) {
    MarginBand* band = MarginBand::create(MarginBand::kShowTypeFrame);
    ASSERT_NE(band, nullptr);
    ASSERT_EQ(band->childCount(), 2u);
    EXPECT_FLOAT_EQ(band->childByName("band_top")->position().y, 373);
    EXPECT_FLOAT_EQ(band->childByName("band_bottom")->position().y, -53);
    // A new type replaces the old bands; if it only added to them, there would be four children
    // here.
    band->setShowType(MarginBand::kShowTypeBlank);
    ASSERT_EQ(band->childCount(), 2u);
    EXPECT_FLOAT_EQ(band->childByName("band_top")->position().y, 320);
    EXPECT_FLOAT_EQ(band->childByName("band_top")->contentSize().height, 53);
    band->setShowType(MarginBand::kShowTypeNone);
    EXPECT_EQ(band->childCount(), 0u);
}

}  // namespace
