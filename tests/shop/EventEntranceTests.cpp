/*
 * Drives the event entrance and the planned-events screen with simulated touches and a scripted
 * server, and checks what each tap leaves in EventManager, StoryManager and UserEvent and which
 * screen follows. The fixture opens the entrance with a return kind, finds a period's cell by its
 * u_id and taps the banner inside that cell. Master data, user rows and the clock are shared
 * state, so a test that needs other periods loads them before it opens the screen. A test that
 * opens a further screen directly, not through a button, raises the scene-replace flag first.
 */
#include "EventTestSupport.h"
#include "data/master/EventManagementMaster.h"
#include "data/user/UserEvent.h"
#include "engine/ui/CheckBox.h"
#include "lib/DateTime.h"
#include "quest/AreaSelectScene.h"
#include "quest/StageSelectScene.h"
#include "shop/EventEntranceScene.h"
#include "shop/EventEntranceSceneLayer.h"
#include "shop/EventPlansScene.h"
#include "shop/EventPlansSceneLayer.h"
#include "shop/EventQuestSelectScene.h"
#include "shop/TableEventSelect.h"
#include "ui/ScrollBar.h"

namespace {

using eventtest::EventScreenTest;

class EventEntranceTest : public EventScreenTest {
protected:
    // The kind travels as the "return" argument and can be read back with getReturnKind(). It
    // decides where the return button and the back key lead.
    EventEntranceScene* openEntrance(int kind) {
        return open<EventEntranceScene>(EventEntranceScene::kScreenName, {{"return", engine::Value(kind)}});
    }
    // The cell showing a period, by its u_id.
    static int cellOf(TableEventSelect* table, int uId) {
        for (int i = 0; i < table->getCellCnt(); ++i) {
            if (table->getEventManagementMasterData(static_cast<size_t>(i))->u_id() == uId) return i;
        }
        // Callers must rule out -1 before they cast the result to size_t, where it would turn into
        // a huge index.
        return -1;
    }
    // The ASSERT leaves this helper alone: a missing row is recorded as a failure, but the calling
    // test goes on.
    void tapBanner(TableEventSelect* table, int index, engine::Vec2 offset = {}) {
        CSLoaderEx* layout = row(table, static_cast<size_t>(index));
        ASSERT_NE(layout, nullptr);
        engine::Node* banner = layout->searchChild("banner");
        const engine::Rect box = banner->boundingBox();
        // The box is measured in the space of the banner's parent, so the parent converts the
        // point, not the banner. The offset is added before the conversion and is therefore in the
        // parent's units too.
        touches.tap(banner->parent()->toWorldSpace(box.origin + engine::Vec2(box.size.width / 2, box.size.height / 2) + offset));
    }
};

TEST_F(EventEntranceTest, TheOpenPeriodsAreBannersAndABannerEntersItsEvent) {
    // An event is chosen beforehand so that the 0 read after opening shows that the entrance
    // cleared it, not that none had been set.
    EventManager::getOrCreate()->init(kForest);
    EventEntranceScene* entrance = openEntrance(0);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(EventManager::getOrCreate()->getEventManagementId(), 0) << "entering forgets the event";
    EXPECT_EQ(server->received(kUpdateCheck).size(), 1u);
    TableEventSelect* table = entrance->getTable();
    ASSERT_NE(table, nullptr);
    const auto open = EventManagementMaster::getOrCreate()->getOpenAndResultList();
    // The count comes from the master's own list, so the test holds however many periods the data
    // has open.
    ASSERT_EQ(table->getCellCnt(), static_cast<int>(open.size()));
    EXPECT_NE(entrance->getScrollBar(), nullptr) << "more than one period";
    EXPECT_TRUE(table->isBounceable());
    EXPECT_EQ(table->position(), engine::Vec2(5, 5));
    EXPECT_TRUE(enabled(entrance->getLayer(), "plans_button")) << "periods are planned";
    const int starfall = cellOf(table, kStarfall);
    ASSERT_GE(starfall, 0);
    CSLoaderEx* layout = row(table, static_cast<size_t>(starfall));
    const auto* period = table->getEventManagementMasterData(static_cast<size_t>(starfall));
    EXPECT_TRUE(shown(layout, "default_message"));
    EXPECT_FALSE(shown(layout, "close_message"));
    EXPECT_FALSE(shown(layout, "CheckBox_1")) << "open periods have no box";
    EXPECT_FALSE(shown(layout, "campaign_frame"));
    EXPECT_EQ(text(layout, "default_message.start_date"), qfn::DateTime::format("m/d H:i", period->start_date()));
    EXPECT_EQ(text(layout, "default_message.end_date"), qfn::DateTime::format("m/d H:i", period->end_date()));
    shoot("entrance");

    // Beside the banner: nothing.
    tapBanner(table, starfall, {0, 60});
    // Settling gives an unwanted scene change time to happen; without it the two checks below
    // could pass too early.
    settle();
    EXPECT_EQ(running<EventEntranceScene>(), entrance);
    EXPECT_TRUE(sounds.empty());

    tapBanner(table, starfall);
    // The whole sound list is compared, so this also shows that the tap beside the banner added
    // nothing to it.
    EXPECT_EQ(sounds, (std::vector<std::pair<int, int>>{{5, 1}}));
    // The period and its event share the number 6901, so both getters answer kStarfall.
    EXPECT_EQ(EventManager::getOrCreate()->getEventManagementId(), kStarfall);
    EXPECT_EQ(EventManager::getOrCreate()->getEventId(), kStarfall);
    EXPECT_NE(arrive<EventQuestSelectScene>(), nullptr);
}

TEST_F(EventEntranceTest, APeriodThatClosedWhileShownReadsClosedAndLeadsNowhere) {
    EventEntranceScene* entrance = openEntrance(0);
    ASSERT_NE(entrance, nullptr);
    TableEventSelect* table = entrance->getTable();
    const int forest = cellOf(table, kForest);
    ASSERT_GE(forest, 0);
    // The clock is put exactly on end_date, not after it: the end is exclusive, and a period
    // already reads closed at that instant.
    GameUtils::setFixedNow(table->getEventManagementMasterData(static_cast<size_t>(forest))->end_date());
    // The cells were filled while the period was still open, so they have to be rebuilt before
    // they can show the new time.
    table->reloadData();
    CSLoaderEx* layout = row(table, static_cast<size_t>(forest));
    EXPECT_TRUE(shown(layout, "close_message"));
    EXPECT_FALSE(shown(layout, "default_message"));
    EXPECT_FALSE(shown(layout, "CheckBox_1"));
    // A non-zero quest id tells a refused tap from a missed one. Only if the banner's handler ran
    // does it become 0, although the screen stays and no sound plays.
    StoryManager::getOrCreate()->setQuestId(1001);
    tapBanner(table, forest);
    settle();
    EXPECT_EQ(running<EventEntranceScene>(), entrance);
    EXPECT_EQ(EventManager::getOrCreate()->getEventManagementId(), 0);
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0) << "the banner was hit: the quest state went first";
    EXPECT_TRUE(sounds.empty());
}

