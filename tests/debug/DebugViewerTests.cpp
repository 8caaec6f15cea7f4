/*
 * Exercises three debug viewers through their menus, boxes and touches: the LWF viewer, the effect
 * preview and the real-time socket screen. Each suite adds to the shared fixture what its viewer
 * needs, such as a running effect engine or a stepping helper that also drains the main-thread
 * queue. Results are read back from the viewer's own nodes and from the local server's records.
 * Some checks run straight after a tap and others after stepped frames, and that timing is part of
 * what they test.
 */
#include <algorithm>
#include <cstdio>
#include <set>

#include "DebugTestSupport.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/MatchStartLWF.h"
#include "core/BishamonVfx.h"
#include "core/BishamonVfxEngine.h"
#include "core/LogoScene.h"
#include "debug/BishamonTestScene.h"
#include "debug/SocketIOTestScene.h"
#include "debug/TestLWFConfirmScene.h"
#include "engine/FileSystem.h"
#include "engine/RandomSource.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "lwf/Movie.h"
#include "ui/CharaView.h"
#include "ui/TableViewEx.h"

namespace {

using debugtest::DebugScreenTest;

class TestLWFConfirmTest : public DebugScreenTest {};

TEST_F(TestLWFConfirmTest, TheWaveCounterShowsTheDigitsItIsGivenNineOfSeven) {
    TestLWFConfirmScene* viewer = open<TestLWFConfirmScene>(TestLWFConfirmScene::kScreenName);
    ASSERT_NE(viewer, nullptr);
    // Later tests find these items by tag rather than by position, so this count is where an added
    // or removed button shows up.
    EXPECT_EQ(menuItems(viewer).size(), 8u);
    shoot("test-lwf");
    BattleCountLWF* count = viewer->getBattleCount();
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(count->isVisible()) << "hidden until started";
    tapItem(itemByTag(viewer, TestLWFConfirmScene::kTagBattleCount));
    EXPECT_TRUE(count->isVisible());
    std::vector<int> places;
    // A digit d sits on frame d + 1 and a blank on frame 11. In the order of these names, 9 of 7
    // therefore reads 11 for the blank, 10 for the 9, 8 for the 7 and 11 for the blank after it.
    for (const char* place : {"number_current_ten", "number_current_one", "number_total_ten", "number_total_one"}) {
        places.push_back(count->searchMovie(place)->currentFrame());
    }
    // Blank tens, then 9; the one-digit total takes the tens place: " 9/7 ".
    EXPECT_EQ(places, (std::vector<int>{11, 10, 8, 11}));
    frames.step(10);
    shoot("test-lwf-battle-count");
}

TEST_F(TestLWFConfirmTest, TheAttackButtonsDrawTheirVariantFromTheEngineStream) {
    TestLWFConfirmScene* viewer = open<TestLWFConfirmScene>(TestLWFConfirmScene::kScreenName);
    ASSERT_NE(viewer, nullptr);
    CharaView* chara = viewer->getCharaView();
    ASSERT_NE(chara, nullptr);
    // Pairs each button's tag with the equipment kind its motion label is looked up by. The kinds
    // do not follow the button numbers: the first LR button uses kind 2 and the second kind 1.
    const std::pair<int, int> buttons[] = {{TestLWFConfirmScene::kTagBareHandMotion, 0},
                                           {TestLWFConfirmScene::kTagLrMotion1, 2},
                                           {TestLWFConfirmScene::kTagLrMotion2, 1},
                                           {TestLWFConfirmScene::kTagLrMotion3, 3}};
    for (int variant : {1, 2, 3}) {
        for (const auto& [tag, kind] : buttons) {
            SCOPED_TRACE(std::to_string(tag) + " variant " + std::to_string(variant));
            // outputFor gives the raw engine output that a draw from 1 to 3 turns into this
            // variant. It has to be scripted before the tap, since the tap makes the draw.
            engine::RandomSource::shared().script({engine::RandomSource::outputFor(variant, 1, 3)});
            tapItem(itemByTag(viewer, tag));
            EXPECT_EQ(engine::RandomSource::shared().scriptedRemaining(), 0u) << "one draw of the engine stream";
            // The label is compared after a stepped frame, while the draw itself is checked before
            // it.
            frames.step();
            EXPECT_EQ(chara->getCurrentLabel(chara->getCurrentInstance()),
                      CharaView::getAttackMotionLabelByEquipmentKind(kind, variant, chara->getGender(), chara->getIsLR()));
        }
    }
}

TEST_F(TestLWFConfirmTest, TheEsotericTriggerStartsTheCutInAtOnce) {
    TestLWFConfirmScene* viewer = open<TestLWFConfirmScene>(TestLWFConfirmScene::kScreenName);
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->getCutIn(), nullptr);
    // No frame is stepped between the tap and the check, so the cut-in has to become visible
    // inside the tap's own handling. The match start below is held to the same.
    tapItem(itemByTag(viewer, TestLWFConfirmScene::kTagEsoteric));
    EXPECT_TRUE(viewer->getCutIn()->isVisible());
    tapItem(itemByTag(viewer, TestLWFConfirmScene::kTagMatchStart));
    EXPECT_TRUE(viewer->getMatchStart()->isVisible());
}

