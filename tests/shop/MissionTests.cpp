/*
 * Tests the mission screen in its two forms, the list of open and received missions and the
 * beginners' board of nine panels, together with the reward view both use. The reply to kGet
 * decides which form opens, so play or a script comes before openMissions. A claim runs from a
 * touch through a request and its reply to changed lists and a reward view, which takes the
 * touches until it is idle again. Tests therefore touch through the rewards before they go on, and
 * bound each wait for a state by a number of frames.
 */
#include "ShopTestSupport.h"

#include "engine/Application.h"
#include "engine/ui/TableCell.h"
#include "ui/EngineUtils.h"
#include "engine/ui/TableView.h"
#include "lwf/Movie.h"
#include "sdk/AnalyticsLog.h"
#include "shop/LayoutTableCell.h"
#include "shop/MissionListView.h"
#include "shop/MissionNewbie1View.h"
#include "shop/MissionRewardView.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"

namespace {

using shoptest::ShopTest;

// Normal and daily missions are claimed on different paths, so the path of a recorded request
// tells which kind of claim was sent.
constexpr const char* kGet = MissionScene::kGetPath;
constexpr const char* kNormal = MissionListView::kCompleteNormalPath;
constexpr const char* kDaily = MissionListView::kCompleteDailyPath;

class MissionTest : public ShopTest {
protected:
    // Waits for either view, as the reply decides which one is made. The board tests pass false,
    // because settling would run past the opening animation they want to watch.
    MissionScene* openMissions(bool thenSettle = true) {
        return openScreen<MissionScene>(MissionScene::kScreenName,
                                        [](MissionScene* s) { return s->listView() || s->newbieView(); }, thenSettle);
    }
    static CSLoaderEx* cell(MissionListView* list, size_t index) {
        // Null without a list, without a table, or when the index has no cell at present; a row
        // scrolled out of view gives null too.
        engine::ui::TableCell* found = list && list->tableView() ? list->tableView()->cellAtIndex(index) : nullptr;
        return found ? LayoutTableCell::layoutOf(found) : nullptr;
    }
    // The cell that shows the entry at a place of the shown list (the first at the top).
    static CSLoaderEx* entry(MissionListView* list, size_t place) {
        // Cells are numbered from the bottom up: of 9 cells, place 0 is cell 8 and place 8 is cell
        // 0. Testing the place first keeps the unsigned subtraction from wrapping.
        const size_t count = list->numberOfCellsInTableView(list->tableView());
        return place < count ? cell(list, count - 1 - place) : nullptr;
    }
    static MissionRewardView* rewardOn(engine::Node* node) { return childOf<MissionRewardView>(node); }
    // Touches through every reward until the view is idle again.
    bool touchThrough(MissionRewardView* shown) {
        // The list's view removes itself when done.
        engine::Handle<MissionRewardView> view(shown);
        // At most 900 frames with a touch on every twentieth, 45 in all, the first at i = 19. The
        // state is tested before touching, so an idle view returns at once and gets no touch that
        // would fall through to the screen below.
        for (int i = 0; i < 900; ++i) {
            if (view->state() == MissionRewardView::kStateIdle) return true;
            if (i % 20 == 19) touches.tap(284, 160);
            frames.step();
        }
        return false;
    }
    static std::string label(LWFNodeEx* node, const std::string& path) {
        lwf::Movie* movie = node ? node->player()->findMovie(path) : nullptr;
        return movie ? movie->currentLabel() : "<none>";
    }
};

TEST_F(MissionTest, ProgressReadsAsTheCountsAndOnlyReachedMissionsClaim) {
    play("missions");
    MissionScene* screen = openMissions();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->newbieView(), nullptr);
    MissionListView* list = screen->listView();
    ASSERT_NE(list, nullptr);
    // The fixture's four open missions, then the catalogue's others, none counted yet.
    ASSERT_EQ(list->openList().size(), 9u);
    ASSERT_EQ(list->receivedList().size(), 1u);
    EXPECT_EQ(text(entry(list, 0), "Frame.Progress.Text"), "達成度：3/5");
    // A reached mission shows the claim text in place of its counts.
    EXPECT_EQ(text(entry(list, 1), "Frame.Progress.Text"), "報酬を受け取れます!!");
    // Entry 3 is cell count - 4: scrolled to the view's foot.
    const float cellHeight = list->cellSizeForTable(list->tableView()).height;
    // Of 9 entries, entry 3 is cell 5, whose foot lies 5 cell heights up, hence an offset of -5
    // heights. The 4.0f turns the sum into a float before it is negated; a negated size_t would
    // wrap.
    list->tableView()->setContentOffset({0, -(list->openList().size() - 4.0f) * cellHeight}, false);
    // The table gets a frame to make the cells for the new offset before they are looked up.
    frames.step();
    EXPECT_EQ(text(entry(list, 3), "Frame.Progress.Text"), "達成度：1,200/10,000");
    // The smallest offset is the list's top. Entries 0 and 1 must be in view again, as cells are
    // found only while shown.
    list->tableView()->setContentOffset(list->tableView()->minContainerOffset(), false);
    frames.step();
    EXPECT_TRUE(shown(entry(list, 0), "Frame.Category.Daily"));
    EXPECT_FALSE(shown(entry(list, 1), "Frame.Category.Daily"));
    shootShop("mission-list");

