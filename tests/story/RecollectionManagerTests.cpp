/*
 * Runs RecollectionManager against small JSON tables and checks which conversation ids it offers
 * for replay. SetUp loads stages, quests, quest states and seen conversations into the table
 * singletons; a test may then swap one table and ask again. The manager is a shared singleton too,
 * so the mode chosen through replay() stays in force until it is set again. Expected lists are
 * compared whole, which makes order and repeats part of the check.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/master/AreaMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserConversation.h"
#include "data/user/UserQuest.h"
#include "lib/JSON.h"
#include "story/RecollectionManager.h"
#include "support/EngineFixture.h"

namespace {

using Ids = std::vector<int>;

// Swaps the whole table, so rows from an earlier fill do not survive. _instance is read only after
// createInstance, since the destroy call has ended the previous object.
template <class T>
void fill(const std::string& json) {
    T::destroyInstance();
    T::createInstance();
    engine::ValueMap table = qfn::JSON::decodeObjectFromString(json);
    T::_instance->initResponse(table);
}

// A small world: stage 10 of the main story with three quests (the second not cleared, the third
// reusing the first's entry conversation), the side story stage 11, and stage 12 whose quest has
// "0" for battle conversations. Conversations 42, 98 and 99 were never seen.
class RecollectionManagerTest : public support::EngineFixture {
protected:
    // The base goes first because its reset ends the game's singletons, and tables filled before
    // it would be lost.
    void SetUp() override {
        EngineFixture::SetUp();
        fill<StageMaster>(R"({"update_time": 1,
            "10": {"stage_id": 10, "name": "本編", "quest_ids": "100:101:102", "side_story_chara_id": 0},
            "11": {"stage_id": 11, "name": "外伝", "quest_ids": "110", "side_story_chara_id": 3},
            "12": {"stage_id": 12, "name": "本編二", "quest_ids": "120", "side_story_chara_id": 0}})");
        fill<QuestMaster>(R"({"update_time": 1,
            "100": {"quest_id": 100, "entry_conversation_id": 1, "clear_conversation_id": 2,
                    "battle_conversation_data": "2:1:50,1:3:40,1:2:42,1:1:41"},
            "101": {"quest_id": 101, "entry_conversation_id": 60, "clear_conversation_id": 61},
            "102": {"quest_id": 102, "entry_conversation_id": 1, "battle_conversation_data": ""},
            "110": {"quest_id": 110, "entry_conversation_id": 70},
            "120": {"quest_id": 120, "clear_conversation_id": 80, "battle_conversation_data": "0"}})");
        // The outer keys are row numbers, unrelated to quest ids. In the cases below state 3
        // counts as cleared, while state 1 is released but not cleared.
        fill<UserQuest>(R"({"update_time": 1,
            "1": {"quest_id": 100, "state": 3}, "2": {"quest_id": 101, "state": 1},
            "3": {"quest_id": 102, "state": 3}, "4": {"quest_id": 110, "state": 3}, "5": {"quest_id": 120, "state": 3}})");
        seen({1, 2, 9, 40, 41, 50, 60, 61, 70, 80});
    }

    // Replaces the seen list instead of adding to it: after seen({80}), conversation 80 is the
    // only one seen. An empty list leaves a table with update_time alone.
    static void seen(const Ids& ids) {
        // The opening brace stays unclosed here, so each id can add a comma and its row: {1}
        // becomes {"update_time": 1, "1": {"conversation_id": 1}}.
        std::string json = R"({"update_time": 1)";
        for (int id : ids) json += ", \"" + std::to_string(id) + R"(": {"conversation_id": )" + std::to_string(id) + "}";
        fill<UserConversation>(json + "}");
    }
    static RecollectionManager* replay(bool sideStory) {
        RecollectionManager::getOrCreate()->setSideStoryFlg(sideStory);
        return RecollectionManager::getOrCreate();
    }
};

TEST_F(RecollectionManagerTest, OneStageInPlayOrderOfItsClearedQuests) {
    struct Case {
        const char* what;
        bool sideStory;
        int stage;
        int story;
        Ids ids;
    };
    // Row one traced: 9 opens, quest 100 gives entry 1, group 1 gives 40 and 41, group 2 gives 50,
    // then clear 2; quest 102 adds 1 again. Group 2 is written first in the data yet comes last,
    // and 40 precedes 41 although its middle number is the larger.
    const std::vector<Case> cases = {
        {"the story conversation, then per cleared quest its entry, battle groups by key and clear; 42 unseen, "
         "quest 101 not cleared, 102's entry listed again",
         false, 10, 9, {9, 1, 40, 41, 50, 2, 1}},
        {"an unseen story conversation is left out", false, 10, 98, {1, 40, 41, 50, 2, 1}},
        {"no story conversation", false, 10, 0, {1, 40, 41, 50, 2, 1}},
        {"side-story mode on a main-story stage", true, 10, 9, {}},
        {"main-story mode on a side-story stage", false, 11, 9, {}},
        {"side-story mode lists no story conversation", true, 11, 9, {70}},
        {"\"0\" battle conversations give none", false, 12, 0, {80}},
        {"a stage the master lacks has no quests", false, 999, 0, {}},
    };
    // Each row sets its own mode, as the row before leaves its mode behind in the singleton.
    for (const Case& c : cases) {
        EXPECT_EQ(replay(c.sideStory)->getConversationData(c.stage, c.story), c.ids) << c.what;
    }
}

TEST_F(RecollectionManagerTest, NothingSeenOfAClearedQuestGivesNothing) {
    // Quests 100 and 102 are still cleared, so the empty result comes from the seen list alone.
    seen({});
    EXPECT_TRUE(replay(false)->getConversationData(10, 9).empty());
}

TEST_F(RecollectionManagerTest, AnAreasOpeningIsListedUnderTheFirstStageThatShowsIt) {
    using ByStage = std::map<int, Ids>;
    // The same object that replay(true) switches further down, so the main-story checks have to
    // come before that call.
    RecollectionManager* main = replay(false);
    EXPECT_EQ(main->getConversationData(Ids{10, 12}, 9), (ByStage{{10, {9, 1, 40, 41, 50, 2, 1}}, {12, {80}}}));
    // The opening follows the order of the requested ids, not the map's key order: with 12 asked
    // first, 9 moves there.
    EXPECT_EQ(main->getConversationData(Ids{12, 10}, 9), (ByStage{{12, {9, 80}}, {10, {1, 40, 41, 50, 2, 1}}}));
    EXPECT_EQ(main->getConversationData(Ids{11, 12}, 9), (ByStage{{12, {9, 80}}}))
        << "a side-story stage in main-story mode yields nothing and passes the opening on";
    EXPECT_EQ(replay(true)->getConversationData(Ids{10, 11, 12}, 9), (ByStage{{11, {70}}}))
        << "only stages with something to replay";
    // Stage 10 now has nothing seen and drops out of the map, and stage 12 keeps just its 80.
    seen({80});
    EXPECT_EQ(replay(false)->getConversationData(Ids{10, 12}, 9), (ByStage{{12, {80}}})) << "an unseen opening never";
}

TEST_F(RecollectionManagerTest, TheBraveEpisodesOpenWithAReleasedStageOfAreaTwo) {
    fill<AreaMaster>(R"({"update_time": 1, "2": {"area_id": 2, "stage_ids": "11:12"}})");
    EXPECT_TRUE(RecollectionManager::getOrCreate()->isBraveRelease());
    // Quest 100 belongs to stage 10, which is outside area 2's "11:12".
    fill<UserQuest>(R"({"update_time": 1, "1": {"quest_id": 100, "state": 3}})");
    EXPECT_FALSE(RecollectionManager::getOrCreate()->isBraveRelease()) << "area 2's stages hold no open quest";
    fill<UserQuest>(R"({"update_time": 1, "1": {"quest_id": 120, "state": 1}})");
    EXPECT_TRUE(RecollectionManager::getOrCreate()->isBraveRelease()) << "released is enough, cleared or not";
}

TEST_F(RecollectionManagerTest, TheModeAndTheCharacterAreKept) {
    // This local hides the fixture's replay() helper, so the mode is still untouched when the
    // defaults are read.
    RecollectionManager* replay = RecollectionManager::getOrCreate();
    EXPECT_FALSE(replay->getSideStoryFlg());
    EXPECT_EQ(replay->getCharacterQuestCharacterId(), 0);
    replay->setSideStoryFlg(true);
    replay->setCharacterQuestCharacterId(3);
    EXPECT_TRUE(RecollectionManager::getOrCreate()->getSideStoryFlg());
    EXPECT_EQ(RecollectionManager::getOrCreate()->getCharacterQuestCharacterId(), 3);
}

}  // namespace
