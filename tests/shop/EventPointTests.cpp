/*
 * Checks the exchange, reward and mission screens of a point event for an account that holds 600
 * points and has earned 1,500 in total. The tests first work through an opened screen with taps
 * and requests. The later ones then replace the player's event row with standing() and try the
 * rules directly on small tables of cases. That row is shared state: EventPointScheme::record()
 * and the tables created afterwards reflect it, so each case sets it before asking anything.
 * Helpers read a row's state from its colour and its tagged mark.
 */
#include "EventTestSupport.h"
#include "core/HttpRequestCover.h"
#include "data/master/EventMissionMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserEvent.h"
#include "data/user/UserItem.h"
#include "engine/Sprite.h"
#include "shop/EventMissionScene.h"
#include "shop/EventMissionSceneLayer.h"
#include "shop/EventPointChangeScene.h"
#include "shop/EventPointChangeSceneLayer.h"
#include "shop/EventPointRewardScene.h"
#include "shop/EventPointRewardSceneLayer.h"
#include "shop/EventPointScheme.h"
#include "shop/EventQuestSelectScene.h"
#include "shop/FlashPointChange.h"
#include "shop/PopUpPointChange.h"
#include "shop/TableEventMission.h"
#include "shop/TableEventPointChangeSelect.h"
#include "shop/TableEventPointRewardSelect.h"
#include "ui/EngineUtils.h"

namespace {

using eventtest::EventScreenTest;

class EventPointTest : public EventScreenTest {
protected:
    template <class T>
    T* openStarfall(const char* name) {
        return open<T>(name, {{"id", engine::Value(kStarfall)}});
    }
    // The player's standing in the point event, as given.
    static void standing(const std::string& columns) {
        // The argument is the inside of a JSON object without braces, such as "point": 500, and it
        // must not be empty because a comma is written before it. The new row replaces the old
        // one: columns that are not named do not carry over, so easy_clear_flg alone leaves normal
        // and hard uncleared.
        UserEvent::getOrCreate()->setValue(qfn::JSON::decodeObjectFromString(
            R"({"1": {"event_id": 6901, )" + columns + "}}"));
    }
    static bool grey(CSLoaderEx* layout, const std::string& path) {
        return layout->searchChild(path)->color() == EngineUtils::kGrayScale;
    }
    static bool marked(CSLoaderEx* layout) { return layout->childByTag(EventPointScheme::kDoneMarkTag) != nullptr; }
    static int flashes() {
        // The animations are counted over the whole node tree, wherever they are attached, so 1
        // also means that no second one is playing.
        return static_cast<int>(
            support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashPointChange*>(n) != nullptr; }).size());
    }
    // Taps the reward animations away.
    void dismissFlashes() {
        // Each poll taps once and reports "not done", so an animation that needs several taps, or
        // another that follows it, is dealt with as well.
        stepUntil(
            [&] {
                if (flashes() == 0) return true;
                touches.tap(284, 160);
                return false;
            },
            3000);
    }
    // The row is used straight away, so the player must already have an entry for this item.
    static int items(int id) { return UserItem::getInstance()->getValueFromPrimaryKey(id)->getNum(); }
};