    touches.tapNode(entry(list, 0)->searchChild("Frame"));
    // A check that nothing happens needs time in which it could: a request or a reward view would
    // appear within these frames.
    settle(0.3f);
    EXPECT_TRUE(server->received(kDaily).empty()) << "3 of 5 ignores touches";
    EXPECT_EQ(rewardOn(list), nullptr);

    tap(list, "ChangeBtn");
    const auto& boxes = engine::Application::shared().messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "イベント");
    EXPECT_EQ(boxes.back().title, "TODO");
}

TEST_F(MissionTest, ANextStepReplacesTheRowInPlaceAndADailyClaimMovesIt) {
    play("missions");
    MissionScene* screen = openMissions();
    MissionListView* list = screen ? screen->listView() : nullptr;
    ASSERT_NE(list, nullptr);
    touches.tapNode(entry(list, 1)->searchChild("Frame"));
    ASSERT_TRUE(stepUntil([list] { return rewardOn(list) != nullptr; }));
    EXPECT_EQ(sent(kNormal).at("mission_id").asInt(), 6701);
    ASSERT_EQ(list->openList().size(), 9u) << "the row keeps its place";
    // The next step takes over index 1 with its own goal. Progress carries on, so the 5 that
    // completed the first step now reads 5/10.
    EXPECT_EQ(list->openList()[1].name, "キャラクターを10回合成しよう");
    EXPECT_EQ(list->openList()[1].clearCount, 10);
    EXPECT_EQ(text(entry(list, 1), "Frame.Progress.Text"), "達成度：5/10");
    ASSERT_EQ(list->receivedList().size(), 2u);
    // The finished step is kept as a received entry with its old goal of 5, while the open row
    // already has 10. Both carry a place in their list but only this one is settled.
    EXPECT_EQ(list->receivedList()[0].missionId, 6701) << "the finished step, sorted by id";
    EXPECT_EQ(list->receivedList()[0].clearCount, 5);
    // The reward view has to be idle before the next row is touched, since until then it takes the
    // touches itself.
    ASSERT_TRUE(touchThrough(rewardOn(list)));
    settle(0.2f);
    EXPECT_EQ(rewardOn(list), nullptr) << "the reward view removes itself";

    touches.tapNode(entry(list, 2)->searchChild("Frame"));
    ASSERT_TRUE(stepUntil([list] { return rewardOn(list) != nullptr; }));
    EXPECT_EQ(sent(kDaily).at("mission_id").asInt(), 6702);
    // This daily mission has no next step, so its row leaves the open list: 9 becomes 8, and the
    // received ids grow to three in ascending order.
    ASSERT_EQ(list->openList().size(), 8u);
    std::vector<int> ids;
    for (const auto& mission : list->receivedList()) ids.push_back(mission.missionId);
    EXPECT_EQ(ids, (std::vector<int>{6701, 6702, 6704}));
    ASSERT_TRUE(touchThrough(rewardOn(list)));

    // The long open list stands at its top, the swap by the button: the short received list
    // shows from its first row at the top of the view, not at the open list's offset below it.
    engine::ui::TableView* table = list->tableView();
    // Makes sure the open list is longer than the view and scrolled to its top. With a small
    // offset the swap below could not show a wrongly kept position.
    ASSERT_LT(table->contentOffset().y, -table->viewSize().height / 2) << "the open list at its top";
    tap(list, "ClearedBtn");
    settle(0.8f);
    EXPECT_TRUE(list->showsReceived());
    EXPECT_EQ(text(list, "BG.Info.Text"), "ミッション（受取済み）");
    EXPECT_EQ(text(list, "ClearedBtn.Text"), "未受取へ");
    for (size_t i = 0; i < list->receivedList().size(); ++i) {
        ASSERT_NE(entry(list, i), nullptr) << "received row " << i << " is on screen";
        EXPECT_EQ(text(entry(list, i), "Frame.Progress.Text"), "Completed!!");
    }
    const float cellHeight = list->cellSizeForTable(table).height;
    // With three received rows the first is cell 2, the highest index.
    const engine::ui::TableCell* first = table->cellAtIndex(list->receivedList().size() - 1);
    ASSERT_NE(first, nullptr);
    // A cell's origin is its lower edge, so the point one cell height up is its upper edge. The
    // view's top is found in the same way.
    const float rowTop = first->toWorldSpace({0, cellHeight}).y;
    const float viewTop = table->toWorldSpace({0, table->viewSize().height}).y;
    EXPECT_NEAR(rowTop, viewTop, 1.0f) << "the first received row at the top of the view";
    shootShop("mission-received");
    // The two claims made above are still on record and would spoil the empty check.
    server->clearRecords();
    touches.tapNode(entry(list, 0)->searchChild("Frame"));
    settle(0.3f);
    EXPECT_TRUE(server->received().empty()) << "rows of the received list claim nothing";
}

