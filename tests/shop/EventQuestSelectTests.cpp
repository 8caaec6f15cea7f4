/*
 * Follows an event's quest selection from its opening requests through the quest list and the
 * reward animations to the screens its buttons and rows lead to. The event comes in either as an
 * "id" argument or from EventManager, which also carries the points just won and the clear flag.
 * The animations run in sequence, first the clear, then the points banner, then one mission at a
 * time, so tests tap the missions away before they press anything else. The bonus-row and VIP
 * tests skip the screen and call the table and the layer directly. A chosen quest is handed on
 * through StoryManager.
 */
#include "EventTestSupport.h"
#include "data/master/EventMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserEvent.h"
#include "data/user/UserQuest.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryObi.h"
#include "quest/FriendSelectScene.h"
#include "shop/EventEntranceScene.h"
#include "shop/EventMissionScene.h"
#include "shop/EventPointChangeScene.h"
#include "shop/EventQuestSelectScene.h"
#include "shop/EventQuestSelectSceneLayer.h"
#include "shop/FlashEventMissionClear.h"
#include "shop/TableEventQuestSelect.h"
#include "ui/LabelEx.h"
#include "ui/WebViewLayer.h"

namespace {

using eventtest::EventScreenTest;
using Scene = EventQuestSelectScene;

class EventQuestSelectTest : public EventScreenTest {
protected:
    // Passes the event in as an argument. Other tests call EventManager's init() and open the
    // screen with no argument, which selects the event just as well.
    Scene* openEvent(int period) { return open<Scene>(Scene::kScreenName, {{"id", engine::Value(period)}}); }
    template <class T>
    static std::vector<T*> shownNodes() {
        std::vector<T*> out;
        for (engine::Node* n : support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; })) {
            out.push_back(dynamic_cast<T*>(n));
        }
        return out;
    }
    static std::vector<std::string> hiddenIcons(CSLoaderEx* layout) {
        std::vector<std::string> hidden;
        // The icons are checked from easiest to hardest, so the expected lists must keep that
        // order. A row with one difficulty gives the four other names.
        for (const char* icon : {"easy_icon", "normal_icon", "hard_icon", "very_hard_icon", "death_icon"}) {
            if (!shown(layout, std::string("normal_button.") + icon)) hidden.emplace_back(icon);
        }
        return hidden;
    }
    // The player's quests of the two event stages as given: quest id -> cleared.
    static void quests(const std::vector<std::pair<int, bool>>& rows) {
        // Rows are keyed by a running number, not by quest id: {6901, true}, {6902, false} becomes
        // "1" with quest 6901 in state 3 and "2" with quest 6902 in state 1. A quest left out gets
        // no row, which is how the cases below describe a locked quest.
        std::string json = "{";
        int n = 0;
        for (const auto& [questId, cleared] : rows) {
            if (n) json += ",";
            json += "\"" + std::to_string(++n) + "\": {\"quest_id\": " + std::to_string(questId) + ", \"state\": " +
                    (cleared ? "3" : "1") + ", \"rank\": 2}";
        }
        UserQuest::getOrCreate()->setValue(qfn::JSON::decodeObjectFromString(json + "}"));
    }
    // Taps the screen until no reward animation is left, counting the missions shown one by one.
    std::vector<int> tapThroughMissions() {
        // The first mission must already be on screen when this is called, because a poll that
        // finds no animation ends the wait and returns what was seen so far.
        std::vector<int> seen;
        stepUntil(
            [&] {
                auto flashes = shownNodes<FlashEventMissionClear>();
                if (flashes.size() > 1) ADD_FAILURE() << "two mission animations at once";
                if (flashes.empty()) return true;
                // An animation may need several taps, so an id is added only when it differs from
                // the last one. Three missions thus give three entries, however many polls each
                // took.
                if (seen.empty() || seen.back() != flashes.front()->getMissionId()) seen.push_back(flashes.front()->getMissionId());
                touches.tap(284, 160);
                return false;
            },
            3000);
        return seen;
    }
};

