/*
 * Checks the tables that govern growth (experience curves, prices, rewards, unlock levels and
 * synthesis) by filling them from small JSON replies and asking for values at chosen levels, ranks
 * and rarities. Buildings, character curves and skill curves are read through one object from
 * getOrCreate, which picks among the tables filled for the separate kinds. The synthesis tests
 * share a set of characters and skills built so that each material resembles the base in a
 * different way. The closing test loads the local server's tables instead and samples them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/ini/BuildExpTableArena.h"
#include "data/ini/BuildExpTableCastle.h"
#include "data/ini/BuildExpTableIni.h"
#include "data/ini/BuildExpTableMinigame.h"
#include "data/ini/CharacterElementIni.h"
#include "data/ini/CharacterEventInfoIni.h"
#include "data/ini/CharacterEvolutionIni.h"
#include "data/ini/CharacterExpTableIni.h"
#include "data/ini/CharacterExpTableIniLR.h"
#include "data/ini/CharacterExpTableIniR.h"
#include "data/ini/CharacterRingConfigIni.h"
#include "data/ini/CharacterSellConfigIni.h"
#include "data/ini/CharacterSkillExpTableIni.h"
#include "data/ini/CharacterSkillExpTableIni2S.h"
#include "data/ini/CharacterSkillExpTableIni6C.h"
#include "data/ini/FriendExpTableIni.h"
#include "data/ini/FriendLevelRewardIni.h"
#include "data/ini/LockSettingIni.h"
#include "data/ini/SynthesisCampainIni.h"
#include "data/ini/SynthesisExpCharacterIni.h"
#include "data/ini/SynthesisExpRarityIni.h"
#include "data/ini/SynthesisExpenseConfigIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/GameUtils.h"

namespace {

using datatest::fill;

class GrowthRuleTest : public datatest::TableTest {};

TEST_F(GrowthRuleTest, BuildingRowsOfFiveColumnsCarryTheirColumns) {
    // A row holds experience, value, visual, effect and icon. Level 3 has only two columns, so its
    // experience 300 counts while its value 3 is dropped.
    BuildExpTableCastle* castle =
        fill<BuildExpTableCastle>(R"({"update_time": 1, "2": "100,3,a,b,7", "3": "300,3", "5": "800,6,c,d,9"})");
    const BuildExpTableIni* build = BuildExpTableIni::getOrCreate();
    EXPECT_EQ(build->getExpFromLevel(1, 2), 100);
    EXPECT_EQ(build->getValueFromLevel(1, 2), 3);
    EXPECT_EQ(build->getVisualFromLevel(1, 2), "a");
    EXPECT_EQ(build->getEffectFromLevel(1, 2), "b");
    EXPECT_EQ(build->getIconFromLevel(1, 2), 7);
    EXPECT_EQ(build->getExpFromLevel(1, 3), 300) << "a short row keeps its experience";
    EXPECT_EQ(build->getValueFromLevel(1, 3), 0);
    EXPECT_EQ(build->getVisualFromLevel(1, 3), "");
    EXPECT_EQ(castle->getValueList().size(), 2u);
    EXPECT_EQ(build->getExpList(1).size(), 3u);

    // A building named at castle level 5 opens there; one named nowhere is always open.
    EXPECT_FALSE(build->isOpen(6, 4));
    EXPECT_TRUE(build->isOpen(6, 5));
    EXPECT_TRUE(build->isOpen(9, 1));
    EXPECT_FALSE(build->isOpen(3, 1)) << "the first level that names it";

    fill<BuildExpTableCastle>(R"({"update_time": 2, "3": "300,4,e,f,1"})");
    EXPECT_EQ(build->getVisualFromLevel(1, 2), "") << "a reload forgets the levels it no longer carries";
    EXPECT_EQ(build->getValueFromLevel(1, 5), 0);
    EXPECT_EQ(build->getExpFromLevel(1, 2), 0);
    EXPECT_EQ(build->getValueFromLevel(1, 3), 4);
}

TEST_F(GrowthRuleTest, BuildingKindsAnswerTheirColumnsOnly) {
    fill<BuildExpTableArena>(R"({"update_time": 1, "1": "50,2,arena,flag,3"})");
    fill<BuildExpTableMinigame>(R"({"update_time": 1, "1": "60,2,bird,wing,3"})");
    // Of the columns asked here, kinds 6 and 7 give only their effect; the rest read 0 or an empty
    // string although the replies hold them.
    const BuildExpTableIni* build = BuildExpTableIni::getOrCreate();
    EXPECT_EQ(build->getExpFromLevel(6, 1), 0) << "the arena's experience is never read";
    EXPECT_TRUE(build->getExpList(6).empty());
    EXPECT_EQ(build->getEffectFromLevel(6, 1), "flag");
    EXPECT_EQ(build->getEffectFromLevel(7, 1), "wing");
    EXPECT_EQ(build->getVisualFromLevel(6, 1), "");
    EXPECT_EQ(build->getValueFromLevel(7, 1), 0);
    EXPECT_EQ(build->getIconFromLevel(2, 1), 0);
    EXPECT_EQ(build->getEffectFromLevel(2, 1), "");
    // Level keys that are not numbers are level 0; the stamp is not a level.
    BuildExpTableCastle* castle = fill<BuildExpTableCastle>(R"({"update_time": 1, "top": "40,1,x,y,z"})");
    EXPECT_EQ(castle->getExpFromLevel(0), 40);
    EXPECT_EQ(castle->getIconFromLevel(0), 0) << "an icon that is not a number reads 0";
    EXPECT_EQ(castle->getExpList().size(), 1u);

    // Destroying the façade drops the castle table too, so the castle pointer is not used past
    // this point.
    BuildExpTableIni::destroyInstance();
    EXPECT_EQ(BuildExpTableCastle::_instance, nullptr);
    EXPECT_NE(BuildExpTableArena::_instance, nullptr) << "the façade leaves the arena alone";
}

TEST_F(GrowthRuleTest, CharacterCurvesSellValuesAndRings) {
    fill<CharacterExpTableIniR>(R"({"update_time": 1, "1": 0, "2": "60"})");
    fill<CharacterExpTableIniLR>(R"({"update_time": 1, "1": 0, "2": "90"})");
    const CharacterExpTableIni* curves = CharacterExpTableIni::getOrCreate();
    EXPECT_EQ(curves->getExpFromLevel(2, 2), 60);
    // A level the curve lacks reads 0, the same as level 1's real value, so 0 alone does not tell
    // that a level is missing.
    EXPECT_EQ(curves->getExpFromLevel(PHPDefine::kCharacterRarityR, 3), 0);
    EXPECT_EQ(curves->getExpTable(7).at(2), 90) << "past UR reads LR";
    CharacterExpTableIni::destroyInstance();
    EXPECT_EQ(CharacterExpTableIniR::_instance, nullptr);

    CharacterSellConfigIni* sell = fill<CharacterSellConfigIni>(
        R"({"update_time": 1, "base_sell_value": {"2": 10, "3": 20}, "character_sell": {"8": 77}})");
    EXPECT_EQ(sell->getSellValue(1, 2, 1, 0), 402);
    EXPECT_EQ(sell->getSellValue(1, 2, 250, 1), 1600);
    // The arguments are those of the line before except for the character id, so 77 can come only
    // from character_sell.
    EXPECT_EQ(sell->getSellValue(8, 2, 250, 1), 77) << "a listed price wins";
    EXPECT_EQ(sell->getSellValue(1, 4, 50, 0), 0) << "a rarity without a base";

    CharacterRingConfigIni* rings = fill<CharacterRingConfigIni>(
        R"({"update_time": 1, "synthesis_ring": {"1": 1, "3": 5}, "sell_ring": {"3": 8}})");
    EXPECT_EQ(rings->getSynthesisRing(3), 5);
    EXPECT_EQ(rings->getSellRing(3), 8);
    EXPECT_EQ(rings->getSellRing(1), 0);
}

TEST_F(GrowthRuleTest, ElementEventAndEvolutionTables) {
    CharacterElementIni* element = fill<CharacterElementIni>(R"({"update_time": 1,
        "element_attack_magnification": {"2": 150}, "element_defense_magnification": {"2": 50},
        "element_synthesis_expense_sr": {"3": 900, "4": 1200}, "element_synthesis_expense_n": {"1": 10}})");
    // The first argument picks the map, 3 for sr and 1 for n, and the second is the level being
    // reached, not the present one. Asking for 5, whose map the reply lacks, reads 0.
    EXPECT_EQ(element->getElementSynthesisExpense(3, 3 + 1), 1200) << "level 3 of an SR raises to 4";
    EXPECT_EQ(element->getElementSynthesisExpense(1, 1), 10);
    EXPECT_EQ(element->getElementSynthesisExpense(5, 1), 0);
    EXPECT_EQ(element->getAttackMagnification().at(2), 150);

    CharacterEventInfoIni* events = fill<CharacterEventInfoIni>(R"({"update_time": 1, "event_info": {"3": 2}})");
    EXPECT_EQ(events->getEventId(3), 2);
    EXPECT_EQ(events->getEventId(4), 0);

    // The reply names rarities by letters while the getters take numbers: 3 is SR, 4 UR and 5 LR.
    // Only use_game_money leaves LR out, and that gap does not touch the other two maps.
    CharacterEvolutionIni* evolution = fill<CharacterEvolutionIni>(R"({"update_time": 1,
        "use_game_money": {"N": 1, "R": 2, "SR": 3, "UR": 4},
        "derivation_use_game_money": {"N": 10, "R": 20, "SR": 30, "UR": 40, "LR": 50},
        "bribe_use_item": {"N": 1, "R": 1, "SR": 2, "UR": 2, "LR": 3}})");
    EXPECT_EQ(evolution->getUseGameMoney(4), 4);
    EXPECT_EQ(evolution->getUseGameMoney(5), 0) << "a rarity the reply lacks reads 0";
    EXPECT_EQ(evolution->getDerivationUseGameMoney(5), 50);
    EXPECT_EQ(evolution->getBribeUseItem(3), 2);
}

TEST_F(GrowthRuleTest, SkillCurvesByRankThenKind) {
    // In the table names the digit is the kind and the letter the rank, while the lookup takes the
    // rank first: rank 4, kind 2 reaches 2S. Swapped arguments show up only as a 0, not as an
    // error.
    fill<CharacterSkillExpTableIni2S>(R"({"update_time": 1, "1": 0, "2": 250})");
    fill<CharacterSkillExpTableIni6C>(R"({"update_time": 1, "2": 30})");
    const CharacterSkillExpTableIni* skills = CharacterSkillExpTableIni::getOrCreate();
    EXPECT_EQ(skills->getExpFromLevel(4, 2, 2), 250);
    EXPECT_EQ(skills->getExpFromLevel(PHPDefine::kCharacterSkillRankC, PHPDefine::kCharacterSkillKind6, 2), 30);
    EXPECT_EQ(skills->getExpFromLevel(2, 4, 2), 0) << "rank 2 kind 4 is another table";
    // In each pair either the rank or the kind is out of range, one at a time, so both have to be
    // checked before a table is picked.
    for (auto [rank, kind] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 7}}) {
        EXPECT_TRUE(skills->getExpTable(rank, kind).empty()) << rank << " " << kind;
        EXPECT_EQ(skills->getExpFromLevel(rank, kind, 2), 0) << rank << " " << kind;
    }
    CharacterSkillExpTableIni::destroyInstance();
    EXPECT_EQ(CharacterSkillExpTableIni2S::_instance, nullptr);
}

TEST_F(GrowthRuleTest, FriendshipCurveRewardsAndLocks) {
    // The object is left open for the loop to add levels 1 to 20, and closed in the fill. The key
    // "unknown" is no level and must not disturb the maximum of 20.
    std::string levels = R"({"update_time": 1, "unknown": 3)";
    for (int level = 1; level <= 20; ++level) levels += fmt::format(R"(, "{}": {})", level, level * 50);
    FriendExpTableIni* friends = fill<FriendExpTableIni>(levels + "}");
    EXPECT_EQ(friends->getMaxLevel(), 20);
    // Past the last level the answer is a null pointer, which callers must check before reading
    // exp.
    EXPECT_EQ(friends->getExpData(21), nullptr);
    ASSERT_NE(friends->getExpData(3), nullptr);
    EXPECT_EQ(friends->getExpData(3)->exp, 150);

    FriendLevelRewardIni* rewards =
        fill<FriendLevelRewardIni>(R"({"update_time": 1, "2": "0:10", "4": "8:1:1", "5": "0:30,8:2:2"})");
    // Level 2 lies below the range and level 3 has no reward, so 4 and 5 answer, in level order
    // and with their strings unsplit.
    EXPECT_EQ(rewards->getItemFormat(3, 5), (std::vector<std::string>{"8:1:1", "0:30,8:2:2"}));
    EXPECT_TRUE(rewards->getItemFormat(6, 5).empty());
    // Sent to the same object, the second reply must clear the first: level 4 changes, and levels
    // 2 and 5 go.
    engine::ValueMap reload = datatest::json(R"({"update_time": 2, "4": "8:3:1"})");
    rewards->initResponse(reload);
    EXPECT_EQ(rewards->getItemFormat(1, 9), std::vector<std::string>{"8:3:1"}) << "a reload forgets the rest";

    LockSettingIni* locks = fill<LockSettingIni>(
        R"({"update_time": 1, "land": 3, "refining": 10, "enchant": 15, "esoteric": 20, "sewing": 5})");
    EXPECT_FALSE(LockSettingIni::isOpen(locks->getRefining(), 9));
    EXPECT_TRUE(LockSettingIni::isOpen(locks->getRefining(), 10));
    EXPECT_EQ(locks->getEnchant(), 15);
    EXPECT_EQ(locks->getEsoteric(), 20);
    EXPECT_EQ(locks->getSewing(), 5);
    engine::ValueMap empty = datatest::json(R"({"update_time": 2, "data_empty": 1})");
    locks->initResponse(empty);
    EXPECT_EQ(locks->getLand(), 3) << "emptying keeps the levels";
}

class SynthesisRuleTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Base 1; material 2 of the same kind; 3 of the same element; 4 sharing a theme; 5 alike
        // in nothing; 6 like 5 without themes.
        fill<CharacterMaster>(R"({"update_time": 1,
            "1": {"character_id": 1, "kind": 3, "element": 1, "rarity": 3, "thema_ids": "4:7", "skill_id": 1},
            "2": {"character_id": 2, "kind": 3, "element": 2, "rarity": 2, "thema_ids": "", "skill_id": 2},
            "3": {"character_id": 3, "kind": 1, "element": 1, "rarity": 2, "skill_id": 3},
            "4": {"character_id": 4, "kind": 1, "element": 2, "rarity": 2, "thema_ids": "9:7", "skill_id": 3},
            "5": {"character_id": 5, "kind": 1, "element": 2, "rarity": 2, "thema_ids": "9", "skill_id": 3},
            "6": {"character_id": 6, "kind": 1, "element": 2, "rarity": 2, "skill_id": 3}})");
        // Skills 1 and 2 share kind 1 and skill 3 is of kind 2, so character 2 is the only
        // material whose skill matches the base. The ranks 3 and 4 are the keys of skill_exp
        // below.
        fill<CharacterSkillMaster>(R"({"update_time": 1, "1": {"skill_id": 1, "kind": 1, "rank": 1},
            "2": {"skill_id": 2, "kind": 1, "rank": 3}, "3": {"skill_id": 3, "kind": 2, "rank": 4}})");
        rarity = fill<SynthesisExpRarityIni>(R"({"update_time": 1, "base_exp_value": {"2": 50},
            "boost_exp_rate": {"kind": 1.5, "element": 1.2, "thema": 1.1}, "skill_exp": {"3": 30, "4": 40}})");
    }
    void fixed(const std::string& columns) {
        fill<SynthesisExpCharacterIni>(R"({"update_time": 1, )" + columns + "}");
    }

    SynthesisExpRarityIni* rarity = nullptr;
};

TEST_F(SynthesisRuleTest, ExperienceIsBoostedByTheFirstLikeness) {
    // Level 10 times the rarity 2 base of 50 is 500, then one boost: 1.5 for the same kind gives
    // 750, 1.2 for the element 600, 1.1 for a shared theme 550. Character 4 shares theme 7 of its
    // 9:7 with the base's 4:7. Without a likeness 500 stays.
    EXPECT_EQ(rarity->getSynthesisExp(1, 2, 10), 750);
    EXPECT_EQ(rarity->getSynthesisExp(1, 3, 10), 600);
    EXPECT_EQ(rarity->getSynthesisExp(1, 4, 10), 550);
    EXPECT_EQ(rarity->getSynthesisExp(1, 5, 10), 500);
    EXPECT_EQ(rarity->getSynthesisExp(1, 6, 10), 500);
    // The listed 300 replaces the 500 but is still boosted: 300 x 1.5 = 450.
    fixed(R"("exp": {"2": 300}, "skill_exp": {}, "limit": {"2": 2})");
    EXPECT_EQ(rarity->getSynthesisExp(1, 2, 10), 450) << "a listed experience replaces level times base";
    EXPECT_EQ(SynthesisExpCharacterIni::_instance->getLimit(2), 2);
    EXPECT_EQ(SynthesisExpCharacterIni::_instance->getLimit(3), 0);
}

TEST_F(SynthesisRuleTest, SkillExperienceTakesTheLargerOfFixedAndRank) {
    EXPECT_EQ(rarity->getSynthesisSkillExp(1, 2), 30) << "same skill kind: the material's rank";
    // Skill 3 has rank 4, worth 40, yet its kind differs from the base's, so the rank gives
    // nothing.
    EXPECT_EQ(rarity->getSynthesisSkillExp(1, 5), 0) << "another skill kind";
    fixed(R"("exp": {}, "skill_exp": {"2": 40, "5": 25}, "limit": {})");
    // The larger counts, not the sum: 40 listed against 30 by rank gives 40, and below 25 against
    // 0 gives 25.
    EXPECT_EQ(rarity->getSynthesisSkillExp(1, 2), 40);
    EXPECT_EQ(rarity->getSynthesisSkillExp(1, 5), 25);
}

TEST_F(SynthesisRuleTest, ExpenseAndCampaigns) {
    SynthesisExpenseConfigIni* expense =
        fill<SynthesisExpenseConfigIni>(R"({"update_time": 1, "base_expense_value": {"2": 3}})");
    // The results fit the first argument times base 3 times 7.5 times the third: 10 x 3 x 7.5 x 3
    // = 675. A last argument of 2 acts as if added to the third: 10 x 3 x 7.5 x 5 = 1125.
    EXPECT_EQ(expense->getExpense(10, 2, 3, 0), 675);
    EXPECT_EQ(expense->getExpense(3, 2, 1, 0), 68) << "67.5 rounds away from zero";
    EXPECT_EQ(expense->getExpense(10, 2, 3, 2), 1125);
    EXPECT_EQ(expense->getExpense(10, 4, 3, 0), 0);

    SynthesisCampainIni* campaigns = fill<SynthesisCampainIni>(R"({"update_time": 1,
        "skill_exp_percent": {"start_date": "2015-03-01 00:00:00", "end_date": "2015-03-31 00:00:00",
                              "text": "1.5倍", "percent": 150},
        "skill_exp_add": {"start_date": "2015-03-01 00:00:00", "end_date": "2037-12-31 00:00:00",
                          "text": "+10", "add": 10}})");
    // The clock is fixed so that the outcome does not depend on the day of the run. In 2024 the
    // percent campaign is over and the other is open.
    GameUtils::setFixedNow(datatest::at("2024-04-01 10:00:00"));
    EXPECT_FALSE(campaigns->isCampainSkillPercent());
    EXPECT_TRUE(campaigns->isCampainSkillAdd());
    EXPECT_EQ(campaigns->getCampainText(), "+10");
    EXPECT_EQ(campaigns->getAdd(), 10);
    // On this day both campaigns are open, and the percent one's text wins.
    GameUtils::setFixedNow(datatest::at("2015-03-10 00:00:00"));
    EXPECT_EQ(campaigns->getCampainText(), "1.5倍");
    EXPECT_EQ(campaigns->getPercent(), 150);
    // Clearing leaves the campaign open with a percent of 0, so being open does not by itself mean
    // there is a bonus.
    campaigns->delValue();
    EXPECT_TRUE(campaigns->isCampainSkillPercent()) << "zero dates are always open";
    EXPECT_EQ(campaigns->getPercent(), 0);
}

}  // namespace

namespace {

class GrowthFixtureTest : public datatest::ServerTest {};

// The local server's rule tables in the shapes the game reads, as the start road loads them.
TEST_F(GrowthFixtureTest, TheRuleTablesLoadInTheirShapes) {
    // The numbers below are the local server's own data, so a change to its tables has to be
    // followed here.
    loadAllTables();
    const BuildExpTableIni* build = BuildExpTableIni::getOrCreate();
    EXPECT_EQ(build->getExpFromLevel(1, 2), 100);
    EXPECT_EQ(build->getVisualFromLevel(1, 2), "castle_2");
    EXPECT_FALSE(build->isOpen(6, 4));
    EXPECT_TRUE(build->isOpen(6, 5));
    EXPECT_EQ(build->getEffectFromLevel(6, 2), "arena_fire");
    EXPECT_EQ(CharacterExpTableIni::getOrCreate()->getExpFromLevel(2, 3), 54);
    EXPECT_EQ(CharacterSkillExpTableIni::getOrCreate()->getExpFromLevel(4, 2, 2), 4 * 24);
    EXPECT_EQ(CharacterSellConfigIni::_instance->getSellValue(3, 1, 1, 0), 10);
    EXPECT_EQ(CharacterEvolutionIni::_instance->getUseGameMoney(5), 100000);
    EXPECT_EQ(CharacterEventInfoIni::_instance->getEventId(3), 1);
    EXPECT_EQ(FriendExpTableIni::_instance->getMaxLevel(), 20);
    EXPECT_EQ(FriendLevelRewardIni::_instance->getItemFormat(3, 5),
              (std::vector<std::string>{"8:11:1", "0:3000,8:12:2"}));
    EXPECT_EQ(LockSettingIni::_instance->getLand(), 10);
    EXPECT_EQ(LockSettingIni::_instance->getSewing(), 5);
    EXPECT_EQ(SynthesisExpenseConfigIni::_instance->getExpense(10, 2, 1, 0), 225);
    EXPECT_EQ(SynthesisExpCharacterIni::_instance->getLimit(3), 1);
    // 1.5 is exact in binary, so comparing floats for equality holds here.
    EXPECT_EQ(SynthesisExpRarityIni::_instance->getBoostExpRate().at("kind"), 1.5f);
    EXPECT_EQ(SynthesisCampainIni::_instance->getAdd(), 10);
}

}  // namespace