TEST_F(MissionTest, AGoalOfZeroShowsAFullBarAndAReplyWithoutSetsAnEmptyList) {
    MissionListView::MissionData mission;
    // The percentage cannot be worked out from a goal of 0, and a negative one would give a
    // negative share; both count as reached.
    mission.clearCount = 0;
    EXPECT_FLOAT_EQ(mission.percent(), 100.0f);
    mission.clearCount = -3;
    EXPECT_FLOAT_EQ(mission.percent(), 100.0f);

    // The result has neither a mission list nor a board in it. The screen still opens as a list,
    // with its return button, so the player can leave.
    ASSERT_TRUE(server->script(kGet, R"([{"result": {"other": 1}}])"));
    MissionScene* screen = openMissions();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->listView(), nullptr);
    EXPECT_TRUE(screen->listView()->openList().empty());
    EXPECT_TRUE(shown(screen->listView(), "ReturnBtn"));
}

TEST_F(MissionTest, OfTwoRewardsOnlyTheFirstShowsTheNextMarkerAndEachNeedsATouch) {
    MissionRewardView* view = MissionRewardView::create();
    ASSERT_NE(view, nullptr);
    // The view is tested alone on the fixture's scene, with no mission screen or server reply
    // behind it.
    scene->addChild(view);
    frames.step();
    const engine::Vec2 onTheBand{30, 160};
    // Taken before any reward is shown, as the picture to compare with while the band is up and
    // after it has gone.
    const engine::Color4 before = shots.pixelAt(onTheBand);
    int done = 0;
    // A comma parts the rewards, and the number before the colon decides how each is shown:
    // "0:1000" runs as the item state, "11:2" as the degree state. The callback writes to a local,
    // so the test has to outlast the animation.
    view->doAnimation("0:1000,11:2", [&done] { ++done; });
    frames.step();
    lwf::Movie* next = view->animation()->player()->findMovie(MissionRewardView::kNextClip);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible()) << "the first of two shows the marker";
    EXPECT_EQ(view->state(), MissionRewardView::kStateItem);
    touches.tap(284, 160);  // during the entry: remembered
    // The one touch made during the entry is enough to reach the second reward; no further touch
    // is sent while waiting.
    ASSERT_TRUE(stepUntil([view] { return view->state() == MissionRewardView::kStateDegree; }, 120));
    // The clip is looked up again rather than reused, and is hidden now because no reward follows.
    EXPECT_FALSE(view->animation()->player()->findMovie(MissionRewardView::kNextClip)->isVisible());
    settle(1.0f);
    EXPECT_NE(shots.pixelAt(onTheBand), before) << "the band stands over the screen while a reward shows";
    ASSERT_NE(view->nameLabel(), nullptr);
    EXPECT_FLOAT_EQ(view->nameLabel()->currentFontSize(), MissionRewardView::kDegreeFontSize);
    EXPECT_EQ(done, 0) << "the degree waits for its own touch";
    touches.tap(284, 160);
    // Both rewards together call back once, after the last has been touched away.
    ASSERT_TRUE(stepUntil([&done] { return done == 1; }, 120));
    EXPECT_EQ(view->state(), MissionRewardView::kStateIdle);
    settle(0.5f);
    EXPECT_EQ(shots.pixelAt(onTheBand), before) << "nothing of the rewards stays drawn over the screen";

    // Idle, a touch passes to what lies below.
    bool below = false;
    auto* listener = engine::TouchListener::create();
    // The assignment's value is returned, so the handler notes the touch and claims it in one
    // expression.
    listener->setBeganHandler([&below](engine::Touch*, engine::Event*) { return below = true; });
    engine::Director::shared().eventDispatcher().addFixedListener(listener, 10);
    touches.tap(284, 160);
    EXPECT_TRUE(below);
    // The handler refers to a local variable, so it must not outlive this test.
    engine::Director::shared().eventDispatcher().removeListener(listener);
}

