/*
 * Exercises how a piece of equipment turns its record, its slotted cards and its weapon's skill
 * into stats, damage bonuses and ailments to inflict. Skill texts enter by master row id or
 * directly by kind and text, and both feed the same accumulating state, which the getters combine
 * with kind, element and HP share. Most bonuses add up, but the low-HP block keeps the last one
 * given, so order matters there. The damage test resets the shared random source before and after,
 * since its script and draw count outlive a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "DataTestSupport.h"
#include "battle/rules/BattleBase.h"
#include "battle/rules/EquipmentStatus.h"
#include "data/master/CardMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EquipmentSkillMaster.h"
#include "engine/RandomSource.h"

namespace {

using EquipmentStatusTest = datatest::TableTest;
using Status = EquipmentStatus::Status;

// Fills T's table from the local server's fixture of that master.
template <class T>
void fillFromFixture(const std::string& table) {
    std::ifstream file(std::string(MIVY_TABLE_FIXTURES) + "/master/" + table + ".json");
    std::stringstream text;
    text << file.rdbuf();
    // A file that cannot be opened yields an empty text, so a wrong path is reported here by table
    // name. The assertion leaves only this helper, not the calling test, and needs the helper to
    // return void.
    ASSERT_FALSE(text.str().empty()) << table;
    datatest::fill<T>(text.str());
}

TEST_F(EquipmentStatusTest, APieceAppliesItsCardsBeforeItsWeapon) {
    fillFromFixture<CardMaster>("card_master");
    fillFromFixture<EquipmentMaster>("equipment_master");
    fillFromFixture<EquipmentSkillMaster>("equipment_skill_master");
    // The steel sword (its skill: below 20 % HP, speed +15) with the card of the tight spot (below
    // 30 % HP, attack +20) first and the cards of strength, defence and strength after it.
    const UserEquipmentValueEx piece(datatest::json(R"({"u_id": 4, "equipment_id": 3, "hp": 20, "total_attack": 90,
        "defense": 8, "speed": 3, "critical": 2, "skill_gauge_use": 5, "skill_gauge_heal": 2, "reflection": 30,
        "reflection_rate": 10, "heal": 15, "heal_rate": 25, "slot_card_id1": 3, "slot_card_id2": 1,
        "slot_card_id3": 2, "slot_card_id4": 1})"));
    EquipmentStatus equipment;
    equipment.setUserEquipment(piece);
    // Attack 90 gains 10 from each of the two strength cards and makes 110; defence 8 gains 10 and
    // makes 18. The low-HP skills stay out of these sums.
    EXPECT_EQ(equipment.getStatus(), Status(20, 110, 18, 3, 2));
    EXPECT_EQ(equipment.getHpLessThreshold(), 20) << "the weapon's low-HP skill comes last and stays";
    // Nothing of the tight spot's attack 20 remains: a later low-HP skill replaces threshold and
    // stats together, so applying the weapon before the cards would change this result.
    EXPECT_EQ(equipment.getHpLessStatus(), Status(0, 0, 0, 15, 0));
    EXPECT_EQ(equipment.getSkillGaugeUse(), 5);
    EXPECT_EQ(equipment.getAddSkillGaugeByDamage(), 2);
    EXPECT_EQ(equipment.getReflectionRate(), 10);
    EXPECT_EQ(equipment.getReflectionValue(), 30);
    EXPECT_EQ(equipment.getHealByDamageRate(), 25);
    EXPECT_EQ(equipment.getHealByDamageValue(), 15);

    // The bronze sword poisons on a tenth of its hits; a piece without cards has its weapon's only.
    EquipmentStatus bronze;
    bronze.setUserEquipment(UserEquipmentValueEx(datatest::json(R"({"u_id": 1, "equipment_id": 1, "hp": 10})")));
    ASSERT_EQ(bronze.getAilmentGiveDataOthers().size(), 1u);
    const AilmentGiveData* poison = bronze.getAilmentGiveDataOthers().at(PHPDefine::kAilmentWholeTypePoison);
    EXPECT_EQ(poison->getRate(), 10);
    EXPECT_EQ(poison->getTurn(), 3);
    EXPECT_EQ(poison->getValue(), 5);
}

TEST_F(EquipmentStatusTest, CardSkillsOfOneKindAddUp) {
    datatest::fill<EquipmentSkillMaster>(R"({"update_time": 1,
        "5": {"equipment_skill_id": 5, "value_kind": 300, "value": "2:10"},
        "6": {"equipment_skill_id": 6, "value_kind": 300, "value": "2:15"},
        "7": {"equipment_skill_id": 7, "value_kind": 703, "value": "30,0:5:0:0:0"},
        "8": {"equipment_skill_id": 8, "value_kind": 703, "value": "20,0:0:7:0:0"}})");
    EquipmentStatus equipment;
    equipment.setEquipmentSkillMasterValue(5);
    equipment.setEquipmentSkillMasterValue(6);
    // Neither 0 nor 99 has a row in the table above; both pass without effect and leave 10 + 15 =
    // 25 for kind 2.
    equipment.setEquipmentSkillMasterValue(0);
    equipment.setEquipmentSkillMasterValue(99);
    EXPECT_EQ(equipment.getCharaKindDamage(), (EquipmentStatus::CharaKindMap{{PHPDefine::kCharacterKindYokai, 25}}));

    // The text "30,0:5:0:0:0" is a threshold, then HP, attack, defence, speed and critical. Skill
    // 8 replaces skill 7 whole, so attack 5 is gone, not joined to defence 7.
    equipment.setEquipmentSkillMasterValue(7);
    equipment.setEquipmentSkillMasterValue(8);
    EXPECT_EQ(equipment.getHpLessThreshold(), 20) << "a second low-HP skill takes the first one's place";
    EXPECT_EQ(equipment.getHpLessStatus(), Status(0, 0, 7, 0, 0));
}

TEST_F(EquipmentStatusTest, StatusAilmentsToInflictSkipZeroStats) {
    EquipmentStatus equipment;
    // The text holds rate 50 and turn 3, then the five stats from HP to critical. Only the
    // non-zero ones, attack 10 and speed -5, become entries.
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusAilmentGiveOthers, "50:3:0:10:0:-5:0");
    const EquipmentStatus::AilmentGiveMap gives = equipment.getAilmentGiveDataOthers();
    ASSERT_EQ(gives.size(), 2u);
    const AilmentGiveData* attack = gives.at(PHPDefine::kAilmentWholeTypeAttack);
    EXPECT_EQ(attack->getRate(), 50);
    EXPECT_EQ(attack->getTurn(), 3);
    EXPECT_EQ(attack->getValue(), 10);
    EXPECT_EQ(gives.at(PHPDefine::kAilmentWholeTypeSpeed)->getValue(), -5);

    // The first field is the ailment type and the last its value: 7 is the attack change, so 10 +
    // 4 gives 14.
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAilmentGiveOthers, "7:10:5:4");
    EXPECT_EQ(equipment.getAilmentGiveDataOthers().at(PHPDefine::kAilmentWholeTypeAttack)->getValue(), 14)
        << "a second source of a stat change adds to it";
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAilmentGiveSelf, "11:100:2:0");
    EXPECT_EQ(equipment.getAilmentGiveDataSelf().size(), 1u);
}

TEST_F(EquipmentStatusTest, DamageBonuses) {
    EXPECT_EQ(EquipmentStatus().getDamage(1000, 3, 1, {}), 1000);

    EquipmentStatus equipment;
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindCharaKindDamage, "0:5");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindCharaKindDamage, "3:10");
    // Kind 0 applies to any target: 5 % and 10 % add up to 150 for kind 3, while kind 2 gets the 5
    // % alone, which is 50.
    EXPECT_EQ(equipment.getDamage(1000, 3, 1, {}), 1150);
    EXPECT_EQ(equipment.getDamage(1000, 2, 1, {}), 1050);
    EXPECT_TRUE(equipment.getCharaKindDamage().count(PHPDefine::kCharacterKindYokai) == 0) << "lookups add nothing";

    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindCharacterElementDamage, "4:20");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAilmentDamage, "6:3");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAilmentDamage, "7:50");
    EXPECT_EQ(equipment.getAilmentDamage().size(), 1u) << "a stat change is no ailment to aim at";
    const std::vector<PHPDefine::AilmentWholeType> poisoned = {PHPDefine::kAilmentWholeTypePoison,
                                                                PHPDefine::kAilmentWholeTypePoison};
    // Each bonus is taken from the base 1000 and then summed, not compounded: 15 % by kind, 20 %
    // for element 4, and 3 % for each poison in the list, which counts twice here.
    EXPECT_EQ(equipment.getDamage(1000, 3, 4, poisoned), 1000 + 150 + 200 + 60);

    // The extra damage is rolled on the battle stream: a roll below the rate adds it.
    engine::RandomSource::shared().reset();
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAddDamage, "30:100");
    // The scripted outputs make the rolls 29 and 30 against a rate of 30. The first call gives 100
    // + 5 + 100 = 205; the second stays at 105 and still costs its draw.
    engine::RandomSource::shared().script({engine::RandomSource::outputFor(29, 0, 99),
                                           engine::RandomSource::outputFor(30, 0, 99)},
                                          BattleBase::kRandomStream);
    EXPECT_EQ(equipment.getDamage(100, 1, 1, {}), 205);
    EXPECT_EQ(equipment.getDamage(100, 1, 1, {}), 105);
    EXPECT_EQ(engine::RandomSource::shared().drawCount(BattleBase::kRandomStream), 2u);
    engine::RandomSource::shared().reset();
}

TEST_F(EquipmentStatusTest, StatsByWearerAndLowHp) {
    EquipmentStatus equipment;
    // Fields run HP, attack, defence, speed, critical. A block by wearer starts with its element
    // or kind, the low-HP block with its threshold; two blocks for one element add up.
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValue, "100:10:5:3:1");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValueByElement, "1,50:20:0:0:0");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValueByElement, "1,10:1:0:0:0");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValueByCharaKind, "3,0:0:0:7:0");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValueByHpLess, "30,999:40:30:20:10");
    // The basic 100 and the 50 + 10 for element 1 give 160; the 999 is left out although the
    // block's other four stats count below the threshold.
    EXPECT_EQ(equipment.getHp(3, 1), 160) << "the low-HP block adds no HP";
    EXPECT_EQ(equipment.getHp(2, 2), 100);
    EXPECT_EQ(equipment.getAttack(3, 1, 50.0f), 31);
    // The basic 10 and the 21 for element 1 make 31, and 40 more below the threshold makes 71. The
    // HP share is rounded to a whole number before it is compared.
    EXPECT_EQ(equipment.getAttack(3, 1, 29.4f), 71) << "29.4 rounds to 29, below 30";
    EXPECT_EQ(equipment.getAttack(3, 1, 29.5f), 31) << "29.5 rounds to 30, not below it";
    EXPECT_EQ(equipment.getDefense(1, 6, 10.0f), 35);
    EXPECT_EQ(equipment.getSpeed(3, 0, 100.0f), 10);
    EXPECT_EQ(equipment.getCritical(0, 0, 0.0f), 11);
    EXPECT_EQ(equipment.getStatusByElement().size(), 1u) << "lookups add nothing";
    EXPECT_EQ(equipment.getStatusByCharaKind().size(), 1u);
}

TEST_F(EquipmentStatusTest, ValueTextsReadLeniently) {
    EquipmentStatus equipment;
    // Missing fields read as 0, fields past the fifth stat are dropped, and a stat that is not a
    // whole number reads as 0, so "1.5" adds nothing. Kind 123 changes none of the results checked
    // below.
    const struct {
        int kind;
        const char* value;
    } texts[] = {
        {EquipmentSkillMasterValue::kValueKindStatusValue, ""},           {EquipmentSkillMasterValue::kValueKindStatusValue, "0"},
        {EquipmentSkillMasterValue::kValueKindStatusValue, "1:2"},        {EquipmentSkillMasterValue::kValueKindStatusValue, "1:2:3:4:5:6:7"},
        {EquipmentSkillMasterValue::kValueKindStatusValue, "x:1.5:3::"},  {EquipmentSkillMasterValue::kValueKindCharaKindDamage, "2"},
        {EquipmentSkillMasterValue::kValueKindStatusValueByElement, "3"}, {EquipmentSkillMasterValue::kValueKindStatusValueByElement, ",5"},
        {EquipmentSkillMasterValue::kValueKindAddSkillGaugeByAttack, "0.5"}, {EquipmentSkillMasterValue::kValueKindHealByDefeat, "4:9"},
        {EquipmentSkillMasterValue::kValueKindAddSkillGaugeByOverKill, "1.25"}, {EquipmentSkillMasterValue::kValueKindAllOverDamage, "a:b"},
        {123, "1:2:3"},
    };
    for (const auto& text : texts) equipment.setEquipmentSkillValue(text.kind, text.value);
    // HP is 1 + 1 + 0, attack 2 + 2 + 0 and defence 3 + 3; speed 4 and critical 5 come from the
    // longest text alone.
    EXPECT_EQ(equipment.getStatus(), Status(2, 4, 6, 4, 5));
    // A key without values still makes an entry: kind 2 with 0, element 3 with empty stats. An
    // empty key reads as 0, so ",5" gives element 0 an HP of 5.
    EXPECT_EQ(equipment.getCharaKindDamage().at(PHPDefine::kCharacterKindYokai), 0);
    EXPECT_EQ(equipment.getStatusByElement().at(PHPDefine::kCharacterElementThunder), Status());
    EXPECT_EQ(equipment.getStatusByElement().at(PHPDefine::kCharacterElementNone), Status(5, 0, 0, 0, 0));
    EXPECT_FLOAT_EQ(equipment.getAddSkillGaugeByAttackFirst(), 0.5f);
    EXPECT_FLOAT_EQ(equipment.getAddSkillGaugeByAttackSecond(), 0.0f);
    EXPECT_EQ(equipment.getHealByDefeat(), 4);
    EXPECT_FLOAT_EQ(equipment.getAddSkillGaugeByOverKill(), 1.25f);
    EXPECT_EQ(equipment.getAllOverDamageRate(), 0);
}

TEST_F(EquipmentStatusTest, FriendDataAndCopies) {
    auto source = std::make_unique<EquipmentStatus>();
    source->setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValue, "500:1:1:1:1");
    AilmentGiveData poison(10, 2, 5, PHPDefine::kAilmentWholeTypePoison);
    AilmentGiveData seal(20, 1, 0, PHPDefine::kAilmentWholeTypeSkillSeal);
    // The maps point at locals, so the record has to make its own ailment data. The burn entry
    // with its null pointer is dropped, which leaves one entry of two.
    source->setFriendData(40, 30, 20, 10, 5, 50, {{PHPDefine::kAilmentWholeTypePoison, &poison}},
                          {{PHPDefine::kAilmentWholeTypeSkillSeal, &seal}, {PHPDefine::kAilmentWholeTypeBurn, nullptr}},
                          {{PHPDefine::kCharacterKindDemon, 15}}, {}, {}, 10, 20,
                          {{PHPDefine::kCharacterElementFire, Status(1, 2, 3, 4, 5)}}, {}, 1.5f, 0.5f, 3, 2.0f, 4, 60,
                          70);
    // The stats are replaced, not added to: the 500 HP and the 1 in each other stat set before are
    // gone.
    EXPECT_EQ(source->getStatus(), Status(0, 40, 30, 20, 10)) << "a friend's record carries no HP bonus";
    EXPECT_EQ(source->getAilmentGiveDataSelf().size(), 1u);
    EXPECT_NE(source->getAilmentGiveDataOthers().at(PHPDefine::kAilmentWholeTypePoison), &poison);

    const EquipmentStatus copy(*source);
    // Changing the source before destroying it separates two ways a shallow copy could fail:
    // shared data would read rate 90, and data owned by the source would be gone after the reset.
    source->getAilmentGiveDataOthers().at(PHPDefine::kAilmentWholeTypePoison)->set(90, 9, 9,
                                                                                  PHPDefine::kAilmentWholeTypePoison);
    source.reset();
    const AilmentGiveData* kept = copy.getAilmentGiveDataOthers().at(PHPDefine::kAilmentWholeTypePoison);
    EXPECT_EQ(kept->getRate(), 10);
    EXPECT_EQ(kept->getValue(), 5);
    EXPECT_EQ(copy.getReflectionValue(), 50);
    EXPECT_EQ(copy.getAllOverDamageCorrect(), 70);
    EXPECT_EQ(copy.getAddEsotericGaugeByOverKill(), 4);
}

}  // namespace
