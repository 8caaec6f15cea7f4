/*
 * Checks the master tables that mostly serve as catalogues: each test fills a table from a small
 * JSON reply, then reads rows back by primary key or as a list. The recurring rule is that an
 * absent key gives a default row with zeros and empty texts, so callers can read on without a null
 * check. Other tests cover what some tables derive from their rows, such as picture paths,
 * campaign dates and the points for the next arena class. The field test also runs an action on a
 * live scene and steps frames, because its result shows only over time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DataTestSupport.h"
#include "data/master/BookCompMaster.h"
#include "data/master/BookMaster.h"
#include "data/master/BookWitchMaster.h"
#include "data/master/BuildMaster.h"
#include "data/master/CampaignGachaMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/ChaosWordMaster.h"
#include "data/master/ConversationMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EffectMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/ExpeditionMaster.h"
#include "data/master/FieldMaster.h"
#include "data/master/GameUtils.h"
#include "data/master/ItemMaster.h"
#include "data/master/MatchClassMaster.h"
#include "data/master/MaterialMaster.h"
#include "engine/Director.h"
#include "engine/LoopForever.h"
#include "engine/Scene.h"

namespace {

using datatest::at;
using datatest::fill;

using CatalogueMasterTest = datatest::TableTest;

TEST_F(CatalogueMasterTest, CardPictures) {
    CardMaster* cards = fill<CardMaster>(R"({"update_time": 1,
      "1": {"card_id": 1, "name": "力のカード", "image_no": 11, "rarity": 3, "sell_ring": 2, "equipment_skill_id": 5},
      "2": {"card_id": 2, "image_no": 12, "rarity": 12}})");
    // The icon depends on the rarity, padded to two digits, so 3 gives card03 and 12 gives card12.
    // The picture uses image_no, which is why card 1 shows card_11.
    EXPECT_EQ(cards->getImagePath(1, CardMaster::kImageTypeIcon), "image/card/card03/icon.png");
    EXPECT_EQ(cards->getImagePath(1, CardMaster::kImageTypePicture), "image/UI/icon/99_popup/card_11.png");
    EXPECT_EQ(cards->getImagePath(2, CardMaster::kImageTypeIcon), "image/card/card12/icon.png");
    // An unknown card still gets a path, built from the zeros of the default row.
    EXPECT_EQ(cards->getImagePath(9, CardMaster::kImageTypeIcon), "image/card/card00/icon.png");
    EXPECT_EQ(cards->getImagePath(9, CardMaster::kImageTypePicture), "image/UI/icon/99_popup/card_0.png");
    EXPECT_EQ(cards->getValueFromPrimaryKey(1)->equipment_skill_id(), 5);
    EXPECT_EQ(cards->getValueFromPrimaryKey(1)->sell_ring(), 2);
}

TEST_F(CatalogueMasterTest, BooksKeepTheirListsAsText) {
    // The returned pointer is not kept; the test reaches this table later through
    // BookMaster::_instance.
    fill<BookMaster>(R"({"update_time": 1, "2": {"book_id": 2, "name": "星の書", "img_path": "image/book/2.png",
                         "comment": "星", "animation_flg": 1}})");
    BookCompMaster* sets = fill<BookCompMaster>(R"({"update_time": 1, "1": {"book_comp_id": 1, "name": "古代",
                                                    "book_ids": "1:2", "comp_item_format": "1:100:0"}})");
    // The reply holds id 5 before id 2, so the order of the list below cannot come from the reply.
    BookWitchMaster* witches = fill<BookWitchMaster>(R"({"update_time": 1,
      "5": {"book_witch_id": 5, "book_id": 9, "item_format": "8:4:1"},
      "2": {"book_witch_id": 2, "book_id": 2, "item_format": "8:3:1"}})");
    EXPECT_EQ(sets->getValueFromPrimaryKey(1)->book_ids(), "1:2");
    EXPECT_EQ(sets->getValueFromPrimaryKey(1)->comp_item_format(), "1:100:0");
    std::vector<BookWitchMasterValue> rows;
    witches->getValueToVector(rows);
    // Stops the test here if a row is missing, because the next lines index the vector.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].book_witch_id(), 2);
    EXPECT_EQ(rows[0].item_format(), "8:3:1");
    EXPECT_EQ(rows[1].book_id(), 9);
    const BookMaster* books = BookMaster::_instance;
    // Follows a witch row's book_id into the book table, the join these two tables are made for.
    // Row 2 finds its book; row 5 names book 9, which has none.
    EXPECT_EQ(books->getValueFromPrimaryKey(rows[0].book_id())->name(), "星の書");
    EXPECT_EQ(books->getValueFromPrimaryKey(rows[1].book_id())->name(), "") << "a book the master lacks";
    EXPECT_EQ(books->getValueFromPrimaryKey(2)->animation_flg(), 1);
}

TEST_F(CatalogueMasterTest, BuildingsAndChaosWords) {
    BuildMaster* builds = fill<BuildMaster>(R"({"update_time": 1, "1": {"build_id": 1, "name": "城", "lv_flg": 1,
                                                "csb_node": "node_castle", "lwf_icon": "icon_castle"}})");
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->csb_node(), "node_castle");
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->lwf_icon(), "icon_castle");
    EXPECT_EQ(builds->getValueFromPrimaryKey(1)->lv_flg(), 1);
    ChaosWordMaster* words = fill<ChaosWordMaster>(R"({"update_time": 1, "3": {"chaos_word_id": 3, "word": "雷"}})");
    EXPECT_EQ(words->getValueFromPrimaryKey(3)->word(), "雷");
    // An unknown word id reads as empty text.
    EXPECT_EQ(words->getValueFromPrimaryKey(4)->word(), "");
}

TEST_F(CatalogueMasterTest, CampaignGachaDates) {
    // Three kinds of row: both dates readable in different formats, a readable start with an
    // unreadable end, and both dates empty.
    CampaignGachaMaster* campaigns = fill<CampaignGachaMaster>(R"({"update_time": 1,
      "1": {"campaign_id": 1, "kind": 5, "use_value": "3:100", "start_date": "2024-05-01 00:00:00",
            "end_date": "20240601000000", "csb_file_name": "csb/gacha/c1.csb", "gacha_list_id": 4},
      "2": {"campaign_id": 2, "start_date": "2024-05-01 00:00:00", "end_date": "someday"},
      "3": {"campaign_id": 3, "start_date": "", "end_date": ""}})");
    const CampaignGachaMasterValueEx* mixed = campaigns->getValueFromPrimaryKey(1);
    EXPECT_EQ(mixed->start_date(), at("2024-05-01 00:00:00"));
    EXPECT_EQ(mixed->end_date(), at("2024-06-01 00:00:00")) << "a dashed start with a fourteen-digit end";
    EXPECT_EQ(mixed->use_value(), "3:100");
    EXPECT_EQ(mixed->gacha_list_id(), 4);
    const CampaignGachaMasterValueEx* unreadable = campaigns->getValueFromPrimaryKey(2);
    // Unreadable text becomes -1, and so does an empty date further down; the value alone does not
    // tell them apart.
    EXPECT_EQ(unreadable->end_date(), -1);
    const CampaignGachaMasterValueEx* dateless = campaigns->getValueFromPrimaryKey(3);
    EXPECT_EQ(dateless->start_date(), -1);
    EXPECT_EQ(dateless->end_date(), -1);

    // Pins the clock between the start and end of campaign 1, so the checks do not depend on the
    // day the test runs.
    GameUtils::setFixedNow(at("2024-05-14 12:00:00"));
    EXPECT_TRUE(GameUtils::checkDate(mixed->start_date(), mixed->end_date()));
    // One date at -1 next to a real one closes the campaign, whereas -1 on both sides means no
    // limits. A change to how dates are parsed must keep this difference.
    EXPECT_FALSE(GameUtils::checkDate(unreadable->start_date(), unreadable->end_date())) << "never runs";
    EXPECT_TRUE(GameUtils::checkDate(dateless->start_date(), dateless->end_date())) << "always runs";
    // A default row never went through date parsing, so it holds 0 and not the -1 of an empty
    // date. Code that looks for dateless rows by -1 will not match an absent one.
    EXPECT_EQ(campaigns->getValueFromPrimaryKey(9)->start_date(), 0) << "the default row's dates are 0";
}

TEST_F(CatalogueMasterTest, ConversationsDegreesAndEffects) {
    // The ids come in the order 30, 10, 20, and the reply's keys are letters, so sorting has to
    // use conversation_id.
    ConversationMaster* conversations = fill<ConversationMaster>(R"({"update_time": 1,
      "z": {"conversation_id": 30, "title": "三", "type": 1}, "a": {"conversation_id": 10, "title": "一", "type": 2},
      "m": {"conversation_id": 20, "title": "二", "type": 1}})");
    std::vector<ConversationMasterValue> rows;
    conversations->getValueToVector(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].conversation_id(), 10) << "ascending id, whatever the reply's order";
    EXPECT_EQ(rows[1].title(), "二");
    // The last row is id 30, the first one in the reply.
    EXPECT_EQ(rows[2].type(), 1);
    DegreeMaster* degrees = fill<DegreeMaster>(R"({"update_time": 1, "2": {"degree_id": 2, "kind": 2, "rarity": 3,
        "name": "闘技場の星", "comment": "闘技場で10回勝つ"}})");
    EXPECT_EQ(degrees->getValueFromPrimaryKey(2)->name(), "闘技場の星");
    EXPECT_EQ(degrees->getValueFromPrimaryKey(2)->rarity(), 3);
    EffectMaster* effects = fill<EffectMaster>(R"({"update_time": 1, "1": {"effect_id": 1, "file_name": "vfx/slash.bmb"}})");
    EXPECT_EQ(effects->getValueFromPrimaryKey(1)->file_name(), "vfx/slash.bmb");
    // An absent effect has an empty file name, which a caller can test before loading anything.
    EXPECT_EQ(effects->getValueFromPrimaryKey(2)->file_name(), "");
}

TEST_F(CatalogueMasterTest, EnemiesAndExpeditions) {
    EnemyMaster* enemies = fill<EnemyMaster>(R"({"update_time": 1, "1": {"id": 1, "character_id": 3, "equipment_id": 1,
        "hp_base": 100, "hp_grow": 12, "critical": 5, "ailment_regist": "0:0:10", "name": "小鬼",
        "skill_data": "1:100:0", "ailment_data": "1:20:3,2:10:2", "element_type": 4, "element_lv": 1,
        "chara_view_type": 1, "kind": 2, "encount_conversation_id": 2, "gender": 1}})");
    const EnemyMasterValueEx* enemy = enemies->getValueFromPrimaryKey(1);
    // Hit points at level 11: the base counts for level 1 and each further level adds hp_grow, so
    // 100 + 10 * 12 = 220. The table gives only the two columns, and the sum is worked out here.
    EXPECT_EQ(enemy->hp_base() + (11 - 1) * enemy->hp_grow(), 220);
    // Lists of ailments stay unparsed, with commas between entries and colons within them.
    EXPECT_EQ(enemy->ailment_data(), "1:20:3,2:10:2");
    EXPECT_EQ(enemy->encount_conversation_id(), 2);
    EXPECT_EQ(enemy->element_type(), 4);
    const EnemyMasterValueEx* absent = enemies->getValueFromPrimaryKey(9);
    EXPECT_EQ(absent->name(), "");
    EXPECT_EQ(absent->hp_base(), 0);
    // An absent enemy has conversation 0, the same as any column with no value.
    EXPECT_EQ(absent->encount_conversation_id(), 0);
    ExpeditionMaster* expeditions = fill<ExpeditionMaster>(R"({"update_time": 1, "1": {"expedition_id": 1,
        "name": "洞窟", "level_min": 1, "level_max": 20, "time": 60, "reward": "0:100:0", "sp_reward": "8:1:1"}})");
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(1)->level_max(), 20);
    // Rewards also stay as text in their colon format; this table does not split them.
    EXPECT_EQ(expeditions->getValueFromPrimaryKey(1)->sp_reward(), "8:1:1");
}

TEST_F(CatalogueMasterTest, ItemsAndMaterials) {
    ItemMaster* items = fill<ItemMaster>(R"({"update_time": 1, "3": {"item_id": 3, "name": "有給申請書", "kind": 3,
        "profile": "p", "story": "s"}})");
    EXPECT_EQ(items->getValueFromPrimaryKey(3)->name(), "有給申請書");
    // The kind of an absent item is 0, so 0 alone does not prove that the item exists.
    EXPECT_EQ(items->getValueFromPrimaryKey(4)->kind(), 0);
    MaterialMaster* materials = fill<MaterialMaster>(R"({"update_time": 1, "12": {"material_id": 12, "rarity": 2,
        "kind": 1, "name": "銀鉱石", "sell_money": 50, "sell_ring": 1}})");
    // The folder is the material id itself, without padding, unlike the card icons.
    EXPECT_EQ(materials->getImagePath(12, MaterialMaster::kImageTypeIcon), "image/material/12/icon.png");
    EXPECT_EQ(materials->getImagePath(12, MaterialMaster::kImageTypeDetail), "image/material/12/detail.png");
    // A type outside the two known ones gives an empty path instead of falling back to the icon.
    EXPECT_EQ(materials->getImagePath(12, static_cast<MaterialMaster::ImageType>(2)), "");
    // Here an unknown id gives no path at all, while CardMaster builds one from its default row.
    // Callers of the two cannot share one check for missing pictures.
    EXPECT_EQ(materials->getImagePath(13, MaterialMaster::kImageTypeIcon), "") << "a material the table lacks";
    EXPECT_EQ(materials->getValueFromPrimaryKey(12)->sell_ring(), 1);
}

TEST_F(CatalogueMasterTest, ArenaClasses) {
    MatchClassMaster* classes = fill<MatchClassMaster>(R"({"update_time": 1,
      "1": {"match_class_id": 1, "lvup_point": 0, "middle_reward_point": "100:300", "middle_reward": "0:1000:0_1:10:0"},
      "2": {"match_class_id": 2, "lvup_point": 500}, "3": {"match_class_id": 3, "lvup_point": 1500},
      "4": {"match_class_id": 4, "lvup_point": 3000}, "5": {"match_class_id": 5, "lvup_point": 6000}})");
    // The points needed to leave a class are stored as the lvup_point of the class above: class 3
    // asks row 4 and gets 3000.
    EXPECT_EQ(classes->getNextSoul(3), 3000);
    EXPECT_EQ(classes->getNextSoul(1), 500);
    // There is no row 6, so the answer is 0. A caller must take 0 as no further class, not as a
    // goal already reached.
    EXPECT_EQ(classes->getNextSoul(5), 0) << "the top class";
    // Underscores part the rewards and colons the fields of each; the column comes back as sent.
    EXPECT_EQ(classes->getValueFromPrimaryKey(1)->middle_reward(), "0:1000:0_1:10:0");
}

TEST_F(CatalogueMasterTest, FieldScaffoldsHopInPlace) {
    // Kind 1 gives a scaffold action further down but no background action, so the two factories
    // do not share their kinds.
    EXPECT_EQ(FieldMaster::createBgAction(1), nullptr);
    // The kinds 0 and 4 lie just outside the valid range of 1 to 3 and give null, which must not
    // be passed on to runAction().
    EXPECT_EQ(FieldMaster::createScaffoldAction(0), nullptr);
    EXPECT_EQ(FieldMaster::createScaffoldAction(4), nullptr);
    for (int kind : {1, 2, 3}) {
        engine::Action* action = FieldMaster::createScaffoldAction(kind);
        // The cast also fails on null, so this covers both a missing action and one that does not
        // repeat.
        ASSERT_NE(dynamic_cast<engine::LoopForever*>(action), nullptr) << kind;
    }
    engine::Scene* scene = engine::Scene::create();
    // The scaffold has to hang in the running scene, or stepping frames would not advance its
    // action.
    engine::Director::shared().runWithScene(scene);
    engine::Node* scaffold = engine::Node::create();
    scene->addChild(scaffold);
    scaffold->runAction(FieldMaster::createScaffoldAction(2));
    // 120 frames of waiting, then 15 of the hop.
    frames.step(119);
    // Frame 119 is the last one before the wait ends, so the height must still be exactly 0.
    EXPECT_EQ(scaffold->position().y, 0.0f) << "waits four seconds";
    frames.step(8);
    // Now at frame 127, 7 frames into a hop of 15. The top lies at 7.5 frames, between two steps,
    // hence the wide tolerance of 0.5.
    EXPECT_NEAR(scaffold->position().y, 12.0f, 0.5f) << "then hops, 12 high at the top";
    frames.step(8);
    // Frame 135 ends the first round of 120 + 15, with the scaffold back on the ground; the small
    // tolerance allows for float rounding.
    EXPECT_NEAR(scaffold->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(scaffold->position().x, 0.0f, 1e-3f) << "on the spot";
    // One action still running after a full round shows that it repeats and does not end with the
    // first hop.
    EXPECT_EQ(scaffold->runningActionCount(), 1u) << "and again";
    // The row part needs no scene; it comes last because the factories above are static and work
    // without a filled table.
    FieldMaster* fields = fill<FieldMaster>(R"({"update_time": 1, "1": {"field_id": 1, "image_id": 4,
        "scroll_speed": 2, "scaffold_action": 1}})");
    EXPECT_EQ(fields->getValueFromPrimaryKey(1)->image_id(), 4);
}

}  // namespace
