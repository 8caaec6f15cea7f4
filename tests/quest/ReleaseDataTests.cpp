/*
 * Checks how StoryManager turns a cleared quest and the newly held quests into a release kind and
 * a list of ids. A small hand-made world of continents, areas, stages and quests goes into the
 * master singletons, `clear` loads the player's quests and runs makeReleaseData, and the tests
 * read the outcome back from the manager.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"

namespace {

using namespace questtest;

// A story of its own: continent 1 (areas 1 and 2, hard form 3), continent 2, and the hard-mode
// continent 3. Area 1 holds stages 10, 12, 15 (a side story) and 16; area 2 stage 20; continent
// 2's area 3 stage 30; continent 3's area 4 stage 40. Quests: stage 10 holds 100 and 101, the
// others one quest each (stage id x 10), stage 30 also 301.
class ReleaseDataTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        popuptest::load<ContinentMaster>(rows({
            row({{"continent_id", Value(1)}, {"area_ids", Value("1:2")}, {"hard_mode_continent_id", Value(3)}, {"mode", Value(0)}}),
            row({{"continent_id", Value(2)}, {"area_ids", Value("3")}, {"mode", Value(0)}}),
            row({{"continent_id", Value(3)}, {"area_ids", Value("4")}, {"mode", Value(1)}})}));
        // The order within "10:12:15:16" matters: stage 16 stands last, so clearing it finishes
        // area 1.
        popuptest::load<AreaMaster>(rows({row({{"area_id", Value(1)}, {"stage_ids", Value("10:12:15:16")}}),
                                          row({{"area_id", Value(2)}, {"stage_ids", Value("20")}}),
                                          row({{"area_id", Value(3)}, {"stage_ids", Value("30")}}),
                                          row({{"area_id", Value(4)}, {"stage_ids", Value("40")}})}));
        // A side_story_chara_id other than 0 marks a side story; here that is stage 15 alone.
        auto stage = [](int id, const char* quests, int sideStory = 0) {
            return row({{"stage_id", Value(id)}, {"quest_ids", Value(quests)}, {"side_story_chara_id", Value(sideStory)}});
        };
        popuptest::load<StageMaster>(rows({stage(10, "100:101"), stage(12, "120"), stage(15, "150", 3), stage(16, "160"),
                                           stage(20, "200"), stage(30, "300:301"), stage(40, "400")}));
        popuptest::load<UserQuest>({});
        // What was recorded before, so that a call that stores nothing shows.
        story().setReleaseKind(StoryManager::kReleaseContinentClear);
        story().setReleaseMasterIds({99});
    }
    void TearDown() override {
        // Mirrors SetUp: just the tables loaded there and the manager are destroyed, before the
        // popup base tears down.
        ContinentMaster::destroyInstance();
        AreaMaster::destroyInstance();
        StageMaster::destroyInstance();
        UserQuest::destroyInstance();
        StoryManager::destroyInstance();
        PopupTest::TearDown();
    }
    StoryManager& story() { return *StoryManager::getOrCreate(); }
    // The player holds the old quests and the new ones after the clear of `cleared`.
    void clear(int cleared, const std::vector<int>& old, const std::vector<int>& opened) {
        // Old quests come first with state 3, new ones follow with state 1. The cleared quest is
        // not added by itself, so a case lists it in `old`.
        std::vector<ValueMap> held;
        for (int id : old) held.push_back(row({{"quest_id", Value(id)}, {"state", Value(3)}}));
        for (int id : opened) held.push_back(row({{"quest_id", Value(id)}, {"state", Value(1)}}));
        popuptest::load<UserQuest>(rows(held));
        // Runs after the load because the new quests are those now held that `old` does not name.
        story().makeReleaseData(cleared, old);
    }
};

TEST_F(ReleaseDataTest, KindAndIdsFollowWhereTheClearedQuestAndTheNewQuestsLie) {
    // In the second case quest 101 ends stage 10, which is not area 1's last stage; 120 lies on
    // stage 12 and 150 on side story 15, giving 15 before 12. In "two entries", 300 and 301 both
    // lie in continent 2, so it is listed twice, and two entries select the combined kind.
    struct Case {
        const char* name;
        int cleared;
        std::vector<int> old;
        std::vector<int> opened;
        StoryManager::ReleaseKind kind;
        std::vector<int> ids;
    } cases[] = {
        {"not the stage's last quest", 100, {100}, {101, 120}, StoryManager::kReleaseContinentClear, {99}},
        {"mid-area: side stories first", 101, {100, 101}, {120, 150}, StoryManager::kReleaseStage, {15, 12}},
        {"mid-area, only a new continent", 101, {100, 101}, {300, 301}, StoryManager::kReleaseStage, {}},
        {"last stage of a non-final area", 160, {100, 101, 160}, {200}, StoryManager::kReleaseArea, {2}},
        {"continent's last: one normal continent", 200, {200}, {300}, StoryManager::kReleaseContinent, {2}},
        {"continent's last: one hard continent", 200, {200}, {400}, StoryManager::kReleaseHardMode, {3}},
        {"continent's last: two entries", 200, {200}, {300, 301}, StoryManager::kReleaseContinentAndHardMode, {2, 2}},
        {"hard continent's last, none new", 400, {400}, {}, StoryManager::kReleaseHardModeClear, {}},
        {"normal continent's last, none new", 200, {200}, {}, StoryManager::kReleaseContinentClear, {}},
        {"quest 0", 0, {}, {100}, StoryManager::kReleaseContinentClear, {99}},
        {"a quest without a stage", 999, {}, {100}, StoryManager::kReleaseContinentClear, {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again per case, or one case would see the ids of the one before. Where the expected
        // kind is also kReleaseContinentClear, the ids tell the outcomes apart: {99} means nothing
        // was stored, {} that an empty list was.
        story().setReleaseKind(StoryManager::kReleaseContinentClear);
        story().setReleaseMasterIds({99});
        clear(c.cleared, c.old, c.opened);
        EXPECT_EQ(story().getReleaseKind(), c.kind);
        EXPECT_EQ(story().getReleaseMasterIds(), c.ids);
    }
}

TEST_F(ReleaseDataTest, TwoNewQuestsOfOneNewStageNameItTwice) {
    // Stage 12 now holds two quests, 120 and 121, and both are opened by the clear of 101.
    popuptest::load<StageMaster>(rows({row({{"stage_id", Value(10)}, {"quest_ids", Value("100:101")}}),
                                       row({{"stage_id", Value(12)}, {"quest_ids", Value("120:121")}}),
                                       row({{"stage_id", Value(16)}, {"quest_ids", Value("160")}})}));
    clear(101, {100, 101}, {120, 121});
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseStage);
    // One entry per new quest, not per stage, so duplicates stay in the list.
    EXPECT_EQ(story().getReleaseMasterIds(), std::vector<int>({12, 12}));
    EXPECT_TRUE(story().isStageRelease());
    EXPECT_TRUE(story().isReleaseMasterId(12));
    EXPECT_FALSE(story().isReleaseMasterId(16));
    // A rank other than 0 is set first, so that the 0 read after the reset proves it was cleared.
    story().setRank(4);
    story().resetReleaseData();
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseNone);
    EXPECT_TRUE(story().getReleaseMasterIds().empty());
    EXPECT_EQ(story().getRank(), 0);
}

}  // namespace