TEST_F(MissionTest, TheBoardRevealsTheNewMissionAndLeavesTheRestTouchable) {
    play("newbie");
    MissionScene* screen = openMissions(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->listView(), nullptr);
    MissionNewbie1View* board = screen->newbieView();
    ASSERT_NE(board, nullptr);
    // Panels 1 to 3 are uncovered from the start; panel 4 is the one whose uncovering is played.
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(board->panel(id)->isVisible()) << id;
    ASSERT_TRUE(stepUntil([board] { return !board->panel(4)->isVisible(); }, 120)) << "hidden on card_open";
    EXPECT_EQ(label(board->panelAnimation(), "_root.main.card4"), "start");
    ASSERT_NE(board->rewardView(), nullptr);
    EXPECT_EQ(board->rewardView()->state(), MissionRewardView::kStateIdle) << "the rewards wait 0.2 s";
    // The bound of 12 frames checks the delay as well: a view that starts much later fails here.
    ASSERT_TRUE(stepUntil([board] { return board->rewardView()->state() == MissionRewardView::kStateItem; }, 12));
    settle(0.5f);
    shootShop("mission-board");
    ASSERT_TRUE(touchThrough(board->rewardView()));
    EXPECT_EQ(board->targetIndex(), 1u);

    // Panel 4 has no listener now; 5 leads to synthesis, a drag off it to nothing.
    touches.tapNode(board->panel(4));
    touches.press(board->panel(6)->toWorldSpace({10, 10}));
    touches.move(1, 1);
    touches.release();
    // Panel 7 tints while held and leads nowhere.
    touches.press(board->panel(7)->toWorldSpace({10, 10}));
    EXPECT_EQ(board->panel(7)->color().r, EngineUtils::kGrayScale.r);
    touches.release();
    EXPECT_EQ(board->panel(7)->color().r, 255);
    touches.tapNode(board->panel(5));
    EXPECT_EQ(makers.count("synthesis"), 1);
    // Counts the calls of every maker, so it also shows that the touches on panels 4, 6 and 7
    // opened nothing.
    EXPECT_EQ(makers.calls.size(), 1u);

    tap(board, "DegreeBtn");
    const auto& boxes = engine::Application::shared().messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "称号一覧へ");
    EXPECT_EQ(boxes.back().title, "TODO");
}