TEST_F(EventQuestSelectTest, ThreeRequestsGoOutInOrderAndThePointEventShowsItsPeriodPointsAndQuests) {
    Scene* screen = openEvent(kStarfall);
    ASSERT_NE(screen, nullptr);
    // Other requests are filtered out, so the comparison is about the relative order of these
    // three.
    std::vector<std::string> asked;
    for (const std::string& path : paths()) {
        if (path == kUpdateCheck || path == Scene::kRegistDataPath || path == Scene::kMissionConfPath) asked.push_back(path);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{kUpdateCheck, Scene::kRegistDataPath, Scene::kMissionConfPath}));
    for (const char* path : {Scene::kRegistDataPath, Scene::kMissionConfPath}) {
        ASSERT_EQ(sent(path).size(), 1u);
        EXPECT_EQ(sent(path)[0].at("id").asInt(), kStarfall) << path;
    }
    CSLoaderEx* layer = screen->getLayer();
    EXPECT_TRUE(shown(layer, "point_frame"));
    EXPECT_TRUE(shown(layer, "point_change_button"));
    EXPECT_TRUE(shown(layer, "detail_button"));
    EXPECT_FALSE(shown(layer, "campaign_frame"));
    EXPECT_EQ(text(layer, "point_frame.have_point"), "600");
    EXPECT_EQ(text(layer, "point_frame.total_point"), "1,500");
    // Looking for the month sign alone shows that a date was written without tying the test to the
    // period's dates.
    EXPECT_NE(text(layer, "left_bg.start_date").find("月"), std::string::npos);
    EXPECT_FALSE(screen->getEnteredAreaIds().empty());
    EXPECT_FALSE(layer->searchChild("scroll_view")->children().empty()) << "a visited area drifts behind";

    // All three cleared and the bonus open: the bonus heads, the others shift by one.
    TableEventQuestSelect* table = screen->getTable();
    EXPECT_EQ(table->getQuestIds(), (std::vector<int>{6904, 6901, 6902, 6903}));
    // The bonus quest and the first ordinary quest are both easy, so rows 0 and 1 hide the same
    // icons; with the bonus at the head, each ordinary quest sits one row lower.
    EXPECT_EQ(hiddenIcons(row(table, 0)), (std::vector<std::string>{"normal_icon", "hard_icon", "very_hard_icon", "death_icon"}));
    EXPECT_EQ(hiddenIcons(row(table, 1)), (std::vector<std::string>{"normal_icon", "hard_icon", "very_hard_icon", "death_icon"}));
    EXPECT_EQ(hiddenIcons(row(table, 2)), (std::vector<std::string>{"easy_icon", "hard_icon", "very_hard_icon", "death_icon"}));
    EXPECT_EQ(hiddenIcons(row(table, 3)), (std::vector<std::string>{"easy_icon", "normal_icon", "very_hard_icon", "death_icon"}));
    EXPECT_EQ(text(row(table, 1), "normal_button.quest_name"), "星降りの丘 初級");
    EXPECT_EQ(text(row(table, 1), "normal_button.use_actpt"), "3");
    EXPECT_FALSE(row(table, 1)->searchChild("normal_button.rank_icon")->children().empty()) << "cleared: its rank";
    // The bonus quest has not been cleared, so it has no rank to show. Its row carries a tagged
    // marker instead, checked next.
    EXPECT_TRUE(row(table, 0)->searchChild("normal_button.rank_icon")->children().empty());
    EXPECT_NE(row(table, 0)->searchChild("normal_button")->childByTag(TableEventQuestSelect::kMarkerTag), nullptr);
    EXPECT_EQ(tapThroughMissions(), (std::vector<int>{6901, 6902, 6903})) << "no points: the missions at once";

    // Pressed after the missions are gone, because while they play a tap on the screen goes to
    // them.
    tap(layer, "detail_button");
    frames.step();
    EXPECT_EQ(shownNodes<WebViewLayer>().size(), 1u);
}