TEST_F(EventPointTest, TheExchangeListsWhatIsNotUsedUpAndBrightensWhatThePointsPay) {
    auto* screen = openStarfall<EventPointChangeScene>(EventPointChangeScene::kScreenName);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayer(), "background.header.have_num"), "600");
    TableEventPointChangeSelect* table = screen->getTable();
    // Exchange 1 (limit 3) was taken three times; 3 (limit 2) once.
    EXPECT_EQ(table->getIndexList(), (std::vector<int>{0, 2, 3}));
    // Row numbers are places in the filtered list, not exchange indexes. With {0, 2, 3} listed,
    // row 1 shows exchange 2 and row 2 shows exchange 3.
    CSLoaderEx* cheap = row(table, 0);
    EXPECT_EQ(text(cheap, "button.name_frame.name"), "回復薬");
    EXPECT_EQ(text(cheap, "button.name_frame.num"), "×1");
    EXPECT_EQ(text(cheap, "button.point_frame.point"), "100");
    EXPECT_EQ(text(cheap, "button.comment_frame.comment"), "行動力を回復");
    EXPECT_FALSE(grey(cheap, "button"));
    EXPECT_EQ(cheap->searchChild<engine::ui::Text>("button.point_frame.point")->textColor(), (engine::Color4{0, 0, 0, 255}));
    CSLoaderEx* gold = row(table, 1);
    EXPECT_EQ(text(gold, "button.name_frame.num"), "×5000");
    EXPECT_FALSE(grey(gold, "button")) << "500 of 600";
    CSLoaderEx* dear = row(table, 2);
    EXPECT_TRUE(grey(dear, "button")) << "1,000 of 600";
    // The price's colour follows the same rule as the button's brightness: with 600 points, 100
    // and 500 can be paid, while 1,000 turns the row grey and its price red.
    EXPECT_EQ(dear->searchChild<engine::ui::Text>("button.point_frame.point")->textColor(), (engine::Color4{255, 0, 0, 255}));
    EXPECT_EQ(text(dear, "button.comment_frame.comment"), "限定2回");

    // A grey row opens nothing.
    tapRow(table, 2);
    settle();
    EXPECT_FALSE(screen->getPopup()->isOpen());
    tapRow(table, 0);
    settle();
    PopUpPointChange* popup = screen->getPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(screen->getSelectedIndex(), 0);
    EXPECT_EQ(text(popup, "background.name_frame.name"), "回復薬");
    EXPECT_EQ(text(popup, "background.name_frame.num"), "×1");
    EXPECT_EQ(text(popup, "background.have_frame.num"), "600");
    EXPECT_EQ(text(popup, "background.need_frame.num"), "100");
    EXPECT_EQ(text(popup, "background.need_frame.unit"), "星");
    EXPECT_EQ(text(popup, "background.have_frame.unit"), "星");
    EXPECT_NE(popup->searchChild("background.icon")->children().size(), 0u);
    shoot("exchange-popup");
    popup->close();
    settle();

    // Exchange 2 (limit 1) costs 500: taking it uses it up.
    const int gameMoney = UserData::getInstance()->getValue()->getGameMoney();
    // Cleared so that exactly one exchange request is counted below.
    ASSERT_TRUE(server->clearRecords());
    tapRow(table, 1);
    settle();
    ASSERT_TRUE(popup->isOpen());
    tap(popup, "add_button");
    // A single frame, not settle(), because the reply must still be outstanding: the cover is up
    // and no reward has started yet.
    frames.step();
    EXPECT_EQ(flashes(), 0) << "the reward waits for the reply";
    EXPECT_FALSE(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpRequestCover*>(n); }).empty());
    ASSERT_TRUE(stepUntil([] { return flashes() == 1; }));
    const auto asked = sent(EventPointChangeScene::kPointChangePath);
    ASSERT_EQ(asked.size(), 1u);
    // The request names the exchange, not the row: row 1 was tapped, and index 2 is sent.
    EXPECT_EQ(asked[0].at("index").asInt(), 2);
    EXPECT_EQ(asked[0].at("id").asInt(), kStarfall);
    settle();
    EXPECT_FALSE(popup->isOpen());
    // 600 held less the price of 500.
    EXPECT_EQ(text(screen->getLayer(), "background.header.have_num"), "100");
    EXPECT_EQ(table->getIndexList(), (std::vector<int>{0, 3})) << "used up: no longer listed";
    EXPECT_FALSE(grey(row(table, 0), "button")) << "100 held pays a price of 100";
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), gameMoney + 5000);
}

