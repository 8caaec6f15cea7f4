/*
 * Checks what equipment, equipment skill and esoteric rows work out from their columns, and from
 * what the user holds. Each test loads shared table instances from JSON through `fill`, takes a
 * row by primary key and compares the results of its methods. `isCreate` and `isSet` take no
 * arguments and depend on the user tables as they stand at the call, so those tables must be
 * filled first. A table that is filled again has new rows, which is why the loops fetch their row
 * again in each pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/EquipmentSkillMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserStatus.h"
#include "engine/Node.h"
#include "support/TempPaths.h"
#include "ui/CSLoaderEx.h"

namespace {

using datatest::fill;
using datatest::json;

using EquipmentCatalogueTest = datatest::TableTest;

// The recipe of equipment 50, to be held against the pieces and materials of each case.
const EquipmentMasterValueEx& recipe(const std::string& equipmentIds, const std::string& materialIds,
                                     const std::string& amounts) {
    // The lists go in as column text, such as "10:11" for two material ids, and an empty string
    // gives an empty list. The returned reference points into the shared table, so it is good only
    // until the next call refills that table.
    fill<EquipmentMaster>(R"({"update_time": 1, "50": {"equipment_id": 50, "create_equipment_ids": ")" + equipmentIds +
                          R"(", "create_material_ids": ")" + materialIds + R"(", "create_material_nums": ")" + amounts +
                          R"(", "create_money": 500, "create_time": 60}})");
    return *EquipmentMaster::_instance->getValueFromPrimaryKey(50);
}

// Both arguments are spliced in behind the "update_time" value, so a non-empty one has to begin
// with a comma. An empty one leaves a table with a stamp and no rows. Both tables are filled on
// each call, so nothing held in one case is left over for the next.
void hold(const std::string& pieces, const std::string& materials) {
    fill<UserEquipment>(R"({"update_time": 1)" + pieces + "}");
    fill<UserMaterial>(R"({"update_time": 1)" + materials + "}");
}

TEST_F(EquipmentCatalogueTest, ARecipeNeedsAPieceOfEachIdAndEachAmountOfMaterial) {
    const std::string sword = R"(, "a": {"u_id": 1, "equipment_id": 7})";
    const std::string both = sword + R"(, "b": {"u_id": 2, "equipment_id": 8})";
    // Rows for materials 10 and 11 are written in each use, even with an amount of 0. The case
    // that asks for material 12 therefore meets a filled table that lacks just that id.
    auto materials = [](int ten, int eleven) {
        return R"(, "a": {"material_id": 10, "num": )" + std::to_string(ten) + R"(}, "b": {"material_id": 11, "num": )" +
               std::to_string(eleven) + "}";
    };
    struct Case {
        const char* label;
        std::string equipmentIds, materialIds, amounts, pieces, held;
        bool create;
    };
    // Ids and amounts are paired by position. "10:11" with "3:5" asks for 3 of material 10 and 5
    // of material 11, so 3 and 4 held fail on the second pair. An id without an amount fails
    // however much is held, whereas the 500 in "3:500" has no id to belong to and is ignored.
    // Equipment is tested by presence and not by count, so "7:7" passes with a single piece of 7.
    const Case cases[] = {
        {"an empty recipe passes whatever is held", "", "", "", "", "", true},
        {"3 and 4 held of 3 and 5", "", "10:11", "3:5", "", materials(3, 4), false},
        {"3 and 5 held of 3 and 5", "", "10:11", "3:5", "", materials(3, 5), true},
        {"two ids with one amount fail", "", "10:11", "3", "", materials(99, 99), false},
        {"amounts beyond the ids are ignored", "", "10", "3:500", "", materials(3, 0), true},
        {"a material never held counts 0", "", "12", "1", "", materials(9, 9), false},
        {"a piece of each equipment id", "7:8", "", "", both, "", true},
        {"a missing piece ends the test", "7:8", "10", "1", sword, materials(5, 5), false},
        {"the same id twice needs one piece", "7:7", "", "", sword, "", true},
    };
    for (const Case& c : cases) {
        // Filling the user tables after taking the row is fine, because `hold` leaves
        // EquipmentMaster alone and `isCreate` runs last.
        const EquipmentMasterValueEx& row = recipe(c.equipmentIds, c.materialIds, c.amounts);
        hold(c.pieces, c.held);
        EXPECT_EQ(row.isCreate(), c.create) << c.label;
    }
}

TEST_F(EquipmentCatalogueTest, PicturesComeFromTheRootIdAndTheMaximaFromTheListsLastEntries) {
    // Piece 5 has root id 12, so a path containing 12 can only come from the root id and not from
    // the primary key. The stat columns cover a list of three, a single number, an empty text and
    // a last entry that is not a number.
    EquipmentMaster* table = fill<EquipmentMaster>(R"({"update_time": 1,
        "5": {"equipment_id": 5, "equipment_root_id": 12, "hp": "100:150:200", "attack": "40", "defense": "",
              "speed": "3:9", "critical": "1:x"},
        "6": {"equipment_id": 6, "equipment_root_id": 0}})");
    EXPECT_EQ(table->getImagePath(5, EquipmentMaster::kImageTypeDetail), "image/equipment/12/detail.png");
    EXPECT_EQ(table->getImagePath(5, EquipmentMaster::kImageTypeIcon), "image/equipment/12/icon.png");
    // A type value of 3 gives an empty path even though the row exists and has a root id.
    EXPECT_EQ(table->getImagePath(5, static_cast<EquipmentMaster::ImageType>(3)), "");
    EXPECT_EQ(table->getImagePath(404, EquipmentMaster::kImageTypeIcon), "") << "an absent id has no picture";
    EXPECT_EQ(table->getImagePath(6, EquipmentMaster::kImageTypeWeapon), "") << "root id 0 has no picture";

    const EquipmentMasterValueEx& piece = *table->getValueFromPrimaryKey(5);
    EXPECT_EQ(piece.getFlashReplaceImagePath(), "image/equipment/12/weapon.png");
    // The last entry counts, not the largest by comparison: "100:150:200" gives 200, "3:9" gives
    // 9, and "40" is a list of one. An empty column gives 0.
    EXPECT_EQ(piece.getHpMax(), 200);
    EXPECT_EQ(piece.getAttackMax(), 40);
    EXPECT_EQ(piece.getDefenseMax(), 0);
    EXPECT_EQ(piece.getSpeedMax(), 9);
    EXPECT_EQ(piece.getCriticalMax(), 0) << "a piece that is not a number reads 0";
    // An absent id yields a default row and not a null pointer, so the result can be used without
    // a check.
    EXPECT_EQ(table->getValueFromPrimaryKey(404)->getHpMax(), 0);
}

TEST_F(EquipmentCatalogueTest, EquipmentSkillsKeepTheirKindAndParameters) {
    EquipmentSkillMaster* table = fill<EquipmentSkillMaster>(R"({"update_time": 1,
        "3": {"equipment_skill_id": 3, "description": "体力+50", "value_kind": 700, "value": "1:50"}})");
    // The value column stays as the text "1:50"; this row does not split it.
    const EquipmentSkillMasterValue* skill = table->getValueFromPrimaryKey(3);
    EXPECT_EQ(skill->description(), "体力+50");
    EXPECT_EQ(skill->value_kind(), EquipmentSkillMasterValue::kValueKindStatusValue);
    EXPECT_EQ(skill->value(), "1:50");
    EXPECT_EQ(table->getValueFromPrimaryKey(0)->value_kind(), 0) << "id 0 is no skill";
}

TEST_F(EquipmentCatalogueTest, EsotericNamesOfKindChantAndTarget) {
    struct Case {
        int kind, chant, target;
        const char *kindName, *chantName, *targetName;
    };
    // The chant number is graded by ranges: 9 and -4 are slow, 10 and 19 are normal, 20 is fast,
    // which places the steps at 10 and 20. Kind and target are looked up by exact number, so kind
    // 5 and targets 0 and 4 have an empty name.
    const Case cases[] = {
        {1, 19, 1, "攻撃系", "普通", "単体"}, {2, 20, 2, "補助系", "早い", "複数"},
        {3, 9, 3, "回復系", "遅い", "全体"},   {4, 10, 0, "妨害系", "普通", ""},
        {5, -4, 4, "", "遅い", ""},
    };
    for (const Case& c : cases) {
        // Row 1 is rewritten for each case, so the pointer must be taken after the fill.
        EsotericMaster* table = fill<EsotericMaster>(R"({"update_time": 1, "1": {"esoteric_id": 1, "kind": )" +
                                                     std::to_string(c.kind) + R"(, "chant": )" + std::to_string(c.chant) +
                                                     R"(, "target": )" + std::to_string(c.target) + "}}");
        const EsotericMasterValueEx* skill = table->getValueFromPrimaryKey(1);
        EXPECT_EQ(skill->makeKindName(), c.kindName) << c.kind;
        EXPECT_EQ(skill->makeChantName(), c.chantName) << c.chant;
        EXPECT_EQ(skill->makeTargetName(), c.targetName) << c.target;
    }
}

TEST_F(EquipmentCatalogueTest, AnEsotericSkillCanBeSetWhenTheIntelligenceWithTheAvatarsReachesItsCost) {
    EsotericMaster* table = fill<EsotericMaster>(R"({"update_time": 1, "1": {"esoteric_id": 1, "cost": 30}})");
    fill<AvatarMaster>(R"({"update_time": 1, "1": {"avatar_id": 1, "inte": 2}, "2": {"avatar_id": 2, "inte": 3}})");
    // Own and base avatar ids are crossed here. The piece with u_id 10 has base avatar 2, worth 3,
    // and the one with u_id 11 has base avatar 1, worth 2, which makes 5 in total.
    fill<UserAvatar>(R"({"update_time": 1, "a": {"u_id": 10, "avatar_id": 1, "base_avatar_id": 2},
                                           "b": {"u_id": 11, "avatar_id": 2, "base_avatar_id": 1}})");
    fill<UserAvatarEquipment>(R"({"update_time": 1, "1": {"head_u_id": 10, "body_u_id": 11}})");
    // This is an assertion because the limits below rest on it: 25 + 5 reaches the cost of 30,
    // while 24 + 5 = 29 falls one short.
    ASSERT_EQ(UserAvatarEquipment::_instance->getTotalInte(), 5) << "the bonuses of the base avatars";
    const EsotericMasterValueEx* skill = table->getValueFromPrimaryKey(1);
    fill<UserStatus>(R"({"update_time": 1, "1": {"inte": 25}})");
    EXPECT_TRUE(skill->isSet());
    // Only UserStatus is replaced, so `skill` still points at a live row and has to give a new
    // answer from the new status.
    fill<UserStatus>(R"({"update_time": 1, "1": {"inte": 24}})");
    EXPECT_FALSE(skill->isSet());
}

TEST_F(EquipmentCatalogueTest, TheRankIconOfTheRankShowsAlone) {
    support::TempPaths paths;
    std::string icons;
    for (int i = 1; i <= 4; ++i) {
        icons += std::string(i > 1 ? "," : "") + R"({"type": "Node", "name": "skill_rank_icon)" + std::to_string(i) +
                 R"(", "size": [10, 10]})";
    }
    // The layout has to be on disk before `createNode` is asked for it. Its four children carry
    // the node names that the loop built.
    paths.writeFile("writable/csb/test/rank.csb", R"({"version": 1, "root": {"type": "Node", "name": "Root",
        "size": [100, 100], "children": [)" + icons + "]}}");
    engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode("csb/test/rank.csb"));
    // `shown` and `rankIconProc` both use the layout, so the test cannot go on without it.
    ASSERT_TRUE(layout);
    // Gives one digit per icon in order, so "0100" means that icon 2 alone is visible.
    auto shown = [&] {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += layout->searchChild("skill_rank_icon" + std::to_string(i))->isVisible() ? "1" : "0";
        return out;
    };
    // The same layout serves all four ranks. Rank 4 must therefore hide icon 2, left visible by
    // rank 2, and ranks 0 and 5, which have no icon, must hide whatever is still showing.
    for (const auto& [rank, expected] : std::vector<std::pair<int, std::string>>{{2, "0100"}, {4, "0001"}, {0, "0000"}, {5, "0000"}}) {
        EsotericMaster* table = fill<EsotericMaster>(R"({"update_time": 1, "1": {"esoteric_id": 1, "rank": )" +
                                                     std::to_string(rank) + "}}");
        // The prefix "skill_" is the front part of the node names, as in "skill_rank_icon2".
        table->getValueFromPrimaryKey(1)->rankIconProc(layout.get(), "skill_");
        EXPECT_EQ(shown(), expected) << rank;
    }
}

}  // namespace
