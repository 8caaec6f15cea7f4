/*
 * Runs theme skills through ThemaUtils: skill ids and a party go in, and raised members, start
 * gauges or one combatant's effect record come out. The fixture fills the character table that
 * gives members their themes, and tests that need skills write their own skill table. A skill's
 * kind picks the result it feeds: 1 the status additions, 2 and 4 the two start gauges, 3 the
 * gauge gain, 5 the damage rate, 6 the gauge needed. Contributions are added up, except damage
 * rates, which multiply.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/ini/ThemaUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserCharacterValueEx.h"

namespace {

using datatest::fill;
using datatest::json;

// Characters 31 and 32 are of theme 3, 33 of theme 5, 34 of themes 3 and 7.
constexpr const char* kCharacters = R"({"update_time": 1,
    "31": {"character_id": 31, "thema_ids": "3"}, "32": {"character_id": 32, "thema_ids": "3"},
    "33": {"character_id": 33, "thema_ids": "5"}, "34": {"character_id": 34, "thema_ids": "3:7"}})";

class ThemaUtilsTest : public datatest::TableTest {
protected:
    // A member carries a character id but no themes of its own. The themes come from the character
    // table, so it has to be filled before a test counts them.
    void SetUp() override {
        TableTest::SetUp();
        fill<CharacterMaster>(kCharacters);
    }
    // Skills as "id": {columns...} members of the master's table.
    void skills(const std::string& rows) { fill<ThemaSkillMaster>(R"({"update_time": 1, )" + rows + "}"); }
    // The base figures and the totals differ on purpose of comparison, 1000 hp against 1200 for
    // instance, so a result shows which of the two sets a skill has raised.
    static UserCharacterValueEx member(int uId, int characterId) {
        return UserCharacterValueEx(json(R"({"u_id": )" + std::to_string(uId) + R"(, "character_id": )" +
                                         std::to_string(characterId) + R"(, "hp": 1000, "attack": 100,
            "defense": 80, "speed": 30, "total_hp": 1200, "total_attack": 150, "total_defense": 90, "total_speed": 40})"));
    }
    // Two members of theme 3 and one of theme 5.
    static std::vector<UserCharacterValueEx> partyOfThree() { return {member(1, 31), member(2, 32), member(3, 33)}; }
};

// The fields follow the order of a kind 1 value, hp:attack:defense:speed, so "50:0:0:5" means 50
// hp and 5 speed. The defaulted operator lets EXPECT_EQ compare all four in one go.
struct Totals {
    int hp, attack, defense, speed;
    bool operator==(const Totals&) const = default;
};
Totals totals(const UserCharacterValueEx& c) { return {c.total_hp(), c.total_attack(), c.total_defense(), c.total_speed()}; }
Totals base(const UserCharacterValueEx& c) { return {c.hp(), c.attack(), c.defense(), c.speed()}; }

// A: every member, once the party has two members of theme 3; B: the theme-3 members, once the
// party has one of theme 5.
constexpr const char* kStatusSkills = R"(
    "1": {"skill_id": 1, "thema_ids": "3:3", "kind": 1, "value": "100:10:10:0", "target_thema_ids": "0"},
    "2": {"skill_id": 2, "thema_ids": "5", "kind": 1, "value": "50:0:0:5", "target_thema_ids": "3"})";

TEST_F(ThemaUtilsTest, StatusSkillsRaiseTheTotalsOfTheirMembers) {
    skills(kStatusSkills);
    const std::vector<UserCharacterValueEx> party = partyOfThree();
    const std::vector<UserCharacterValueEx> withSkills = ThemaUtils::getUserCharacterValueEx({1, 2}, party, 0);
    ASSERT_EQ(withSkills.size(), 3u);
    // Both skills reach the theme 3 members: hp is 1200 + 100 + 50 = 1350 and speed is 40 + 0 + 5
    // = 45. Attack and defense gain their 10 from skill 1 alone.
    EXPECT_EQ(totals(withSkills[0]), (Totals{1350, 160, 100, 45}));
    EXPECT_EQ(totals(withSkills[1]), (Totals{1350, 160, 100, 45}));
    EXPECT_EQ(totals(withSkills[2]), (Totals{1300, 160, 100, 40})) << "theme 5: the party-wide skill only";
    for (const UserCharacterValueEx& c : withSkills) EXPECT_EQ(base(c), (Totals{1000, 100, 80, 30})) << "flag 0";
    EXPECT_EQ(totals(party[0]), (Totals{1200, 150, 90, 40})) << "the party given stays as it was";

    // With flag 1 the targeted additions also go into the base figures, so base hp is 1000 + 50
    // and the party-wide 100 stays out. The totals do not depend on the flag.
    const std::vector<UserCharacterValueEx> intoBase = ThemaUtils::getUserCharacterValueEx({1, 2}, party, 1);
    EXPECT_EQ(base(intoBase[0]), (Totals{1050, 100, 80, 35})) << "flag 1: the theme additions, not the party-wide";
    EXPECT_EQ(base(intoBase[2]), (Totals{1000, 100, 80, 30}));
    EXPECT_EQ(totals(intoBase[0]), totals(withSkills[0]));

    // The id list is not reduced to distinct ids: hp is 1200 + 50 + 50 and speed is 40 + 5 + 5.
    const std::vector<UserCharacterValueEx> twice = ThemaUtils::getUserCharacterValueEx({2, 2}, party, 0);
    EXPECT_EQ(totals(twice[0]), (Totals{1300, 150, 90, 50})) << "a skill listed twice counts twice";
    EXPECT_TRUE(ThemaUtils::getUserCharacterValueEx({1, 2}, {}, 0).empty());
}

TEST_F(ThemaUtilsTest, ASkillWhoseRequirementIsNotMetDoesNothing) {
    // Skill 1 needs three members of theme 3 where the party has two, and the others need theme 9,
    // which no member has. The rows cover kinds 1 to 6, so a kind that skips the requirement check
    // shows up here.
    skills(R"(
        "1": {"skill_id": 1, "thema_ids": "3:3:3", "kind": 1, "value": "100:10:10:10", "target_thema_ids": ""},
        "2": {"skill_id": 2, "thema_ids": "9", "kind": 2, "value": "30", "target_thema_ids": ""},
        "3": {"skill_id": 3, "thema_ids": "9", "kind": 4, "value": "30", "target_thema_ids": "3"},
        "4": {"skill_id": 4, "thema_ids": "9", "kind": 5, "value": "50", "target_thema_ids": ""},
        "5": {"skill_id": 5, "thema_ids": "9", "kind": 3, "value": "2.5", "target_thema_ids": ""},
        "6": {"skill_id": 6, "thema_ids": "9", "kind": 6, "value": "-10", "target_thema_ids": ""})");
    const std::vector<UserCharacterValueEx> party = partyOfThree();
    const std::vector<int> all = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(totals(ThemaUtils::getUserCharacterValueEx(all, party, 1)[0]), totals(party[0]));
    const ThemaSkillEffectInitData start = ThemaUtils::getInitData(all, party);
    EXPECT_EQ(start.getSkillGaugeInit(), 0.0f);
    EXPECT_EQ(start.getEsotericGaugeInit(), 0);
    const ThemaSkillEffectStatus effect = ThemaUtils::getStatusValue(all, ThemaUtils::getPartyThemaIdList(party), {3});
    EXPECT_EQ(effect.getHpAdd(), 0);
    EXPECT_EQ(effect.getSkillGaugeGain(), 0.0f);
    // The damage rate is a factor, so its neutral value is 1, while the additive figures rest at
    // 0.
    EXPECT_EQ(effect.getSkillDamageRate(), 1.0f);
    EXPECT_EQ(effect.getNeedSkillGaugeAdd(), 0.0f);
}

TEST_F(ThemaUtilsTest, StartGaugesCountATargetedValueOncePerMemberOfTheTheme) {
    // The rows have no thema_ids, so any party meets their requirement, even an empty one. That
    // leaves targeting as the one thing that changes the sums.
    skills(R"(
        "1": {"skill_id": 1, "kind": 2, "value": "10.5", "target_thema_ids": "3"},
        "2": {"skill_id": 2, "kind": 2, "value": "10.5", "target_thema_ids": "0"},
        "3": {"skill_id": 3, "kind": 4, "value": "20", "target_thema_ids": "3:5"},
        "4": {"skill_id": 4, "kind": 4, "value": "7", "target_thema_ids": ""})");
    const std::vector<UserCharacterValueEx> party = partyOfThree();
    // The value counts for both theme 3 members, 2 * 10.5 = 21. A target of "0" is party-wide and
    // counts once, whatever the size of the party.
    EXPECT_FLOAT_EQ(ThemaUtils::getSkillGaugeInitValue({1}, party), 21.0f);
    EXPECT_FLOAT_EQ(ThemaUtils::getSkillGaugeInitValue({2}, party), 10.5f);
    EXPECT_EQ(ThemaUtils::getEsotericGaugeInitValue({3, 4}, party), 67) << "20 for each of three members, 7 once";
    const ThemaSkillEffectInitData start = ThemaUtils::getInitData({1, 2, 3}, party);
    // The kinds stay apart in one call: 21 + 10.5 goes to the skill gauge and 3 * 20 to the
    // esoteric gauge.
    EXPECT_FLOAT_EQ(start.getSkillGaugeInit(), 31.5f);
    EXPECT_EQ(start.getEsotericGaugeInit(), 60);
    EXPECT_FLOAT_EQ(ThemaUtils::getSkillGaugeInitValue({2}, {}), 10.5f) << "an empty party keeps the party-wide value";
    EXPECT_EQ(ThemaUtils::getInitData({}, party).getSkillGaugeInit(), 0.0f);

    // Both helpers add to the map they are given instead of replacing it. Theme 3 goes from 1 to
    // 3.5, and theme 4, which has no entry yet, starts from 0, so several skills can be summed in
    // one map.
    std::map<int, float> gauges{{3, 1.0f}};
    ThemaUtils::createSkillGaugeInit("2.5", {3, 4}, gauges);
    EXPECT_EQ(gauges, (std::map<int, float>{{3, 3.5f}, {4, 2.5f}}));
    std::map<int, int> esoteric;
    ThemaUtils::createEsotricGauge("5", {1}, esoteric);
    ThemaUtils::createEsotricGauge("5", {1}, esoteric);
    EXPECT_EQ(esoteric, (std::map<int, int>{{1, 10}}));
}

TEST_F(ThemaUtilsTest, ACombatantsEffectRecord) {
    skills(R"(
        "1": {"skill_id": 1, "kind": 5, "value": "20", "target_thema_ids": ""},
        "2": {"skill_id": 2, "kind": 5, "value": "30", "target_thema_ids": ""},
        "3": {"skill_id": 3, "kind": 5, "value": "50", "target_thema_ids": "7"},
        "4": {"skill_id": 4, "kind": 1, "value": "100:10:10:0", "target_thema_ids": ""},
        "5": {"skill_id": 5, "kind": 1, "value": "50:0:0:5", "target_thema_ids": "3:7"},
        "6": {"skill_id": 6, "kind": 3, "value": "1.5", "target_thema_ids": ""},
        "7": {"skill_id": 7, "kind": 3, "value": "2", "target_thema_ids": "7"},
        "8": {"skill_id": 8, "kind": 6, "value": "-10", "target_thema_ids": "3"},
        "9": {"skill_id": 9, "kind": 2, "value": "40", "target_thema_ids": ""})");
    const std::map<int, int> counts = {{3, 2}, {7, 1}};
    // A value v gives the factor (v + 100) / 100, and factors multiply: 1.2 * 1.3 = 1.56, where
    // adding the percentages would give 1.5.
    EXPECT_FLOAT_EQ(ThemaUtils::getStatusValue({1, 2}, counts, {3}).getSkillDamageRate(), 1.56f);
    EXPECT_FLOAT_EQ(ThemaUtils::getStatusValue({3}, counts, {7}).getSkillDamageRate(), 1.5f);
    // The counts describe the party and the last argument the combatant. A member of theme 7 in
    // the party does not bring this skill to a combatant of theme 3.
    EXPECT_FLOAT_EQ(ThemaUtils::getStatusValue({3}, counts, {3}).getSkillDamageRate(), 1.0f);
    EXPECT_FLOAT_EQ(ThemaUtils::getStatusValue({1, 3}, counts, {3, 7}).getSkillDamageRate(), 1.8f);
    EXPECT_FLOAT_EQ(ThemaUtils::getStatusValue({9}, counts, {3}).getSkillDamageRate(), 1.0f);

    // Theme 3 and 7 both earn skill 5: the combatant gets it once per theme it has.
    const ThemaSkillEffectStatus effect = ThemaUtils::getStatusValue({4, 5, 6, 7, 8, 9}, counts, {3, 7});
    // The hp is 100 party-wide plus 50 for theme 3 and 50 for theme 7. Multiplying by the party's
    // counts instead would give 100 + 3 * 50 = 250.
    EXPECT_EQ(effect.getHpAdd(), 200);
    EXPECT_EQ(effect.getAttackAdd(), 10);
    EXPECT_EQ(effect.getDefenseAdd(), 10);
    EXPECT_EQ(effect.getSpeedAdd(), 10);
    EXPECT_FLOAT_EQ(effect.getSkillGaugeGain(), 3.5f);
    EXPECT_FLOAT_EQ(effect.getNeedSkillGaugeAdd(), -10.0f);
    // A combatant without themes still gets the party-wide skills 4 and 6 and none of the targeted
    // ones.
    const ThemaSkillEffectStatus plain = ThemaUtils::getStatusValue({4, 5, 6, 7, 8, 9}, counts, {});
    EXPECT_EQ(plain.getHpAdd(), 100);
    EXPECT_FLOAT_EQ(plain.getSkillGaugeGain(), 1.5f);
    EXPECT_EQ(plain.getNeedSkillGaugeAdd(), 0.0f);

    const ThemaSkillEffectStatus none = ThemaUtils::getStatusValue({}, counts, {3});
    EXPECT_EQ(none.getAttackAdd(), 0);
    EXPECT_EQ(none.getSkillDamageRate(), 1.0f);
    EXPECT_EQ(ThemaUtils::getStatusValue({404}, counts, {3}).getSkillDamageRate(), 1.0f) << "a skill the master lacks";
}

TEST_F(ThemaUtilsTest, PartyThemeCountsAndRequirements) {
    // Character 34 counts for both of its themes. The member whose character is not in the table
    // and the default-built member add nothing, so theme 3 gets its 2 from characters 34 and 31.
    const std::vector<UserCharacterValueEx> party = {member(1, 34), member(2, 31), member(3, 404), UserCharacterValueEx()};
    EXPECT_EQ(ThemaUtils::getPartyThemaIdList(party), (std::map<int, int>{{3, 2}, {7, 1}}));
    EXPECT_TRUE(ThemaUtils::checkCondition({}, {}));
    // The first map is what the party has and the second what is needed, so the arguments cannot
    // be swapped. An empty need is met by an empty party.
    EXPECT_TRUE(ThemaUtils::checkCondition({{3, 2}, {7, 1}}, {{3, 2}}));
    EXPECT_FALSE(ThemaUtils::checkCondition({{3, 1}}, {{3, 2}}));
    EXPECT_FALSE(ThemaUtils::checkCondition({{3, 2}}, {{3, 1}, {5, 1}}));
}

// Values that break their kind's form never read past their parts: missing or non-numeric parts
// count 0.
TEST_F(ThemaUtilsTest, MalformedValuesReadAsZero) {
    skills(R"(
        "1": {"skill_id": 1, "kind": 1, "value": "100:10", "target_thema_ids": ""},
        "2": {"skill_id": 2, "kind": 1, "value": "x:5:y:1:99", "target_thema_ids": ""},
        "3": {"skill_id": 3, "kind": 1, "value": "", "target_thema_ids": ""},
        "4": {"skill_id": 4, "kind": 2, "value": "abc", "target_thema_ids": ""},
        "5": {"skill_id": 5, "kind": 2, "value": "1e999", "target_thema_ids": ""},
        "6": {"skill_id": 6, "kind": 4, "value": "99999999999", "target_thema_ids": ""},
        "7": {"skill_id": 7, "kind": 5, "value": "nan", "target_thema_ids": ""})");
    const std::vector<UserCharacterValueEx> party = {member(1, 31)};
    const std::vector<UserCharacterValueEx> read = ThemaUtils::getUserCharacterValueEx({1, 2, 3}, party, 0);
    // Attack is 150 + 10 + 5 = 165. In "x:5:y:1:99" the x and y count 0, the 1 raises speed to 41,
    // and the fifth part is ignored.
    EXPECT_EQ(totals(read[0]), (Totals{1300, 165, 90, 41}));
    // A number too large for its type reads as 0, not as the largest value: "1e999" does not fit a
    // float, and the value of skill 6 does not fit an int.
    EXPECT_EQ(ThemaUtils::getSkillGaugeInitValue({4, 5}, party), 0.0f);
    EXPECT_EQ(ThemaUtils::getEsotericGaugeInitValue({6}, party), 0);
    EXPECT_FLOAT_EQ(ThemaUtils::getStatusValue({7}, {}, {}).getSkillDamageRate(), 1.0f) << "v reads 0: (0 + 100) / 100";

    // A leading number is kept and the rest dropped. Infinity is read as 0, since it would
    // otherwise swamp any sum it entered.
    EXPECT_EQ(ThemaUtils::readInt("12abc"), 12);
    EXPECT_EQ(ThemaUtils::readInt("abc"), 0);
    EXPECT_EQ(ThemaUtils::readInt("-7"), -7);
    EXPECT_FLOAT_EQ(ThemaUtils::readFloat("2.25x"), 2.25f);
    EXPECT_EQ(ThemaUtils::readFloat("inf"), 0.0f);
}

}  // namespace
