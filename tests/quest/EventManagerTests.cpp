/*
 * Checks how the event manager enters an event, tells a point event from a plain one and judges
 * the event cleared, on master rows built by hand. The data is followed in a chain: a management
 * id leads to an event, the event to its stage, and the stage's quest list is held against the
 * states in UserQuest. The manager comes from getOrCreate and keeps what was entered, so it is
 * reset around each test and init has to run before the other questions mean anything.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/EventMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "quest/EventManager.h"

namespace {

using namespace questtest;

// The entered event and its clear, over a small world: event 1 (stage 10, points 1), event 2
// (stage 11 without quests, no points), event 3 (points 0), event 4 (points -1).
class EventManagerTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        auto event = [](int id, int stage, int point) {
            return Value(row({{"event_id", Value(id)}, {"stage_id", Value(stage)}, {"point_id", Value(point)}}));
        };
        // The map keys are the ids as text, matching the id column of each row.
        popuptest::load<EventMaster>(ValueMap{{"1", event(1, 10, 1)}, {"2", event(2, 11, 0)}, {"3", event(3, 12, 0)},
                                              {"4", event(4, 12, -1)}});
        auto period = [](int uId, int eventId) { return Value(row({{"u_id", Value(uId)}, {"event_id", Value(eventId)}})); };
        popuptest::load<EventManagementMaster>(
            ValueMap{{"21", period(21, 1)}, {"22", period(22, 2)}, {"23", period(23, 3)}, {"24", period(24, 4)}});
        auto stage = [](int id, const char* quests) {
            return Value(row({{"stage_id", Value(id)}, {"quest_ids", Value(quests)}}));
        };
        popuptest::load<StageMaster>(ValueMap{{"10", stage(10, "901:902")}, {"11", stage(11, "")}, {"12", stage(12, "903")}});
        events = EventManager::getOrCreate();
        events->reset();
    }
    // The entered event goes first, while the masters it was read from still exist; the base class
    // takes down its own part last.
    void TearDown() override {
        events->reset();
        EventMaster::destroyInstance();
        EventManagementMaster::destroyInstance();
        QuestTest::TearDown();
    }
    // The table is built anew from the given pairs, so a quest left out has no row in it at all.
    static void quests(const std::vector<std::pair<int, int>>& states) {
        ValueMap table;
        for (const auto& [questId, state] : states) {
            table[std::to_string(questId)] = Value(row({{"quest_id", Value(questId)}, {"state", Value(state)}}));
        }
        popuptest::load<UserQuest>(table);
    }
    EventManager* events = nullptr;
};

TEST_F(EventManagerTest, InitEntersThePeriodsEventAndForgetsTheRest) {
    // The points and the clear flag are dirtied first, so that the zeros below can only come from
    // init.
    events->setAddPoint(30);
    events->_eventClearFlg = true;
    EXPECT_TRUE(events->init(22));
    EXPECT_EQ(events->getEventManagementId(), 22);
    EXPECT_EQ(events->getEventId(), 2);
    EXPECT_EQ(events->getAddPoint(), 0);
    EXPECT_FALSE(events->_eventClearFlg);
    events->reset();
    EXPECT_EQ(events->getEventManagementId(), 0);
    EXPECT_EQ(events->getEventId(), 0);
}

TEST_F(EventManagerTest, OnlyAnEventWithAPointTableIsAPointEvent) {
    EXPECT_FALSE(events->isPointEvent()) << "no event entered";
    const struct {
        int period;
        bool points;
    } cases[] = {{21, true}, {22, false}, {23, false}, {24, false}, {99, false}};
    // There is no reset between the rows: period 22 is entered while 21's point event still
    // stands, so init must replace it. Period 99 has no management row and must not count as a
    // point event either.
    for (const auto& c : cases) {
        events->init(c.period);
        EXPECT_EQ(events->isPointEvent(), c.points) << c.period;
    }
}

TEST_F(EventManagerTest, TheEventIsClearedWhenEveryQuestOfItsStageIs) {
    constexpr int kOpen = 1;
    constexpr int kClear = PHPDefine::kUserQuestStateClear;
    events->init(22);
    EXPECT_TRUE(events->setEventClear()) << "a stage without quests";
    EXPECT_TRUE(events->_eventClearFlg);

    events->init(21);
    // Raised by hand so that a failed check has to lower it, not merely leave it alone.
    events->_eventClearFlg = true;
    quests({{901, kClear}, {902, kOpen}});
    EXPECT_FALSE(events->setEventClear());
    EXPECT_FALSE(events->_eventClearFlg) << "a flag set before goes";
    // Stage 10 lists 901 and 902. With no row for 902 the event stays uncleared, just as with a
    // row in the open state.
    quests({{901, kClear}});
    EXPECT_FALSE(events->setEventClear()) << "a quest not yet open";
    quests({{901, kClear}, {902, kClear}});
    EXPECT_TRUE(events->setEventClear());
    EXPECT_TRUE(events->_eventClearFlg);
}

}  // namespace
