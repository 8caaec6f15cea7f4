/*
 * Loads small JSON tables and checks what the player's quest rows and stage records answer. The
 * quest tests go from the state in a row to questions over several ids, and from a quest up
 * through stage and area to its continent, which is why the continent test fills three master
 * tables before the player's rows. The last test covers columns that hold JSON as text and are
 * decoded into avatars and party members.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataTestSupport.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStage.h"

namespace {

using datatest::at;
using datatest::fill;

using QuestProgressTest = datatest::TableTest;

TEST_F(QuestProgressTest, EveryQuestInTheState) {
    UserQuest* quests = fill<UserQuest>(R"({"update_time": 1,
      "a": {"own_id": 9, "quest_id": 1, "state": 3, "rank": 2, "clear_cnt": 4, "release_date": "2015-03-07 05:00:00",
            "ghost_own_id": 20, "ghost_level": 30},
      "b": {"quest_id": 2, "state": 3}, "c": {"quest_id": 4, "state": 1}})");
    // Each listed quest needs a row whose state fits. Quests 1 and 2 are at 3 and pass, while 4 is
    // at 1, so one unfit quest turns the whole answer false.
    EXPECT_TRUE(quests->checkStateQuestIds({1, 2}, PHPDefine::kUserQuestStateClear));
    EXPECT_FALSE(quests->checkStateQuestIds({1, 2, 3}, PHPDefine::kUserQuestStateClear)) << "3 has no row";
    EXPECT_FALSE(quests->checkStateQuestIds({1, 4}, PHPDefine::kUserQuestStateClear));
    EXPECT_TRUE(quests->checkStateQuestIds({4}, 1));
    // With no ids there is nothing to fail, so the answer is true; a caller that needs at least
    // one quest has to check that itself.
    EXPECT_TRUE(quests->checkStateQuestIds({}, PHPDefine::kUserQuestStateClear));
    const UserQuestValueEx* row = quests->getValueFromPrimaryKey(1);
    EXPECT_TRUE(row->isClear());
    EXPECT_EQ(row->rank(), 2);
    EXPECT_EQ(row->clear_cnt(), 4);
    EXPECT_EQ(row->release_date(), at("2015-03-07 05:00:00"));
    EXPECT_EQ(row->ghost_level(), 30);
    EXPECT_FALSE(quests->getValueFromPrimaryKey(4)->isClear());
    // A missing key gives a default row with id 0, which can be read without a null check. Telling
    // a missing quest from a held one takes findQuest, which returns null.
    EXPECT_EQ(quests->getValueFromPrimaryKey(3)->quest_id(), 0);
    EXPECT_EQ(quests->findQuest(3), nullptr);
}

TEST_F(QuestProgressTest, ContinentMoveOnceANormalContinentBeyondTheFirstIsOpen) {
    // Continent 1 (area 1, stage 1, quest 101), its hard twin 3 (area 3, stage 3, quest 301),
    // continent 2 (area 2, stage 2, quest 201).
    fill<ContinentMaster>(R"({"update_time": 1, "1": {"continent_id": 1, "area_ids": "1"},
      "2": {"continent_id": 2, "area_ids": "2"}, "3": {"continent_id": 3, "area_ids": "3", "mode": 1}})");
    fill<AreaMaster>(R"({"update_time": 1, "1": {"area_id": 1, "stage_ids": "1"}, "2": {"area_id": 2, "stage_ids": "2"},
                         "3": {"area_id": 3, "stage_ids": "3"}})");
    fill<StageMaster>(R"({"update_time": 1, "1": {"stage_id": 1, "quest_ids": "101"},
      "2": {"stage_id": 2, "quest_ids": "201"}, "3": {"stage_id": 3, "quest_ids": "301"}})");
    fill<UserQuest>(R"({"update_time": 1, "a": {"quest_id": 101}, "b": {"quest_id": 301}, "c": {"quest_id": 999}})");
    EXPECT_FALSE(UserQuest::_instance->isContinentMove()) << "the first continent, its hard twin, no continent";
    // Quest 201 leads to stage 2, area 2 and continent 2. The row has no state, so holding it is
    // enough.
    fill<UserQuest>(R"({"update_time": 1, "a": {"quest_id": 101}, "b": {"quest_id": 201}})");
    EXPECT_TRUE(UserQuest::_instance->isContinentMove());
}

TEST_F(QuestProgressTest, StageRecordsDecodeTheirAvatarsAndParty) {
    UserStage* stages = fill<UserStage>(R"({"update_time": 1,
      "a": {"own_id": 9, "stage_id": 1, "difficulty": 2, "date": "20150307051000", "user_lv": 12,
            "weapon_data": "{\"avatar_id\": 1, \"base_avatar_id\": 5}", "head_data": "",
            "body_data": "not json", "other_data": "{\"avatar_id\": 4}",
            "party_data": "{\"0\": {\"character_id\": 1, \"lv\": 12}, \"1\": {\"character_id\": 3, \"lv\": 20}, \"3\": {\"character_id\": 7, \"lv\": 1}}"},
      "b": {"stage_id": 2, "difficulty": 1, "party_data": ""}})");
    const UserStageValueEx* record = stages->getValueFromPrimaryKey(1, 2);
    EXPECT_EQ(record->date(), at("2015-03-07 05:10:00"));
    EXPECT_EQ(record->user_lv(), 12);
    // A loaded record has an entry for all four kinds even when a column is empty or unreadable,
    // so at() finds each kind.
    const auto& avatars = record->avatarData();
    ASSERT_EQ(avatars.size(), 4u);
    EXPECT_EQ(avatars.at(PHPDefine::kAvatarKindWeapon).avatar_id, 1);
    EXPECT_EQ(avatars.at(PHPDefine::kAvatarKindWeapon).base_avatar_id, 5);
    EXPECT_EQ(avatars.at(PHPDefine::kAvatarKindHead).avatar_id, 0) << "an empty text";
    EXPECT_EQ(avatars.at(PHPDefine::kAvatarKindBody).avatar_id, 0) << "text that does not decode";
    EXPECT_EQ(avatars.at(PHPDefine::kAvatarKindOther).avatar_id, 4);
    EXPECT_EQ(avatars.at(PHPDefine::kAvatarKindOther).base_avatar_id, 0) << "a missing key";
    // Members are read under the keys 0, 1, 2 and so on, so character 7 under key 3 is never
    // reached. The size is asserted because the next lines index entry 1.
    ASSERT_EQ(record->partyData().size(), 2u) << "reading stops at the missing \"2\"";
    EXPECT_EQ(record->partyData()[1].character_id, 3);
    EXPECT_EQ(record->partyData()[1].lv, 20);
    EXPECT_TRUE(stages->getValueFromPrimaryKey(2, 1)->partyData().empty());
    // The default row has no avatar entries at all, unlike a loaded record, so at() by kind would
    // throw here.
    const UserStageValueEx* absent = stages->getValueFromPrimaryKey(5, 5);
    EXPECT_TRUE(absent->avatarData().empty());
    EXPECT_TRUE(absent->partyData().empty());
}

}  // namespace