class BishamonTestSceneTest : public DebugScreenTest {
protected:
    void SetUp() override {
        DebugScreenTest::SetUp();
        // This flag is static and outlives a screen, so without the reset a test would inherit the
        // visit made by an earlier one.
        BishamonTestScene::_updateChecked = false;
        // The app starts the effect kit at launch; the preview ends it when it goes.
        ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
    }
    void TearDown() override {
        // The engine goes before the base fixture is torn down, the reverse of the order in SetUp.
        BishamonVfxEngine::destroyInstance();
        DebugScreenTest::TearDown();
    }
    BishamonTestScene* openPreview() { return open<BishamonTestScene>(BishamonTestScene::kScreenName); }
    // The colour of a cell's rectangle.
    engine::Color3 cellColour(BishamonTestScene* preview, size_t index) {
        // Scrolled into sight first, as a developer drags the list.
        TableViewEx* table = preview->getTable();
        // The container offset runs from low, when scrolled to one end, up to 0. With low at -500,
        // a cell at 300 gives -300 and a cell at 700 is held at -500. std::clamp requires low to
        // be no greater than 0.
        const float low = table->minContainerOffset().y;
        table->setContentOffset({0, std::clamp(-table->offsetFromIndex(index).y, low, 0.0f)});
        // The table gets a frame to respond to the new offset before the cell is asked for.
        frames.step();
        engine::ui::TableCell* cell = table->cellAtIndex(index);
        // A cell that is absent or has no rectangle gives a default colour instead of a null
        // access, and the caller's comparison with the greys then judges it.
        if (!cell || cell->children().empty()) return {};
        return cell->children()[0]->color();
    }
};

TEST_F(BishamonTestSceneTest, TheModeBoxCyclesNormalMoveMirrorHalfAndDouble) {
    BishamonTestScene* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    shoot("test-bishamon");
    // The starting mode is recorded before any tap, so five taps give six entries and the last
    // shows the cycle closing. The order is not numeric: mirror is mode 4 but comes between move
    // (1) and half speed (2).
    std::vector<int> modes{preview->getMode()};
    std::vector<std::string> texts{preview->getModeLabel()->text()};
    for (int i = 0; i < 5; ++i) {
        touches.tapNode(preview->getModeBox());
        frames.step();
        modes.push_back(preview->getMode());
        texts.push_back(preview->getModeLabel()->text());
    }
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 4, 2, 3, 0}));
    EXPECT_EQ(texts, (std::vector<std::string>{"通常", "移動", "左右反転", "1/2速", "倍速", "通常"}));
}

TEST_F(BishamonTestSceneTest, NamesAgreeingUpToTheirLastUnderscoreShareAGreyAndGroupsTakeTheGreysInTurn) {
    // The key keeps the last underscore and drops what follows it. A name with no underscore gives
    // the empty key, which is a group like the others.
    EXPECT_EQ(BishamonTestScene::groupKeyOf("eff_atk_d_01.bmb"), "eff_atk_d_");
    EXPECT_EQ(BishamonTestScene::groupKeyOf("drag.bmb"), "");
    BishamonTestScene* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    const std::vector<std::string>& names = preview->getFileNames();
    ASSERT_GE(names.size(), 9u);
    EXPECT_EQ(names.size(), preview->numberOfCellsInTableView(preview->getTable()));
    for (const std::string& name : names) EXPECT_NE(name.find(".bmb"), std::string::npos) << name;
    const std::vector<engine::Color3> greys = {{100, 100, 100}, {150, 150, 150}, {200, 200, 200}};
    std::map<std::string, engine::Color3> colourOfGroup;
    std::set<std::string> distinct;
    for (size_t i = 0; i < names.size(); ++i) {
        const engine::Color3 colour = cellColour(preview, i);
        EXPECT_NE(std::find(greys.begin(), greys.end(), colour), greys.end()) << names[i];
        // emplace keeps the colour already stored for a key, so the first file of a group sets the
        // reference and each later one is compared with it.
        auto [it, first] = colourOfGroup.emplace(BishamonTestScene::groupKeyOf(names[i]), colour);
        EXPECT_EQ(it->second, colour) << names[i] << " shares its group's grey";
        // The red channel is enough to tell the greys apart, as it is 100, 150 or 200.
        distinct.insert(std::to_string(colour.r));
    }
    EXPECT_GE(colourOfGroup.size(), 3u);
    EXPECT_EQ(distinct.size(), 3u) << "every grey in use";
    // Groups take the greys in the order they are first met.
    engine::Handle<BishamonTestScene> fresh(BishamonTestScene::create());
    // A newly created screen has handed out no greys, so the turns below start from the first one
    // whatever the open preview has used.
    ASSERT_TRUE(fresh);
    std::vector<engine::Color3> turns;
    // The repeated a_ gets its first grey back without using up a turn, so c_ takes the third. d_
    // then wraps round to the first, and the empty key takes the second.
    for (const char* key : {"a_", "b_", "a_", "c_", "d_", ""}) turns.push_back(fresh->colorOfGroup(key));
    EXPECT_EQ(turns, (std::vector<engine::Color3>{greys[0], greys[1], greys[0], greys[2], greys[0], greys[1]}));
    ASSERT_TRUE(waitForIdle());
}