TEST_F(EventQuestSelectTest, AfterAClearTheClearThenThePointsBannerThenEachMissionInTurn) {
    EventManager* events = EventManager::getOrCreate();
    events->init(kStarfall);
    // The points and the clear flag must be in EventManager before the screen opens: it takes each
    // of them once and resets it, which the later checks for false and 0 rely on.
    events->setAddPoint(1250);
    events->_eventClearFlg = true;
    Scene* screen = open<Scene>(Scene::kScreenName);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(events->_eventClearFlg) << "shown once";
    EXPECT_EQ(shownNodes<FlashStoryClear>().size(), 1u);
    EXPECT_EQ(screen->getPointFlash(), nullptr) << "the banner waits for the clear";
    // The missions are known while the clear is still playing, but they wait in this list until
    // their turn; it is empty again once the last one has been shown.
    EXPECT_EQ(screen->getClearMissionIds().size(), 3u);
    ASSERT_TRUE(stepUntil([] { return shownNodes<FlashStoryClear>().empty(); }, 3000));

    FlashStoryObi* band = screen->getPointFlash();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->caption()->text(), "1,250ポイント獲得!!");
    EXPECT_EQ(events->getAddPoint(), 0) << "consumed";
    EXPECT_EQ(band->position(), engine::Vec2(284, 160));
    int startEnd = -1;
    int frame = 0;
    // The handler captures frame by reference, so startEnd holds the loop's count at the moment
    // the movie reports start_end.
    band->setCommandEvent("start_end", [&](lwf::Movie*, lwf::Button*) { startEnd = frame; });
    // One picture is enough. Once it is taken, the condition in the loop stops before it reads
    // band again, and the loop itself runs on past the banner's end.
    bool shot = false;
    // The limit of 600 frames, 20 seconds at 30 a second, ends the loop even if no mission
    // appears.
    while (frame < 600 && shownNodes<FlashEventMissionClear>().empty()) {
        frames.step();
        ++frame;
        // The caption in full: the banner's picture.
        if (!shot && band->caption()->opacity() == 255) shot = !shoot("quest-select-points").empty();
    }
    EXPECT_TRUE(shot);
    // Still -1 if the movie never reported start_end, in which case the difference below would
    // mean nothing.
    ASSERT_GE(startEnd, 0);
    // Frames are divided by 30 to get seconds. A delay of 0.3 s is 9 frames, and the tolerance of
    // one and a half frames accepts 8 to 10, which covers the counter being raised only after each
    // step.
    EXPECT_NEAR((frame - startEnd) / 30.0, Scene::kPointFlashEndDelay, 1.5 / 30) << "the end comes 0.3 s after start_end";
    EXPECT_EQ(tapThroughMissions(), (std::vector<int>{6901, 6902, 6903}));
    EXPECT_TRUE(screen->getClearMissionIds().empty());

    // The server reports each mission once: back on the screen, none plays.
    ASSERT_TRUE(server->clearRecords());
    tap(screen->getLayer(), "mission_button");
    ASSERT_NE(arrive<EventMissionScene>(), nullptr);
    running<EventMissionScene>()->callbackReturnButton();
    Scene* again = arrive<Scene>();
    ASSERT_NE(again, nullptr);
    // The scene can be running before its layer exists, so the test waits for the layer before it
    // looks at what the screen shows.
    ASSERT_TRUE(stepUntil([&] { return again->getLayer() != nullptr; }));
    EXPECT_EQ(sent(Scene::kRegistDataPath).size(), 1u) << "a new screen asks again";
    EXPECT_TRUE(again->getClearMissionIds().empty());
    EXPECT_TRUE(shownNodes<FlashEventMissionClear>().empty());
}