TEST_F(EventEntranceTest, OneOpenPeriodNeitherScrollsNorBouncesAndNoPlanDisablesThePlansButton) {
    // One period that is already open and runs until 2037 gives a list of one banner and an empty
    // plan list. It is loaded before the screen opens because the table and the button are set up
    // from this data.
    loadJson<EventManagementMaster>(R"({"update_time": 100,
        "6901": {"u_id": 6901, "event_id": 6901, "start_date": "2015-01-01 15:00:00",
                 "end_date": "2037-12-31 15:00:00", "week": ""}})");
    EventEntranceScene* entrance = openEntrance(0);
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->getTable()->getCellCnt(), 1);
    EXPECT_EQ(entrance->getScrollBar(), nullptr);
    EXPECT_FALSE(entrance->getTable()->isBounceable());
    EXPECT_FALSE(enabled(entrance->getLayer(), "plans_button"));
}

TEST_F(EventEntranceTest, BannersWriteTheEventIdWithAtLeastTwoDigits) {
    // Two digits are a minimum, not a fixed width: 7 is padded to 07, while 123 and 6901 keep all
    // their digits.
    EXPECT_EQ(TableEventSelect::bannerPath(7), "image/banner/ev_banner_07.png");
    EXPECT_EQ(TableEventSelect::bannerPath(123), "image/banner/ev_banner_123.png");
    EXPECT_EQ(TableEventSelect::bannerPath(kStarfall), "image/banner/ev_banner_6901.png");
}