TEST_F(BishamonTestSceneTest, AnotherEffectRemovesTheRunningOneWhoseTimeIsNeverShown) {
    BishamonTestScene* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    preview->playEffectAt(1);
    ASSERT_EQ(preview->getRunningEffects().size(), 1u);
    // The handle keeps the first effect alive after the screen drops it, so that its parent can
    // still be read below.
    engine::Handle<BishamonVfx> first(preview->getRunningEffects()[0]);
    frames.step(3);
    preview->playEffectAt(2);
    ASSERT_EQ(preview->getRunningEffects().size(), 1u);
    EXPECT_EQ(first->parent(), nullptr) << "removed at once";
    // The time label appears when an effect runs to its end. Being replaced does not count as
    // ending, so the label is still hidden here.
    EXPECT_FALSE(preview->getTimeLabel()->isVisible());
    BishamonVfx* second = preview->getRunningEffects()[0];
    EXPECT_TRUE(stepUntil([&] { return preview->getTimeLabel()->isVisible(); }, 1200)) << "the second one ends";
    EXPECT_NE(preview->getTimeLabel()->text().find(" 秒"), std::string::npos);
    const std::string text = preview->getTimeLabel()->text();
    // The point, six digits and then the space: in "1.234567 秒" the point is at index 1 and the
    // space at 8, which is 1 + 7.
    EXPECT_EQ(text.find('.') + 7, text.find(" 秒")) << "six decimals: " << text;
    (void)second;
}

TEST_F(BishamonTestSceneTest, TheModesPlaceAndPaceTheEffect) {
    BishamonTestScene* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    // Indexed by mode number: normal, move, half, double, mirror.
    const float speeds[] = {1.0f, 1.0f, 0.5f, 2.0f, 1.0f};
    // The modes are tested in numeric order, but advanceMode follows the box's cycle of 0, 1, 4,
    // 2, 3. Going from 1 to 2 therefore passes through 4, and going from 3 to 4 passes through 0
    // and 1.
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        while (preview->getMode() != mode) preview->advanceMode();
        // Each pass replaces the effect of the previous one, so the list still holds a single
        // effect.
        preview->playEffectAt(0);
        ASSERT_EQ(preview->getRunningEffects().size(), 1u);
        BishamonVfx* effect = preview->getRunningEffects()[0];
        EXPECT_FLOAT_EQ(effect->getPlaySpeed(), speeds[mode]);
        EXPECT_EQ(effect->_mirror, mode == BishamonTestScene::kModeMirror);
        // 0.7 * 568 is 397.6; in move mode the effect starts 150 to the left of that, at 247.6.
        EXPECT_FLOAT_EQ(effect->position().x, mode == BishamonTestScene::kModeMove ? 0.7f * 568 - 150 : 0.7f * 568);
    }
}

TEST_F(BishamonTestSceneTest, TheUpdateCheckGoesOutOnlyOnTheFirstVisit) {
    // The registration's own table loads check a returning player's tables too; the screen adds
    // its check on the first visit alone.
    ASSERT_NE(openPreview(), nullptr);
    ASSERT_TRUE(waitForIdle());
    // This count mixes the screen's own check with those of the table loads, so the second visit
    // is compared with it instead of with a fixed number.
    const size_t first = server->received("/user/update_check.php").size();
    EXPECT_EQ(server->received("/user/regist_conf.php").size(), 1u);
    EXPECT_TRUE(BishamonTestScene::_updateChecked);
    ASSERT_TRUE(server->clearRecords());
    ASSERT_NE(openPreview(), nullptr);
    ASSERT_TRUE(waitForIdle());
    // Adding one here, rather than subtracting it from first, avoids wrapping the unsigned value
    // if first were 0.
    EXPECT_EQ(server->received("/user/update_check.php").size() + 1, first) << "later visits only register";
    EXPECT_EQ(server->received("/user/regist_conf.php").size(), 1u);
}

