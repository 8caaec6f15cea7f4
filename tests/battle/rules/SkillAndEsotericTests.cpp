/*
 * Checks how skills and esoterics are read from their master rows and how an esoteric's attack and
 * gauge are worked out. A row's value text holds effects joined by underscores, each a comma list
 * that SkillDataValue reads; the skill or esoteric built from the row keeps these as its values.
 * The tables are filled before a record is built, because the row is looked up by the id given to
 * the constructor.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/rules/SkillData.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EsotericMaster.h"

namespace {

using SkillRecordTest = datatest::TableTest;

TEST(SkillDataValueTest, ReadsItsText) {
    const SkillDataValue value("100,2,1,3,1.5,");
    EXPECT_EQ(value.getEffectKind(), 100);
    EXPECT_EQ(value.getTarget(), 2);
    EXPECT_EQ(value.getTargetCount(), 1);
    EXPECT_EQ(value.getCount(), 3);
    EXPECT_EQ(value.getValue(), "1.5");
    EXPECT_EQ(value.getSubValue(), "");

    // A field that is no number, like x, reads as 0, and fields that are not there read as 0 or as
    // an empty text.
    const SkillDataValue shortText("200,x");
    EXPECT_EQ(shortText.getEffectKind(), 200);
    EXPECT_EQ(shortText.getTarget(), 0);
    EXPECT_EQ(shortText.getCount(), 0);
    EXPECT_EQ(shortText.getValue(), "");
    // Only six fields are read, so b is the last one kept, and c and d are dropped.
    const SkillDataValue longText("1,1,1,1,a,b,c,d");
    EXPECT_EQ(longText.getSubValue(), "b");
}

TEST(SkillDataValueTest, TargetsBySideOfTheActor) {
    const SkillDataValue own("1,1,1,1,,");
    const SkillDataValue opposite("1,2,1,1,,");
    const SkillDataValue neither("1,3,1,1,,");
    // The index is the actor's type. Target 1 stays on the actor's side and target 2 crosses over:
    // for actor 2 they give 4 and 3, for actor 1 they give 3 and 4. Actor 0 gives 0.
    const int ownExpected[] = {0, 3, 4, 3, 4, 3, 3};
    const int oppositeExpected[] = {0, 4, 3, 4, 3, 4, 4};
    for (int actor = 0; actor <= 6; ++actor) {
        EXPECT_EQ(own.getTarget(actor), ownExpected[actor]) << actor;
        EXPECT_EQ(opposite.getTarget(actor), oppositeExpected[actor]) << actor;
        EXPECT_EQ(neither.getTarget(actor), 0) << actor;
    }
}

TEST_F(SkillRecordTest, SkillFromItsMasterRow) {
    datatest::fill<CharacterSkillMaster>(R"({"update_time": 1,
        "7": {"skill_id": 7, "name": "ブレイブスラッシュ", "kind": 1, "charge_speed": -2, "comment": "c", "gauge": 45,
              "effect_id": 3, "cool_time": 2, "attack_type": 4, "effect_pos": 1,
              "value": "100,2,1,3,1.2,_300,1,2,5,20,1"},
        "8": {"skill_id": 8, "name": "n", "value": "0"},
        "9": {"skill_id": 9, "name": "n", "value": "_100,2,1,2,1.0,__"}})");
    const SkillUtils::SkillCorrectMap correct = SkillUtils::createSkillCorrectMap(1.0f, 1.5f, 2.0f);
    const SkillData skill(7, 5, true, correct);
    EXPECT_EQ(skill.getSkillId(), 7u);
    EXPECT_EQ(skill.getName(), "ブレイブスラッシュ");
    EXPECT_FLOAT_EQ(skill.getGauge(), 45.0f);
    EXPECT_EQ(skill.getChargeSpeed(), -2);
    EXPECT_EQ(skill.getCoolTime(), 2);
    EXPECT_EQ(skill.getCoolTimeLeft(), 0);
    EXPECT_EQ(skill.getAttackType(), BattleBase::kAttackType4);
    ASSERT_EQ(skill.getValues().size(), 2u);
    EXPECT_EQ(skill.getValues()[1].getEffectKind(), 300);
    // The two effects of row 7 have counts 3 and 5, and the larger becomes the maximum.
    EXPECT_EQ(skill.getMaxCount(), 5);
    EXPECT_EQ(skill.getCorrectMap(), correct);
    EXPECT_EQ(skill.getLevel(), 5);
    EXPECT_TRUE(skill.getIsAwake());

    EXPECT_TRUE(SkillData(8, 1, false, correct).getValues().empty()) << "\"0\" holds no effect";
    EXPECT_EQ(SkillData(9, 1, false, correct).getValues().size(), 1u) << "empty items hold none either";
    // An id without a row is no error; it gives a skill with no effects and a maximum count of 0.
    const SkillData missing(99, 1, false, correct);
    EXPECT_TRUE(missing.getValues().empty());
    EXPECT_EQ(missing.getMaxCount(), 0);
    EXPECT_EQ(SkillData().getSkillId(), 0u);
}

class EsotericTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        datatest::fill<EsotericMaster>(R"({"update_time": 1,
            "1": {"esoteric_id": 1, "name": "紅蓮の焔", "name_kana": "ぐれんのほのお", "kind": 1, "rank": 2,
                  "chant": 30, "comment": "敵全体に炎", "effect_id": 4, "effect_pos": 2,
                  "value": "300,1,1,2,5,_100,2,3,1,100,1"},
            "2": {"esoteric_id": 2, "name": "癒しの雫", "chant": 10, "value": "500,1,5,1,30,"}})");
    }

    static EsotericStatus esoteric(unsigned id, int magic, int chant, int inte) {
        return EsotericStatus(id, magic, chant, inte, SkillUtils::getInitSkillCorrectMap(), 1, 2, 3, 4);
    }
};

TEST_F(EsotericTest, PowerAndGaugeFromTheCommander) {
    const EsotericStatus fire = esoteric(1, 50, 20, 100);
    // The last effect in row 1 is the damage effect, kind 100, and its value 100 is the base
    // power. In the values it is then replaced by the neutral rate, while the other effect keeps
    // its 5.
    EXPECT_EQ(fire.getBasePower(), 100);
    EXPECT_EQ(fire.getAttack(), 7500) << "f 0.75 x g 10000";
    EXPECT_EQ(esoteric(1, 150, 20, 100).getAttack(), 17250) << "f 0.75 x g (100 x 2 x 115 = 23000)";
    EXPECT_EQ(fire.getAddGauge(), 12) << "roundf(20 x 30 / 10 / 5)";
    EXPECT_EQ(fire.getMaxCount(), 2);
    ASSERT_EQ(fire.getValues().size(), 2u);
    EXPECT_EQ(fire.getValues()[1].getValue(), "1.0") << "the damage effect deals the attack at the neutral rate";
    EXPECT_EQ(fire.getValues()[0].getValue(), "5");
    EXPECT_EQ(fire.getName(), "紅蓮の焔");
    EXPECT_EQ(fire.getNameKana(), "ぐれんのほのお");
    EXPECT_EQ(fire.getChantRate(), 30);
    EXPECT_EQ(fire.getAvatarId4(), 4);

    const EsotericStatus heal = esoteric(2, 200, 7, 300);
    EXPECT_EQ(heal.getAttack(), 0) << "no damage effect, no attack";
    EXPECT_EQ(heal.getAddGauge(), 1) << "roundf(1.4)";
    EXPECT_EQ(esoteric(9, 50, 20, 100).getAttack(), 0) << "an esoteric the table lacks";
}

// Past 100 the intelligence and magic formulas change, and the attack jumps there.
TEST_F(EsotericTest, AttackJumpsPastOneHundred) {
    EXPECT_EQ(esoteric(1, 100, 0, 100).getAttack(), 15000) << "f 0.75 x g 20000";
    EXPECT_EQ(esoteric(1, 100, 0, 101).getAttack(), 16010) << "f 0.8005 x g 20000";
    // At magic 100, g is 100 x 2 x 100 = 20000. At 101 the last factor is 110.1 and g is 22020, so
    // one more point of magic adds 1515 to the attack.
    EXPECT_EQ(esoteric(1, 101, 0, 100).getAttack(), 16515) << "f 0.75 x g 22020";
    // Without magic g is 0, so the intelligence cannot bring an attack on its own.
    EXPECT_EQ(esoteric(1, 0, 0, 100).getAttack(), 0);
}

}  // namespace