TEST_F(MissionTest, TheLastOfNineCompletesTheBoardOnceAndReopensTheScreen) {
    std::string rows;
    for (int id = 1; id <= 9; ++id) {
        // Rows 1 to 8 are received and 9 is new with a reward of its own. Each row but the first
        // is led by a comma, and the std::string is needed because two literals cannot be added.
        rows += (id > 1 ? "," : "") + std::string(R"({"mission_id": )") + std::to_string(id) +
                (id < 9 ? R"(, "received": true})" : R"(, "received": false, "rewards": "0:500"})");
    }
    // Two replies with the same rows: one for opening the screen, one for the reload that follows
    // the completed board.
    ASSERT_TRUE(server->script(kGet, "[{\"result\": {\"newbie1\": [" + rows + "]}}, {\"result\": {\"newbie1\": [" +
                                         rows + "]}}]"));
    // Reports left by earlier tests would be counted below.
    sdk::AnalyticsLog::shared().clear();
    MissionScene* screen = openMissions(false);
    ASSERT_NE(screen, nullptr);
    MissionNewbie1View* board = screen->newbieView();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isAllDone());
    ASSERT_TRUE(stepUntil([board] { return board->rewardView() &&
                                          board->rewardView()->state() == MissionRewardView::kStateItem; }, 120));
    ASSERT_TRUE(touchThrough(board->rewardView()));
    frames.step();
    EXPECT_EQ(label(board->panelAnimation(), "_root"), "complete");
    EXPECT_EQ(sdk::AnalyticsLog::shared().reports("AppsFlyer").size(), 1u);
    // Run a second time by hand: the board is still complete, yet the number of reports must stay
    // at 1.
    board->doAnimation();
    EXPECT_EQ(sdk::AnalyticsLog::shared().reports("AppsFlyer").size(), 1u) << "reported once";
    // A second request on kGet is the sign that the screen was opened anew.
    ASSERT_TRUE(stepUntil([this] { return server->received(kGet).size() == 2; }, 60)) << "reopened 0.8 s later";
}

TEST_F(MissionTest, NineReceivedAndNothingNewShowTheBareBoard) {
    std::string rows;
    for (int id = 1; id <= 9; ++id) {
        rows += (id > 1 ? "," : "") + std::string(R"({"mission_id": )") + std::to_string(id) + R"(, "received": true})";
    }
    ASSERT_TRUE(server->script(kGet, "[{\"result\": {\"newbie1\": [" + rows + "]}}]"));
    MissionScene* screen = openMissions();
    ASSERT_NE(screen, nullptr);
    // Longer than the 0.8 s after which a completed board reopens, so an unwanted reload would
    // have been sent by now.
    settle(1.5f);
    EXPECT_EQ(screen->newbieView()->panelAnimation(), nullptr);
    EXPECT_EQ(server->received(kGet).size(), 1u) << "no reload for ever";
    // The same scene object is still running, so it was not replaced by a new one of its kind.
    EXPECT_EQ(runningScreen<MissionScene>(), screen);
    touches.back();
    EXPECT_TRUE(stepUntil([this] { return runningScreen<HomeScene>() != nullptr; })) << "the back key goes home";
}

}  // namespace