TEST_F(EventPointTest, PointsEqualToTheCostPayAndAFailedExchangeKeepsEverything) {
    auto* screen = openStarfall<EventPointChangeScene>(EventPointChangeScene::kScreenName);
    ASSERT_NE(screen, nullptr);
    // Remembered before the exchange, so the test does not depend on how many potions the account
    // starts with.
    const int held = items(1);
    // 100 of 600: one more potion.
    tapRow(screen->getTable(), 0);
    settle();
    tap(screen->getPopup(), "add_button");
    ASSERT_TRUE(stepUntil([] { return flashes() == 1; }));
    EXPECT_EQ(items(1), held + 1);
    EXPECT_EQ(text(screen->getLayer(), "background.header.have_num"), "500");
    EXPECT_EQ(screen->getTable()->getIndexList(), (std::vector<int>{0, 2, 3})) << "no limit";
    // The reward is cleared away first. Otherwise it would be counted in the zero checks after the
    // refusal, and the next tap could go to the animation instead of the row.
    dismissFlashes();

    // A scripted refusal: the popup closes, no reward plays, the points, the list and the items
    // stay as they were.
    engine::Handle<EventPointChangeScene> keep(screen);
    ASSERT_TRUE(server->script(EventPointChangeScene::kPointChangePath, R"([{"code": 3}])"));
    tapRow(screen->getTable(), 0);
    settle();
    tap(screen->getPopup(), "add_button");
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    EXPECT_TRUE(screen->getPopup()->isOpen()) << "the cover waits for the player's answer";
    EXPECT_EQ(flashes(), 0);
    // The stored record and the drawn number are checked separately, since either could change
    // without the other.
    EXPECT_EQ(EventPointScheme::record().point(), 500);
    EXPECT_EQ(text(screen->getLayer(), "background.header.have_num"), "500");
    EXPECT_EQ(screen->getTable()->getIndexList(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(items(1), held + 1);
    answerErrorPopup();
    EXPECT_TRUE(stepUntil([&] { return !screen->getPopup()->isOpen(); })) << "given up: the confirmation closes";
    EXPECT_EQ(flashes(), 0);

    // An entry such as "2:1" reads as exchange 2 taken once. Exchange 2 has a limit of 1, so it is
    // used up; exchange 1 has a limit of 3, so "1:2" leaves one more and "1:3" leaves none;
    // exchange 0 has no limit and still passes at 99. A price of 500 is met by 500 but not by 499.
    // Index 4 lies past the four exchanges and -1 before them, and both answer false however many
    // points are held.
    const struct {
        const char* columns;
        int index;
        bool takeable;
    } cases[] = {
        {R"("point": 500, "change_item_cnt": "")", 2, true},
        {R"("point": 499, "change_item_cnt": "")", 2, false},
        {R"("point": 5000, "change_item_cnt": "2:1")", 2, false},
        {R"("point": 5000, "change_item_cnt": "1:2")", 1, true},
        {R"("point": 5000, "change_item_cnt": "1:3")", 1, false},
        {R"("point": 5000, "change_item_cnt": "0:99")", 0, true},
        {R"("point": 5000, "change_item_cnt": "")", 4, false},
        {R"("point": 5000, "change_item_cnt": "")", -1, false},
    };
    for (const auto& c : cases) {
        standing(c.columns);
        EXPECT_EQ(EventPointScheme::record().isPointChangeItem(c.index), c.takeable) << c.columns << " #" << c.index;
    }
    standing(R"("point": 100, "change_item_cnt": "1:2")");
    // The list depends on the limits and not on the points: 100 points cannot pay for exchange 2
    // or 3, yet both are listed. A new table is created so that its list is built from the row
    // just set.
    EXPECT_EQ(TableEventPointChangeSelect::create()->getIndexList(), (std::vector<int>{0, 1, 2, 3}))
        << "limit 3 with 2 taken is listed";
}

TEST_F(EventPointTest, RewardsAheadComeFirstAndTheReachedGoGreyAndMarked) {
    auto* screen = openStarfall<EventPointRewardScene>(EventPointRewardScene::kScreenName);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayer(), "background.header.total_num"), "1,500");
    TableEventPointRewardSelect* table = screen->getTable();
    // The thresholds are copied out in table order so that the whole order can be compared at
    // once.
    std::vector<int> thresholds;
    for (const auto& reward : table->getRewards()) thresholds.push_back(reward.point);
    // 1,500 earned: 3,000 ahead; 500, 1,000 and 1,500 (equal to the total) reached.
    EXPECT_EQ(thresholds, (std::vector<int>{3000, 500, 1000, 1500}));
    CSLoaderEx* ahead = row(table, 0);
    EXPECT_FALSE(grey(ahead, "button"));
    EXPECT_FALSE(marked(ahead));
    EXPECT_EQ(text(ahead, "button.point_frame.point"), "3,000");
    EXPECT_EQ(text(ahead, "button.comment_frame.comment"), "行動力を回復") << "the exchange comment at the row's place";
    // Row 3 is the 1,500 reward. The total is also 1,500, and reaching a threshold exactly is
    // enough.
    CSLoaderEx* equal = row(table, 3);
    EXPECT_TRUE(grey(equal, "button"));
    EXPECT_TRUE(marked(equal));
    EXPECT_FLOAT_EQ(equal->childByTag(EventPointScheme::kDoneMarkTag)->scaleX(), 0.6f);
    shoot("rewards");

    // A reused cell loses its mark.
    table->csbDataConvert(equal, 0);
    EXPECT_FALSE(marked(equal));
    // The mark is a child of the layout and the grey is a colour on the button, so reusing a cell
    // has to undo each of them. The cell now stands for row 0, the 3,000 reward that is still
    // ahead.
    EXPECT_FALSE(grey(equal, "button"));

    // The two extremes leave one of the groups empty: with 0 nothing is reached, with 9,999
    // everything is. The order is plain ascending in both cases, so isReached(0) is what tells
    // them apart.
    for (const auto& [total, order] : std::vector<std::pair<int, std::vector<int>>>{
             {0, {500, 1000, 1500, 3000}}, {9999, {500, 1000, 1500, 3000}}}) {
        standing(R"("total_point": )" + std::to_string(total));
        TableEventPointRewardSelect* other = TableEventPointRewardSelect::create();
        std::vector<int> got;
        for (const auto& reward : other->getRewards()) got.push_back(reward.point);
        EXPECT_EQ(got, order) << total;
        EXPECT_EQ(other->isReached(0), total > 0);
    }

    // The exchange and reward screens lead to each other, while the back key leaves the pair for
    // the quest selection and does not step back through them.
    tap(screen->getLayer(), "point_change_button");
    EXPECT_NE(arrive<EventPointChangeScene>(), nullptr);
    tap(running<EventPointChangeScene>()->getLayer(), "reward_button");
    EXPECT_NE(arrive<EventPointRewardScene>(), nullptr);
    running<EventPointRewardScene>()->_escapeKeyCallback();
    EXPECT_NE(arrive<EventQuestSelectScene>(), nullptr);
}