TEST_F(EventQuestSelectTest, AnEventWithoutPointsHidesItsPointsExchangeAndDetailAndNeverShowsTheBanner) {
    EventManager::getOrCreate()->init(kForest);
    // Points are waiting although this event has none of its own, so the missing banner is due to
    // the kind of event and not to an amount of 0.
    EventManager::getOrCreate()->setAddPoint(300);
    Scene* screen = open<Scene>(Scene::kScreenName);
    ASSERT_NE(screen, nullptr);
    for (const char* node : {"point_frame", "point_change_button", "detail_button", "campaign_frame"}) {
        EXPECT_FALSE(shown(screen->getLayer(), node)) << node;
    }
    EXPECT_TRUE(shown(screen->getLayer(), "mission_button"));
    settle();
    EXPECT_EQ(screen->getPointFlash(), nullptr);
    EXPECT_EQ(screen->getTable()->getQuestIds(), (std::vector<int>{6911})) << "the locked death quest is not listed";
    // The one listed quest is of the very hard kind, the only icon left showing.
    EXPECT_EQ(hiddenIcons(row(screen->getTable(), 0)),
              (std::vector<std::string>{"easy_icon", "normal_icon", "hard_icon", "death_icon"}));
}

TEST_F(EventQuestSelectTest, TheBonusQuestHeadsOnlyWhileOpenUnclearedAndEveryOtherQuestCleared) {
    EventManager::getOrCreate()->init(kStarfall);
    // The bonus row needs three things at once: a row for 6904, that row not cleared, and 6901 to
    // 6903 all cleared. Each case after the first breaks one of them, and the bonus then
    // disappears from the list altogether. In the last case 6903 has no row, so it is missing from
    // the list too.
    const struct {
        const char* what;
        std::vector<std::pair<int, bool>> rows;
        std::vector<int> listed;
    } cases[] = {
        {"all cleared, bonus open", {{6901, true}, {6902, true}, {6903, true}, {6904, false}}, {6904, 6901, 6902, 6903}},
        {"bonus cleared", {{6901, true}, {6902, true}, {6903, true}, {6904, true}}, {6901, 6902, 6903}},
        {"one quest open", {{6901, true}, {6902, true}, {6903, false}, {6904, false}}, {6901, 6902, 6903}},
        {"bonus locked", {{6901, true}, {6902, true}, {6903, true}}, {6901, 6902, 6903}},
        {"the last locked", {{6901, true}, {6902, false}}, {6901, 6902}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows are replaced before the table is created, because the table builds its list
        // from them. No screen is open here; the event is the one given to init() above.
        quests(c.rows);
        TableEventQuestSelect* table = TableEventQuestSelect::create();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getQuestIds(), c.listed);
        EXPECT_EQ(table->hasBonusRow(), c.listed.front() == 6904);
        // A bonus row takes index 0, so the first ordinary quest is found at index 1 when there is
        // one.
        EXPECT_EQ(table->getDifficulty(table->hasBonusRow() ? 1 : 0), 0) << "the first quest is easy";
    }
    // A row past the stage's difficulty numbers keeps the marks its cell had.
    loadJson<StageMaster>(R"({"update_time": 100, "6901": {"stage_id": 6901, "quest_ids": "6901:6902:6903",
        "bonus_quest_id": 0, "event_difficult": "4"}})");
    quests({{6901, true}, {6902, true}, {6903, false}});
    TableEventQuestSelect* table = TableEventQuestSelect::create();
    ASSERT_NE(table, nullptr);
    // The stage now has three quests but a single difficulty number. The first quest takes the 4
    // and the second finds none, which is reported as -1.
    EXPECT_EQ(table->getDifficulty(0), 4);
    EXPECT_EQ(table->getDifficulty(1), -1);
    // The cases above read just the list; from here on real cells are needed, so the table joins
    // the scene and is reloaded.
    scene->addChild(table);
    table->reloadData();
    CSLoaderEx* first = row(table, 0);
    // Difficulties count from 0 for easy, so 4 is the fifth icon, death, and the other four are
    // hidden.
    EXPECT_EQ(hiddenIcons(first), (std::vector<std::string>{"easy_icon", "normal_icon", "hard_icon", "very_hard_icon"}));
    table->csbDataConvert(first, 1);
    EXPECT_EQ(hiddenIcons(first), (std::vector<std::string>{"easy_icon", "normal_icon", "hard_icon", "very_hard_icon"}))
        << "no number: the marks stay as they were";
}

