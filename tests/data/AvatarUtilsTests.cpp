/*
 * Checks the bonuses that worn avatar parts give in battle values. Each worn u_id leads to an
 * owned avatar, its base_avatar_id to a master row, and that row's avatar_skill_id to a skill.
 * Skills of kind 1 multiply the correction factors per target, kind 2 adds to the esoteric value
 * and kind 3 to the cost reduction. The fixture fills the three lookup tables, and a test then
 * chooses the four worn ids with wear().
 */
#include <gtest/gtest.h>

#include <string>

#include "DataTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"
#include "data/master/AvatarUtils.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"

namespace {

using datatest::fill;

// Owned avatars 11 to 15; each has a copy "avatar_id" 100 (a skill-less part) and its own
// "base_avatar_id" 1 to 5, whose skills are: 1 kind 1 "1:0", 2 kind 1 "2:1", 3 kind 1 "0",
// 4 kind 2 "5", 5 kind 3 "2". Skill 6 (kind 1 "3") stands alone.
class AvatarUtilsTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Every copy points to avatar 100, which has no skill, so a bonus can come only by way of
        // base_avatar_id.
        fill<UserAvatar>(R"({"update_time": 1,
          "a": {"u_id": 11, "avatar_id": 100, "base_avatar_id": 1},
          "b": {"u_id": 12, "avatar_id": 100, "base_avatar_id": 2},
          "c": {"u_id": 13, "avatar_id": 100, "base_avatar_id": 3},
          "d": {"u_id": 14, "avatar_id": 100, "base_avatar_id": 4},
          "e": {"u_id": 15, "avatar_id": 100, "base_avatar_id": 5},
          "f": {"u_id": 16, "avatar_id": 100, "base_avatar_id": 6},
          "g": {"u_id": 17, "avatar_id": 100, "base_avatar_id": 0}})");
        fill<AvatarMaster>(R"({"update_time": 1,
          "1": {"avatar_id": 1, "avatar_skill_id": 1}, "2": {"avatar_id": 2, "avatar_skill_id": 2},
          "3": {"avatar_id": 3, "avatar_skill_id": 3}, "4": {"avatar_id": 4, "avatar_skill_id": 4},
          "5": {"avatar_id": 5, "avatar_skill_id": 5}, "6": {"avatar_id": 6, "avatar_skill_id": 6},
          "100": {"avatar_id": 100, "avatar_skill_id": 0}})");
        fill<AvatarSkillMaster>(R"({"update_time": 1,
          "1": {"avatar_skill_id": 1, "kind": 1, "value": "1:0"}, "2": {"avatar_skill_id": 2, "kind": 1, "value": "2:1"},
          "3": {"avatar_skill_id": 3, "kind": 1, "value": "0"}, "4": {"avatar_skill_id": 4, "kind": 2, "value": "5"},
          "5": {"avatar_skill_id": 5, "kind": 3, "value": "2"}, "6": {"avatar_skill_id": 6, "kind": 1, "value": "3"}})");
    }
    // Writes all four columns on each call; 0 stands for a bare slot.
    static void wear(int weapon, int head, int body, int other) {
        fill<UserAvatarEquipment>(R"({"update_time": 1, "1": {"weapon_u_id": )" + std::to_string(weapon) +
                                  ", \"head_u_id\": " + std::to_string(head) + ", \"body_u_id\": " +
                                  std::to_string(body) + ", \"other_u_id\": " + std::to_string(other) + "}}");
    }
    struct Bonus {
        float target1, target2, target3;
        int esoteric, costDown;
    };
    // Gathers the map and both output parameters into one value to compare.
    static Bonus bonus() {
        SkillUtils::SkillCorrectMap corrections;
        // Starts at -1 so that an expected 0 proves the call has set the value.
        int esoteric = -1;
        int costDown = -1;
        AvatarUtils::getAvatarSkillValueFromEquipped(corrections, esoteric, costDown);
        // at() throws on a missing key, so the map must hold all three targets even when nothing
        // is worn.
        return {corrections.at(PHPDefine::kSkillCorrectTargetKind1), corrections.at(PHPDefine::kSkillCorrectTargetKind2),
                corrections.at(PHPDefine::kSkillCorrectTargetKind3), esoteric, costDown};
    }
};

TEST_F(AvatarUtilsTest, SkillsOfTheWornParts) {
    struct Case {
        int weapon, head, body, other;
        Bonus expected;
    };
    // Factors start at 1 and the sums at 0. In the fourth case part 11 doubles target 1, part 14
    // is worn in two slots and counts twice for 5 + 5 = 10, and part 15 gives the cost reduction
    // of 2.
    const Case cases[] = {
        {0, 0, 0, 0, {1, 1, 1, 0, 0}},
        {11, 12, 0, 0, {6, 2, 1, 0, 0}},   // (1+1)(2+1) and (0+1)(1+1)
        {13, 0, 0, 0, {1, 1, 1, 0, 0}},    // "0" is skipped
        {11, 14, 15, 14, {2, 1, 1, 10, 2}},
        {16, 0, 0, 0, {4, 1, 1, 0, 0}},    // one piece: the second reads 0
        {17, 77, 0, 0, {1, 1, 1, 0, 0}},   // no skill; a worn id the table lacks
    };
    for (const Case& c : cases) {
        wear(c.weapon, c.head, c.body, c.other);
        const Bonus got = bonus();
        const std::string label = std::to_string(c.weapon) + "," + std::to_string(c.head) + "," +
                                  std::to_string(c.body) + "," + std::to_string(c.other);
        EXPECT_FLOAT_EQ(got.target1, c.expected.target1) << label;
        EXPECT_FLOAT_EQ(got.target2, c.expected.target2) << label;
        EXPECT_FLOAT_EQ(got.target3, c.expected.target3) << label;
        EXPECT_EQ(got.esoteric, c.expected.esoteric) << label;
        EXPECT_EQ(got.costDown, c.expected.costDown) << label;
        // The single-value getters must agree with the combined call for the same worn parts.
        EXPECT_EQ(AvatarUtils::getAddEsotericValueFromEquipped(), c.expected.esoteric) << label;
        EXPECT_EQ(AvatarUtils::getCostDownValueFromEquipped(), c.expected.costDown) << label;
        EXPECT_FLOAT_EQ(AvatarUtils::getHpValueDataFromEquipped().at(PHPDefine::kSkillCorrectTargetKind1),
                        c.expected.target1) << label;
    }
}

TEST_F(AvatarUtilsTest, WornPartsInSlotOrder) {
    // The ids fall from 15 to 11 so that slot order and id order differ. The bare head and the
    // unknown 77 are dropped and leave no gap.
    wear(15, 0, 11, 77);
    const std::vector<UserAvatarValueEx> worn = AvatarUtils::getEquipmentAvatartData();
    // Must be fatal, since the lines below index into the vector.
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0].u_id(), 15);
    EXPECT_EQ(worn[1].u_id(), 11);
}

TEST_F(AvatarUtilsTest, NothingIsWornBeforeTheEquipmentLoads) {
    // Makes sure there is no equipment table, whatever ran before. The neutral results are then
    // factor 1 and sums of 0, the same as with four bare slots.
    UserAvatarEquipment::destroyInstance();
    EXPECT_TRUE(AvatarUtils::getEquipmentAvatartData().empty());
    const Bonus got = bonus();
    EXPECT_FLOAT_EQ(got.target1, 1);
    EXPECT_EQ(got.esoteric, 0);
    EXPECT_EQ(got.costDown, 0);
}

}  // namespace