TEST_F(BishamonTestSceneTest, WithoutTheEffectFolderTheTableIsEmpty) {
    std::vector<std::string> searchPaths = engine::FileSystem::shared().searchPaths();
    // An empty folder of that name in front of the package's: no effect file in it.
    const std::string folder = paths.writable() + "vfx/bmsln";
    // The folder has to exist before the preview opens, because the file list is examined straight
    // after that.
    ASSERT_TRUE(engine::FileSystem::shared().createDirectory(folder));
    BishamonTestScene* preview = openPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->getFileNames().empty());
    EXPECT_EQ(preview->numberOfCellsInTableView(preview->getTable()), 0u);
    // Index 0 is already past the end of an empty list, so the call has to start nothing rather
    // than read an entry.
    preview->playEffectAt(0);
    EXPECT_TRUE(preview->getRunningEffects().empty()) << "nothing to play";
    engine::FileSystem::shared().setSearchPaths(searchPaths);
}

class SocketIOTestSceneTest : public DebugScreenTest {
protected:
    // Starts the switch and returns the screen at once, without waiting for it to arrive. Tests
    // can then act while it is still loading; those that need it on top wait for that themselves.
    // The screen is a tagged child of the created scene, and the result is null if no scene was
    // created or the child is of another type.
    SocketIOTestScene* openSocketTest() {
        engine::Scene* next = SceneFactory::createScene(SocketIOTestScene::kScreenName);
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        return dynamic_cast<SocketIOTestScene*>(next->childByTag(SceneBase::kSceneTag));
    }
    // Runs the work queued for the main thread before each look at the condition, so that socket
    // callbacks waiting there can take effect during the wait.
    bool stepRealtime(const std::function<bool()>& done, int frameCount = 600) {
        return stepUntil(
            [&] {
                engine::MainThreadQueue::shared().runPending();
                return done();
            },
            frameCount);
    }
};

TEST_F(SocketIOTestSceneTest, PhpTestGoesOutOnceAndEmitTestArrives) {
    SocketIOTestScene* screen = openSocketTest();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepRealtime([&] { return running<SocketIOTestScene>() == screen && support::ScreenSteps::switchDone(); }));
    EXPECT_EQ(screen->getSentCount(), 1);
    ASSERT_TRUE(stepRealtime([&] { return screen->getReceivedCount() == 1; })) << "the peer's answer, signed";
    // A further second of frames gives a repeated send or a second answer time to show up in the
    // counts.
    settle(1.0f);
    EXPECT_EQ(screen->getSentCount(), 1) << "once per visit";
    EXPECT_EQ(screen->getReceivedCount(), 1);
    shoot("test-socket");
}

TEST_F(SocketIOTestSceneTest, ATouchBeforeTheConnectionDoesNothingAfterItRestartsAtTheLogo) {
    SocketIOTestScene* screen = openSocketTest();
    ASSERT_NE(screen, nullptr);
    engine::Handle<SocketIOTestScene> held(screen);
    // The handler is called directly, because the screen is not yet on top to receive a tap. Both
    // arguments are null, so this path must not read them.
    screen->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(QfnSocketIO::getOrCreate()->clientCount(), 0u) << "nothing to close yet";
    ASSERT_TRUE(stepRealtime([&] { return running<SocketIOTestScene>() == screen && support::ScreenSteps::switchDone(); }));
    ASSERT_NE(screen->getClient(), nullptr);
    touches.tap(284, 160);
    // Checked before another frame is stepped: the tap itself closes the client, and the change to
    // the logo follows.
    EXPECT_EQ(QfnSocketIO::getOrCreate()->client(SocketIOTestScene::kSocketPath), nullptr) << "closed";
    EXPECT_TRUE(stepUntil([] { return running<LogoScene>() != nullptr; }));
}

TEST_F(SocketIOTestSceneTest, WhenTheConnectionFailsTheScreenWaitsForEver) {
    // The address is changed before the screen opens, so that its connection attempt goes to a
    // local port where no peer of this test listens.
    engine::Settings::shared().setRealtime("127.0.0.1", 1);
    SocketIOTestScene* screen = openSocketTest();
    ASSERT_NE(screen, nullptr);
    settle(3.0f);
    // The screen object exists but has not become the running one, which is why the test cannot
    // wait for its arrival and lets a fixed time pass instead.
    EXPECT_NE(running<SocketIOTestScene>(), screen) << "still loading";
    EXPECT_NE(SwitchScene::_sceneInstance, nullptr) << "the loading animation stays";
    EXPECT_EQ(screen->getSentCount(), 0);
}

}  // namespace
