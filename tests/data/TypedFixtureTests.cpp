/*
 * Loads the fixture tables through DataBaseManager, first from the test server and then from the
 * cache files, and checks that both give the same typed rows. A load is started by a request and
 * then stepped until the manager reports its end; the tables are read after that. Tables are
 * compared as text, because a text snapshot outlives the rows it was made from. Further tests read
 * known fixture values, absent ids and user progress, and let an update check replace one stale
 * table.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/AreaCampaignMaster.h"
#include "data/master/AreaMaster.h"
#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "data/master/BookCompMaster.h"
#include "data/master/BookMaster.h"
#include "data/master/BookWitchMaster.h"
#include "data/master/BuildMaster.h"
#include "data/master/CampaignGachaMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/ChaosWordMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/ConversationMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EffectMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/EventMaster.h"
#include "data/master/EventMissionMaster.h"
#include "data/master/EventPointMaster.h"
#include "data/master/ExpeditionMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MatchClassMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/RarabuMaster.h"
#include "data/master/StageMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStage.h"
#include "lib/StrUtils.h"

namespace {

using datatest::kMaster;

// fmt::join gives a view of the vector, not a string, so it is formatted here into text of its
// own. The list {1, 2} becomes "1:2" and an empty list becomes an empty string.
std::string joined(const std::vector<int>& ids) {
    return fmt::format("{}", fmt::join(ids, ":"));
}

// Every row of T as text, through the row class's own accessors.
template <class T, class V>
std::string describe(const std::function<std::string(const V&)>& row) {
    // Callers name both T and V, because a lambda is not itself a std::function and V could not be
    // deduced from it. A table without rows gives an empty text.
    std::string text;
    // The key is written in front of the columns, so a row stored under the wrong id changes the
    // text even when its columns are right. Rows come in the container's own order, which has to
    // be the same in both loads for the texts to match.
    for (const auto& [id, value] : T::getOrCreate()->getValue()) text += std::to_string(id) + "=" + row(*value) + "\n";
    return text;
}

// What the game reads of each typed table, as text, so that two loads can be compared.
std::map<std::string, std::string> typedContent() {
    // The texts are built during the call and hold no pointer into a table, so the result stays
    // valid after the tables are dropped. The keys pair up two snapshots and name the table in a
    // failure. A table takes part in the comparison by having an entry here.
    return {
        {"area_campaign_master", describe<AreaCampaignMaster, AreaCampaignMasterValue>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.area_id(), r.campaign_id(), r.start_date(), r.end_date());
         })},
        {"area_master", describe<AreaMaster, AreaMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.map_number(), joined(r.stage_id_list()),
                                r.opening_conversation_id());
         })},
        {"continent_master", describe<ContinentMaster, ContinentMasterValueEx>([](const auto& r) {
             // joined() takes a std::vector<int>, so ranges of another type go to fmt::join
             // directly. The view is used up within the same expression, while any temporary it
             // refers to is still alive.
             return fmt::format("{} {} {} {} {}", r.name(), r.map_number(), fmt::join(r.area_id_set(), ":"),
                                r.hard_mode_continent_id(), r.mode());
         })},
        {"character_master", describe<CharacterMaster, CharacterMasterValueEx>([](const auto& r) {
             // The sixteen placeholders match sixteen accessors. fmt accepts surplus arguments
             // without printing them, so an accessor added without its placeholder would not take
             // part in the comparison.
             return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", r.character_root_id(), r.root_id(),
                                r.name(), r.street_name(), r.kind(), r.element(), r.rarity(), r.cost(),
                                joined(r.lv_list()), r.max_lv(), r.hp(), r.evolution_character_ids(), r.skill_id(),
                                r.none_ring_flg(), joined(r.thema_id_list()), r.voice_skill());
         })},
        {"character_skill_master", describe<CharacterSkillMaster, CharacterSkillMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {} {}", r.name(), r.kind(), r.rank(), r.value(), r.cool_time());
         })},
        {"character_quest_master", describe<CharacterQuestMaster, CharacterQuestMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {}", r.stage_id(), r.release_kind(), r.first_quest_clear_reward());
         })},
        {"avatar_master", describe<AvatarMaster, AvatarMasterValueEx>([](const auto& r) {
             // The status figures enter through the text of makeSimpleStatusString(), so the
             // comparison covers that formatting as well as the plain columns.
             return fmt::format("{} {} {} {} {} {}", r.set_id(), r.kind(), r.acc_kind(), r.name(),
                                r.makeSimpleStatusString(), r.avatar_skill_id());
         })},
        {"avatar_skill_master", describe<AvatarSkillMaster, AvatarSkillMasterValue>([](const auto& r) {
             return fmt::format("{} {} {}", r.kind(), r.name(), r.value());
         })},
        {"book_master", describe<BookMaster, BookMasterValue>([](const auto& r) {
             return fmt::format("{} {} {}", r.name(), r.img_path(), r.animation_flg());
         })},
        {"book_comp_master", describe<BookCompMaster, BookCompMasterValue>([](const auto& r) {
             return fmt::format("{} {} {}", r.name(), r.book_ids(), r.comp_item_format());
         })},
        {"book_witch_master", describe<BookWitchMaster, BookWitchMasterValue>([](const auto& r) {
             return fmt::format("{} {}", r.book_id(), r.item_format());
         })},
        {"build_master", describe<BuildMaster, BuildMasterValue>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.lv_flg(), r.csb_node(), r.lwf_icon());
         })},
        {"card_master", describe<CardMaster, CardMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.image_no(), r.rarity(), r.equipment_skill_id());
         })},
        {"chaos_word_master", describe<ChaosWordMaster, ChaosWordMasterValueEx>([](const auto& r) {
             return r.word();
         })},
        {"campaign_gacha_master", describe<CampaignGachaMaster, CampaignGachaMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {} {}", r.kind(), r.use_value(), r.start_date(), r.end_date(),
                                r.csb_file_name());
         })},
        {"stage_master", describe<StageMaster, StageMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), joined(r.questIds()), fmt::join(r.nextStageIds(), ":"),
                                r.clear_reward_comment());
         })},
        {"quest_master", describe<QuestMaster, QuestMasterValueEx>([](const auto& r) {
             // Battle conversations are compared by number, not by content; quest 1001 gives 2.
             return fmt::format("{} {} {} {}", r.name(), r.actpt(), fmt::join(r.nextQuestIds(), ":"),
                                r.battleConversationData().size());
         })},
        {"conversation_master", describe<ConversationMaster, ConversationMasterValue>([](const auto& r) {
             return fmt::format("{} {}", r.title(), r.type());
         })},
        {"degree_master", describe<DegreeMaster, DegreeMasterValue>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.kind(), r.rarity(), r.name(), r.comment());
         })},
        {"effect_master", describe<EffectMaster, EffectMasterValue>([](const auto& r) { return r.file_name(); })},
        {"enemy_master", describe<EnemyMaster, EnemyMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {} {} {}", r.character_id(), r.hp_base(), r.hp_grow(), r.name(),
                                r.ailment_data(), r.encount_conversation_id());
         })},
        {"event_management_master", describe<EventManagementMaster, EventManagementMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.event_id(), r.start_date(), r.end_date(), joined(r.weekList()));
         })},
        {"event_master", describe<EventMaster, EventMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.banner_name(), r.stage_id(), r.point_id());
         })},
        {"event_mission_master", describe<EventMissionMaster, EventMissionMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {} {}", r.event_id(), r.name(), r.kind(), r.value(), r.rewards());
         })},
        {"event_point_master", describe<EventPointMaster, EventPointMasterValueEx>([](const auto& r) {
             // The two item lists enter by their length and the counts by their values, so a
             // difference inside an item would not show in this text.
             return fmt::format("{} {} {} {}", r.unit_name(), r.changeItemList().size(), joined(r.changeItemCountList()),
                                r.rewardItemList().size());
         })},
        {"expedition_master", describe<ExpeditionMaster, ExpeditionMasterValue>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.level_min(), r.level_max(), r.reward());
         })},
        {"item_master", describe<ItemMaster, ItemMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {}", r.name(), r.kind(), r.profile());
         })},
        {"material_master", describe<MaterialMaster, MaterialMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.rarity(), r.sell_money(), r.sell_ring());
         })},
        {"match_class_master", describe<MatchClassMaster, MatchClassMasterValueEx>([](const auto& r) {
             return fmt::format("{} {} {} {}", r.name(), r.lvup_point(), r.win_point(), r.middle_reward());
         })},
        {"rarabu_master", describe<RarabuMaster, RarabuMasterValue>([](const auto& r) {
             return std::to_string(r.book_id());
         })},
        {"thema_master", describe<ThemaMaster, ThemaMasterValue>([](const auto& r) { return r.name(); })},
        {"thema_skill_master", describe<ThemaSkillMaster, ThemaSkillMasterValueEx>([](const auto& r) {
             // needThemaCount().size() is the number of different themes, not of members: "3:3:5"
             // gives 2.
             return fmt::format("{} {} {} {}", r.name(), r.kind(), r.needThemaCount().size(),
                                fmt::join(r.targetThemaIds(), ":"));
         })},
    };
}

// Adds to the server fixture the step its tests share, a complete load of the masters.
class TypedFixtureTest : public datatest::ServerTest {
protected:
    // The manager is asked for at each use, so no pointer to it is kept across dropEverything().
    DataBaseManager* db() { return DataBaseManager::getOrCreate(); }
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void. A failure here is recorded and ends the helper, and the calling test body then goes
    // on.
    void loadMasters() {
        ASSERT_TRUE(db()->allMasterInitRequest());
        // The request only starts the load. Stepping until MasterInitIsEnd() is what lets the
        // callers read rows right after this helper returns.
        ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    }
};

TEST_F(TypedFixtureTest, ServerAndCacheFilesGiveTheSameTypedRows) {
    loadMasters();
    ASSERT_EQ(lists(kMaster).size(), 3u) << "a cold start asks the server";
    // The snapshot has to be taken before dropEverything(), as the rows behind it do not stay.
    const std::map<std::string, std::string> fromServer = typedContent();

    // A few readings of the fixtures, to be sure the rows are not empty.
    EXPECT_EQ(AreaMaster::_instance->getValueFromPrimaryKey(1)->stage_id_list(), (std::vector<int>{1, 2}));
    // This lookup runs backwards, from a stage to the area that lists it. It needs an index built
    // from the rows, so correct rows alone do not prove it.
    EXPECT_EQ(AreaMaster::_instance->getAreaIdFromStageId(6), 2);
    EXPECT_EQ(ContinentMaster::_instance->getContinentIdFromAreaId(4), 3);
    EXPECT_EQ(CharacterMaster::_instance->getValueFromPrimaryKey(2)->max_lv(), 60);
    // The escape is the ideographic space between the two figures, which is hard to tell from a
    // plain space when typed directly.
    EXPECT_EQ(AvatarMaster::_instance->getValueFromPrimaryKey(2)->makeSimpleStatusString(), "詠唱+5\u3000知力+3");
    EXPECT_EQ(CampaignGachaMaster::_instance->getValueFromPrimaryKey(1)->end_date(), datatest::at("2037-12-31 00:00:00"));
    EXPECT_EQ(StageMaster::_instance->getStageIdFromQuestId(1003), 2);

    dropEverything();
    // The reset stands between the two loads, so the empty list checked below speaks for the warm
    // start alone and not for the three entries of the cold one.
    ASSERT_TRUE(server->reset());
    loadMasters();
    EXPECT_TRUE(lists(kMaster).empty()) << "a warm start reads the cache files";
    const std::map<std::string, std::string> fromCache = typedContent();
    // Both maps come from typedContent() and have the same keys, so at() finds each name. The
    // check for empty text is needed because two tables that both failed to fill would compare
    // equal.
    for (const auto& [name, content] : fromServer) {
        EXPECT_FALSE(content.empty()) << name;
        EXPECT_EQ(fromCache.at(name), content) << name;
    }
    EXPECT_EQ(AreaMaster::_instance->getAreaIdFromStageId(6), 2) << "the index is rebuilt from the cache too";
}

TEST_F(TypedFixtureTest, AnAbsentIdReadsTheDefaultRow) {
    loadMasters();
    // The pointer is kept to be compared with the one for id 405. That comparison is of addresses,
    // so it shows that absent ids share one object and not merely equal contents. The lookups here
    // are read without a null check because an absent id still yields a row.
    const CharacterMasterValueEx* character = CharacterMaster::_instance->getValueFromPrimaryKey(404);
    EXPECT_EQ(character->character_id(), 0);
    EXPECT_EQ(character->name(), "");
    // The default row has no levels, and max_lv() has to cope with that and answer 0.
    EXPECT_TRUE(character->lv_list().empty());
    EXPECT_EQ(character->max_lv(), 0);
    EXPECT_EQ(CharacterMaster::_instance->getValueFromPrimaryKey(405), character) << "one shared default row";
    EXPECT_TRUE(AreaMaster::_instance->getValueFromPrimaryKey(404)->stage_id_list().empty());
    EXPECT_TRUE(ContinentMaster::_instance->getValueFromPrimaryKey(404)->area_id_set().empty());
    EXPECT_EQ(AreaCampaignMaster::_instance->getValueFromPrimaryKey(404)->end_date(), 0);
    EXPECT_EQ(CardMaster::_instance->getValueFromPrimaryKey(404)->name(), "");
    EXPECT_EQ(AvatarMaster::_instance->getValueFromPrimaryKey(404)->set_id(), 0);
    EXPECT_EQ(CharacterQuestMaster::_instance->getValueFromPrimaryKey(404)->stage_id(), 0);
}

TEST_F(TypedFixtureTest, TheProgressMastersReadTheirFixtures) {
    loadMasters();
    EXPECT_EQ(StageMaster::_instance->getStageIdFromQuestId(1001), 1);
    EXPECT_EQ(StageMaster::_instance->getEventDifficultyByQuestId(4002), 2);
    EXPECT_EQ(QuestMaster::_instance->getValueFromPrimaryKey(1001)->battleConversationData().size(), 2u);
    EXPECT_EQ(EnemyMaster::_instance->getValueFromPrimaryKey(1)->name(), "小鬼");
    EXPECT_EQ(EventPointMaster::_instance->getValueFromPrimaryKey(1)->changeItemList().at(1).point, 250);
    EXPECT_EQ(EventManagementMaster::_instance->getValueFromPrimaryKey(2)->weekList(), (std::vector<int>{1, 3, 5}));
    // An event can have several missions, so this lookup returns a collection, with three rows for
    // event 1, where a primary key leads to a single row.
    EXPECT_EQ(EventMissionMaster::_instance->getValueFromEventId(1).size(), 3u);
    EXPECT_EQ(MatchClassMaster::_instance->getNextSoul(1), 500);
    // The path is put together from the material id and the image type, here 12 and the icon.
    EXPECT_EQ(MaterialMaster::_instance->getImagePath(12, MaterialMaster::kImageTypeIcon), "image/material/12/icon.png");
    // The first argument is the skill id. The map gives the party's theme counts, one member of
    // theme 2 and one of theme 3.
    EXPECT_TRUE(ThemaSkillMaster::_instance->isSkillEquipment(2, {{2, 1}, {3, 1}}));

    // The checks below need the user's data on top of the masters. Even the stage master row does:
    // its isNext() depends on the state of the user's quests.
    ASSERT_TRUE(db()->allUserDataInitRequest());
    ASSERT_TRUE(stepUntil([&] { return db()->UserInitIsEnd(); }));
    EXPECT_TRUE(UserQuest::_instance->getValueFromPrimaryKey(1001)->isClear());
    EXPECT_TRUE(StageMaster::_instance->getValueFromPrimaryKey(1)->isNext()) << "quest 1002 is open";
    EXPECT_FALSE(UserQuest::_instance->isContinentMove());
    // User stages are looked up by two numbers. The pair (1, 1) has a party of two, while (1, 2),
    // with the same first number, shows an empty one.
    const UserStageValueEx* cleared = UserStage::_instance->getValueFromPrimaryKey(1, 1);
    EXPECT_EQ(cleared->partyData().size(), 2u);
    // at() throws when the kind is missing, which fails the test instead of reading some other
    // entry.
    EXPECT_EQ(cleared->avatarData().at(PHPDefine::kAvatarKindOther).avatar_id, 4);
    EXPECT_TRUE(UserStage::_instance->getValueFromPrimaryKey(1, 2)->partyData().empty());
}

TEST_F(TypedFixtureTest, DefaultRowsBeforeAndAfterTheLoad) {
    // The first run comes before any load in this test, so the tables are reached through
    // getOrCreate() and not through _instance. The text in "when" tells the two runs apart in a
    // failure.
    auto expectDefaults = [](const char* when) {
        EXPECT_EQ(QuestMaster::getOrCreate()->getValueFromPrimaryKey(404)->name(), "") << when;
        EXPECT_TRUE(QuestMaster::getOrCreate()->getValueFromPrimaryKey(404)->nextQuestIds().empty()) << when;
        EXPECT_TRUE(StageMaster::getOrCreate()->getValueFromPrimaryKey(404)->questIds().empty()) << when;
        // A quest that belongs to no stage gives 0, both with an empty index and with a filled
        // one.
        EXPECT_EQ(StageMaster::getOrCreate()->getStageIdFromQuestId(404), 0) << when;
        EXPECT_EQ(EnemyMaster::getOrCreate()->getValueFromPrimaryKey(404)->hp_base(), 0) << when;
        EXPECT_TRUE(EventPointMaster::getOrCreate()->getValueFromPrimaryKey(404)->rewardItemList().empty()) << when;
        EXPECT_TRUE(EventManagementMaster::getOrCreate()->getValueFromPrimaryKey(404)->weekList().empty()) << when;
        EXPECT_EQ(EventMaster::getOrCreate()->getValueFromPrimaryKey(404)->point_id(), 0) << when;
        EXPECT_TRUE(ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(404)->needThemaCount().empty()) << when;
        EXPECT_EQ(ItemMaster::getOrCreate()->getValueFromPrimaryKey(404)->name(), "") << when;
        EXPECT_EQ(MatchClassMaster::getOrCreate()->getValueFromPrimaryKey(404)->lvup_point(), 0) << when;
        EXPECT_EQ(ConversationMaster::getOrCreate()->getValueFromPrimaryKey(404)->title(), "") << when;
        // The test requests no user data, so for the user tables both runs read a table that has
        // not been loaded. For the masters the second run shows that a filled table still has its
        // default row.
        EXPECT_EQ(UserQuest::getOrCreate()->getValueFromPrimaryKey(404)->state(), 0) << when;
        EXPECT_TRUE(UserStage::getOrCreate()->getValueFromPrimaryKey(404, 1)->partyData().empty()) << when;
    };
    expectDefaults("before the load");
    // The first run has created tables through getOrCreate(). They are dropped so that the load
    // does not start from them.
    dropEverything();
    loadMasters();
    expectDefaults("after the load");
}

TEST_F(TypedFixtureTest, TheUpdateCheckReplacesTheStagesAndTheirQuestIndex) {
    loadMasters();
    // Stage 77 stands in place of the loaded rows and claims two quests. Quest 9999 belongs to no
    // fixture stage, and 1003 belongs to stage 2, so together they show whether old index entries
    // are removed and whether shared ones are put right.
    datatest::fill<StageMaster>(R"({"update_time": 99, "77": {"stage_id": 77, "quest_ids": "9999:1003"}})");
    // Confirms that the index follows the replaced table; otherwise the checks after the update
    // would prove nothing.
    ASSERT_EQ(StageMaster::_instance->getStageIdFromQuestId(1003), 77);
    // Clears the record of the first load, so the list checked below holds just what the update
    // check asks for.
    ASSERT_TRUE(server->reset());
    // The stamp 100 is ahead of the update_time 99 given to the table above, which makes the stage
    // table stale. It is the one table named, and the one requested again.
    engine::ValueMap stamps{{"stage_master", engine::Value(100)}};
    EXPECT_TRUE(db()->callbackUpdateCheckRequest(stamps));
    // The update check starts a load as the first request did, so the new rows can be read only
    // once the manager reports the end.
    ASSERT_TRUE(stepUntil([&] { return db()->MasterInitIsEnd(); }));
    EXPECT_EQ(lists(kMaster), std::vector<std::string>{"stage_master"});
    // The row count has to equal that of the fixture: a load that merged into the old table would
    // leave stage 77 as one row too many.
    EXPECT_EQ(StageMaster::_instance->getValueMax(), static_cast<int>(datatest::fixtureRows("stage_master")));
    EXPECT_EQ(StageMaster::_instance->getValueFromPrimaryKey(77)->stage_id(), 0) << "no row of the old load survives";
    // The index is rebuilt along with the rows: 9999 is gone and gives 0, and 1003 leads to stage
    // 2 again instead of 77.
    EXPECT_EQ(StageMaster::_instance->getStageIdFromQuestId(9999), 0);
    EXPECT_EQ(StageMaster::_instance->getStageIdFromQuestId(1003), 2);
}

}  // namespace
