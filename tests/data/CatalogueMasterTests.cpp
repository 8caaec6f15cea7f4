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
#include "data/master/GameUtils.h"

namespace {

using datatest::at;
using datatest::fill;

using CatalogueMasterTest = datatest::TableTest;

TEST_F(CatalogueMasterTest, CardPictures) {
    CardMaster* cards = fill<CardMaster>(R"({"update_time": 1,
      "1": {"card_id": 1, "name": "力のカード", "image_no": 11, "rarity": 3, "sell_ring": 2, "equipment_skill_id": 5},
      "2": {"card_id": 2, "image_no": 12, "rarity": 12}})");
    EXPECT_EQ(cards->getImagePath(1, CardMaster::kImageTypeIcon), "image/card/card03/icon.png");
    EXPECT_EQ(cards->getImagePath(1, CardMaster::kImageTypePicture), "image/UI/icon/99_popup/card_11.png");
    EXPECT_EQ(cards->getImagePath(2, CardMaster::kImageTypeIcon), "image/card/card12/icon.png");
    EXPECT_EQ(cards->getImagePath(9, CardMaster::kImageTypeIcon), "image/card/card00/icon.png");
    EXPECT_EQ(cards->getImagePath(9, CardMaster::kImageTypePicture), "image/UI/icon/99_popup/card_0.png");
    EXPECT_EQ(cards->getValueFromPrimaryKey(1)->equipment_skill_id(), 5);
    EXPECT_EQ(cards->getValueFromPrimaryKey(1)->sell_ring(), 2);
}

TEST_F(CatalogueMasterTest, BooksKeepTheirListsAsText) {
    fill<BookMaster>(R"({"update_time": 1, "2": {"book_id": 2, "name": "星の書", "img_path": "image/book/2.png",
                         "comment": "星", "animation_flg": 1}})");
    BookCompMaster* sets = fill<BookCompMaster>(R"({"update_time": 1, "1": {"book_comp_id": 1, "name": "古代",
                                                    "book_ids": "1:2", "comp_item_format": "1:100:0"}})");
    BookWitchMaster* witches = fill<BookWitchMaster>(R"({"update_time": 1,
      "5": {"book_witch_id": 5, "book_id": 9, "item_format": "8:4:1"},
      "2": {"book_witch_id": 2, "book_id": 2, "item_format": "8:3:1"}})");
    EXPECT_EQ(sets->getValueFromPrimaryKey(1)->book_ids(), "1:2");
    EXPECT_EQ(sets->getValueFromPrimaryKey(1)->comp_item_format(), "1:100:0");
    std::vector<BookWitchMasterValue> rows;
    witches->getValueToVector(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].book_witch_id(), 2);
    EXPECT_EQ(rows[0].item_format(), "8:3:1");
    EXPECT_EQ(rows[1].book_id(), 9);
    const BookMaster* books = BookMaster::_instance;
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
    EXPECT_EQ(words->getValueFromPrimaryKey(4)->word(), "");
}

TEST_F(CatalogueMasterTest, CampaignGachaDates) {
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
    EXPECT_EQ(unreadable->end_date(), -1);
    const CampaignGachaMasterValueEx* dateless = campaigns->getValueFromPrimaryKey(3);
    EXPECT_EQ(dateless->start_date(), -1);
    EXPECT_EQ(dateless->end_date(), -1);

    GameUtils::setFixedNow(at("2024-05-14 12:00:00"));
    EXPECT_TRUE(GameUtils::checkDate(mixed->start_date(), mixed->end_date()));
    EXPECT_FALSE(GameUtils::checkDate(unreadable->start_date(), unreadable->end_date())) << "never runs";
    EXPECT_TRUE(GameUtils::checkDate(dateless->start_date(), dateless->end_date())) << "always runs";
    EXPECT_EQ(campaigns->getValueFromPrimaryKey(9)->start_date(), 0) << "the default row's dates are 0";
}

}  // namespace