TEST_F(EventQuestSelectTest, TheVipRankLeavesOneBonusNode) {
    // Rank 1 hides all four nodes. Ranks 2 to 5 keep the node numbered one lower, so rank 3 keeps
    // vip_exp2 and hides the rest. Ranks 0 and 6 lie outside that range and add nothing to the
    // list.
    const struct {
        int rank;
        std::vector<std::string> hidden;
    } cases[] = {
        {0, {}},
        {1, {"vip_exp1", "vip_exp2", "vip_exp3", "vip_exp4"}},
        {2, {"vip_exp2", "vip_exp3", "vip_exp4"}},
        {3, {"vip_exp1", "vip_exp3", "vip_exp4"}},
        {4, {"vip_exp1", "vip_exp2", "vip_exp4"}},
        {5, {"vip_exp1", "vip_exp2", "vip_exp3"}},
        {6, {}},
    };
    for (const auto& c : cases) {
        // The list starts with a name in it to show that setVipRank() appends to what is there and
        // does not replace it.
        std::vector<std::string> hidden{"point_frame"};
        EventQuestSelectSceneLayer::setVipRank(hidden, c.rank);
        std::vector<std::string> expected{"point_frame"};
        expected.insert(expected.end(), c.hidden.begin(), c.hidden.end());
        EXPECT_EQ(hidden, expected) << "rank " << c.rank;
    }
}

TEST_F(EventQuestSelectTest, AQuestRowPassesTheEntryCheckAndOpensTheSupportSelectionAsAnEventQuest) {
    Scene* screen = openEvent(kStarfall);
    ASSERT_NE(screen, nullptr);
    tapThroughMissions();
    StoryManager* story = StoryManager::getOrCreate();
    // Raised on purpose, so that the false read later shows that choosing an event quest lowers
    // it.
    story->_characterQuestFlg = true;
    // Row 0 is the bonus quest, so row 1 is quest 6901, the id expected in StoryManager.
    tapRow(screen->getTable(), 1);
    ASSERT_NE(arrive<FriendSelectScene>(), nullptr);
    EXPECT_EQ(story->getQuestId(), 6901);
    EXPECT_EQ(story->getStageId(), 6901);
    EXPECT_EQ(story->getEventId(), kStarfall);
    EXPECT_FALSE(story->_characterQuestFlg);
    EXPECT_FALSE(story->_evolutionQuestFlg);
}

TEST_F(EventQuestSelectTest, TheButtonsLeadToTheEntranceMissionsAndExchange) {
    Scene* screen = openEvent(kStarfall);
    ASSERT_NE(screen, nullptr);
    tapThroughMissions();
    tap(screen->getLayer(), "point_change_button");
    EXPECT_NE(arrive<EventPointChangeScene>(), nullptr);
    running<EventPointChangeScene>()->callbackReturnButton();
    Scene* back = arrive<Scene>();
    ASSERT_NE(back, nullptr);
    // The back key is used on the screen right after this, so its layer has to exist first. No
    // missions are tapped away this time, since they were reported on the first visit.
    ASSERT_TRUE(stepUntil([&] { return back->getLayer() != nullptr; }));
    back->_escapeKeyCallback();
    EventEntranceScene* entrance = arrive<EventEntranceScene>();
    ASSERT_NE(entrance, nullptr);
    // Coming from the quest selection, the entrance is given the home kind, so its own return
    // button leads on to the story map's root.
    EXPECT_EQ(entrance->getReturnKind(), EventEntranceScene::kReturnKindHome);
}

}  // namespace