TEST_F(EventPointTest, EachMissionKindReadsItsRecordAndAReusedCellLosesItsMark) {
    auto* screen = openStarfall<EventMissionScene>(EventMissionScene::kScreenName);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayer(), "background.header.title"), "星降りの祭典");
    TableEventMission* table = screen->getTable();
    const auto missions = EventMissionMaster::getOrCreate()->getValueFromEventId(kStarfall);
    ASSERT_EQ(table->numberOfCellsInTableView(table), missions.size());
    // The account: easy, normal and hard cleared; fewest members 3, lowest cost 12.
    std::vector<bool> achieved;
    for (size_t i = 0; i < missions.size(); ++i) achieved.push_back(marked(row(table, i)));
    // The first three follow the easy, normal and hard clears. The seventh asks for a party of at
    // most 3 and the record is 3, so it is achieved; the eighth asks for a cost of at most 10 and
    // the record is 12, so it is not.
    EXPECT_EQ(achieved, (std::vector<bool>{true, true, true, false, false, false, true, false}));
    CSLoaderEx* first = row(table, 0);
    EXPECT_EQ(text(first, "Frame.Name.Text"), "初級をクリア");
    EXPECT_EQ(text(first, "Frame.Progress.Text"), "達成度：1/1");
    EXPECT_TRUE(grey(first, "Frame"));
    EXPECT_FALSE(shown(first, "Frame.Category.Daily"));
    EXPECT_FALSE(first->searchChild("Frame.Reward")->children().empty());
    shoot("missions");
    // Index 3 is a mission not yet achieved, so turning the first cell into it must take away the
    // mark and the grey and bring the progress back to 0/1.
    table->csbDataConvert(first, 3);
    EXPECT_FALSE(marked(first));
    EXPECT_FALSE(grey(first, "Frame"));
    EXPECT_EQ(text(first, "Frame.Progress.Text"), "達成度：0/1");

    const EventMissionMasterValueEx& fewest = *missions[6];  // kind 7, value 3
    const EventMissionMasterValueEx& cost = *missions[7];    // kind 8, value 10
    // In the first case no party or cost is given, and kinds 7 and 8 still read achieved because a
    // missing record counts as 0. In the second, a party of 4 is over the limit of 3, while a cost
    // of 10 just meets 10. In the third, a party of 3 meets its limit and a cost of 11 misses by
    // one.
    const struct {
        const char* columns;
        std::vector<bool> kinds;  // kinds 1 to 8
    } cases[] = {
        {R"("easy_clear_flg": true)", {true, false, false, false, false, false, true, true}},
        {R"("death_clear_flg": true, "all_clear_flg": true, "min_clear_party": 4, "min_clear_party_cost": 10)",
         {false, false, false, false, true, true, false, true}},
        {R"("very_hard_clear_flg": true, "min_clear_party": 3, "min_clear_party_cost": 11)",
         {false, false, false, true, false, false, true, false}},
    };
    for (const auto& c : cases) {
        standing(c.columns);
        std::vector<bool> got;
        for (const auto* mission : missions) got.push_back(TableEventMission::isAchieved(*mission, EventPointScheme::record()));
        EXPECT_EQ(got, c.kinds) << c.columns;
    }
    // A written 0 is treated like a missing column: it is compared as a number, and 0 is within
    // both 3 and 10.
    standing(R"("min_clear_party": 0, "min_clear_party_cost": 0)");
    EXPECT_TRUE(TableEventMission::isAchieved(fewest, EventPointScheme::record())) << "a record of 0 reads achieved";
    EXPECT_TRUE(TableEventMission::isAchieved(cost, EventPointScheme::record()));
}

}  // namespace