TEST_F(EventEntranceTest, APlannedEventsBoxAsksToBeToldAndThePlansScreenReturnsWithKindOne) {
    EventEntranceScene* entrance = openEntrance(0);
    ASSERT_NE(entrance, nullptr);
    tap(entrance->getLayer(), "plans_button");
    EventPlansScene* plans = arrive<EventPlansScene>();
    ASSERT_NE(plans, nullptr);
    settle();
    TableEventSelect* table = plans->getTable();
    EXPECT_EQ(table->getCellCnt(), static_cast<int>(EventManagementMaster::getOrCreate()->getPlansList().size()));
    const int ice = cellOf(table, kIce);
    const int summer = cellOf(table, kSummer);
    ASSERT_GE(ice, 0);
    ASSERT_GE(summer, 0);
    // The lambda captures table by reference and looks the cell up on each call. It therefore
    // still works after table is pointed at the second plans screen further down, and after a
    // reload has changed the cells.
    auto box = [&](int index) { return row(table, static_cast<size_t>(index))->searchChild<engine::ui::CheckBox>("CheckBox_1"); };
    EXPECT_TRUE(shown(row(table, static_cast<size_t>(ice)), "CheckBox_1"));
    EXPECT_TRUE(shown(row(table, static_cast<size_t>(ice)), "default_message"));
    // The missing row is the starting point for the wait below: once a row for kIce exists, it
    // must have come with the reply.
    EXPECT_EQ(UserEvent::getOrCreate()->findValue(kIce), nullptr);
    EXPECT_FALSE(box(ice)->isSelected()) << "no row: not asked for";
    EXPECT_TRUE(box(summer)->isSelected());
    shoot("plans");

    // Earlier requests are dropped so that the count of one covers just the tap on the box.
    ASSERT_TRUE(server->clearRecords());
    touches.tapNode(box(ice));
    ASSERT_TRUE(stepUntil([&] { return waitForIdle() && UserEvent::getOrCreate()->findValue(kIce); }));
    const auto asked = sent(TableEventSelect::kPlansPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].at("id").asInt(), kIce);
    // The flag carries the box's new state, not a toggle: 1 after ticking, 0 after unticking.
    EXPECT_EQ(asked[0].at("flg").asInt(), 1);
    EXPECT_TRUE(UserEvent::getOrCreate()->findValue(kIce)->plan()) << "the reply's rows";
    EXPECT_TRUE(box(ice)->isSelected());

    tap(plans->getLayer(), "return_button");
    EventEntranceScene* back = arrive<EventEntranceScene>();
    ASSERT_NE(back, nullptr);
    // The entrance was first opened with kind 0 but comes back with the stage-select kind, so the
    // original kind does not survive the detour through the plans screen.
    EXPECT_EQ(back->getReturnKind(), EventEntranceScene::kReturnKindStageSelect);

    // Unticking sends flg 0; a refused request keeps the box as the player left it.
    SceneBase::_sceneReplaceScene = true;
    // The return button has left the first plans screen, so both plans and table are taken anew
    // from this one.
    plans = open<EventPlansScene>(EventPlansScene::kScreenName);
    ASSERT_NE(plans, nullptr);
    // The table is still read after the error popup has been answered, so the scene is held in a
    // handle until the test ends.
    engine::Handle<EventPlansScene> keep(plans);
    table = plans->getTable();
    ASSERT_TRUE(server->script(TableEventSelect::kPlansPath, R"([{"code": 3}])"));
    touches.tapNode(box(summer));
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    // The records still contain the earlier request that ticked kIce, so the last one is the
    // request of interest.
    EXPECT_EQ(sent(TableEventSelect::kPlansPath).back().at("flg").asInt(), 0);
    EXPECT_FALSE(box(summer)->isSelected());
    settle();
    answerErrorPopup();
    settle();
    // Checked a second time once the popup is gone, since a reload at that point could have
    // brought the tick back from the unchanged user row.
    EXPECT_FALSE(CSTableView::layoutOf(table->cellAtIndex(static_cast<size_t>(summer)))
                     ->searchChild<engine::ui::CheckBox>("CheckBox_1")
                     ->isSelected());
}

TEST_F(EventEntranceTest, EachReturnKindLeadsWhereItWasOpenedFrom) {
    // 1 and 2: the stage and the area select.
    StoryManager::getOrCreate()->setAreaId(1);
    StoryManager::getOrCreate()->setStageId(1);
    EventEntranceScene* fromStage = openEntrance(1);
    ASSERT_NE(fromStage, nullptr);
    tap(fromStage->getLayer(), "return_button");
    EXPECT_NE(arrive<StageSelectScene>(), nullptr);

    SceneBase::_sceneReplaceScene = true;
    EventEntranceScene* fromArea = openEntrance(2);
    ASSERT_NE(fromArea, nullptr);
    fromArea->_escapeKeyCallback();
    EXPECT_NE(arrive<AreaSelectScene>(), nullptr) << "the back key does what the return button does";

    // 0: the resource check, then the story map's root with the quest state forgotten.
    SceneBase::_sceneReplaceScene = true;
    EventEntranceScene* fromHome = openEntrance(0);
    ASSERT_NE(fromHome, nullptr);
    // Set after the entrance has opened, so the 0 found later comes from the return path and not
    // from entering the screen.
    StoryManager::getOrCreate()->setQuestId(1001);
    makers.calls.clear();
    tap(fromHome->getLayer(), "return_button");
    // Either screen is accepted as the story map's root; the test does not fix which of the two
    // the account gets.
    ASSERT_TRUE(stepUntil([&] { return makers.count("continent-select") + makers.count("area-select") > 0; }));
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), 0);

    // Any other kind: nothing.
    SceneBase::_sceneReplaceScene = true;
    EventEntranceScene* odd = openEntrance(7);
    ASSERT_NE(odd, nullptr);
    // Emptied so that an empty list after the tap means the button asked for no screen at all.
    makers.calls.clear();
    tap(odd->getLayer(), "return_button");
    settle();
    EXPECT_EQ(running<EventEntranceScene>(), odd);
    EXPECT_TRUE(makers.calls.empty());
}

}  // namespace
