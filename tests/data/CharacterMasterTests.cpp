/*
 * Checks the character master table and the tables it works with: level curves, column reads,
 * image paths, list queries, evolution requirements and character quests, plus equipment pictures
 * and skill rows. Tests load small JSON tables into singletons and then question a row or the
 * table, so data runs from text through fill to the accessor being checked. Because the singletons
 * are shared, the tables an answer depends on, such as parties and materials for an evolution,
 * must be loaded before the question is asked. The fixtures drop the tables around each test, so
 * rows do not leak into the next one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuest.h"
#include "support/TempPaths.h"
#include "ui/LWFNodeEx.h"

namespace {

using datatest::fill;

// Callers pass only the row members; the stamp and both outer braces are added here. Each call
// replaces the whole table, so a row fetched earlier has to be fetched again.
CharacterMaster* characters(const std::string& rows) { return fill<CharacterMaster>(R"({"update_time": 1, )" + rows + "}"); }

// An id the table lacks yields a default row rather than null, so the result can be dereferenced
// for character(9) as well.
const CharacterMasterValueEx& character(int id) { return *CharacterMaster::_instance->getValueFromPrimaryKey(id); }

using CharacterMasterTest = datatest::TableTest;

TEST_F(CharacterMasterTest, StatusCurves) {
    // Row 1 has two breakpoints but a single attack value, row 2 has three, row 3 has one
    // breakpoint and a surplus value, and row 4 has none.
    characters(R"("1": {"character_id": 1, "lv": "1:50", "hp": "100:590", "attack": "100"},
                  "2": {"character_id": 2, "lv": "1:50:70", "hp": "100:1000:1500"},
                  "3": {"character_id": 3, "lv": "30", "hp": "777:5"},
                  "4": {"character_id": 4, "lv": ""})");
    using Column = const std::string& (CharacterMasterValue::*)() const;
    // Holding the column as a pointer to member function lets one case table run against several
    // status columns.
    const Column hp = &CharacterMasterValue::hp;
    const Column attack = &CharacterMasterValue::attack;
    const Column defense = &CharacterMasterValue::defense;
    struct Case {
        int id;
        int level;
        Column values;
        int status;
    };
    // Between breakpoints the status is linear and rounded to the nearest whole number: character
    // 2 at level 20 gives 100 + 900 * 19 / 49 = 448.97, so 449. Attack lacks its level 50 value,
    // which counts as 0, so level 25 gives 100 - 100 * 24 / 49 = 51.02, so 51.
    const Case cases[] = {
        {1, 1, hp, 100}, {1, 25, hp, 340}, {1, 50, hp, 590},
        {2, 1, hp, 100}, {2, 20, hp, 449}, {2, 50, hp, 1000}, {2, 60, hp, 1250}, {2, 70, hp, 1500},
        {3, 1, hp, 777}, {3, 99, hp, 777},  // one breakpoint: its value at every level
        // Outside the curve: the nearest breakpoint.
        {1, 0, hp, 100}, {1, 99, hp, 590}, {2, 71, hp, 1500},
        // A value list shorter than "lv" reads 0 for what it lacks.
        {1, 50, attack, 0}, {1, 25, attack, 51}, {1, 1, defense, 0},
        {4, 10, hp, 0},
    };
    for (const Case& c : cases) {
        const CharacterMasterValueEx& row = character(c.id);
        // The parentheses around row.*c.values are required, because a call binds tighter than the
        // .* operator.
        EXPECT_EQ(row.getStatusFromLevel(c.level, (row.*c.values)()), c.status) << c.id << " at " << c.level;
    }
    EXPECT_EQ(character(2).lv_list(), (std::vector<int>{1, 50, 70}));
    // The highest level is that of the last breakpoint, and 0 when there is none.
    EXPECT_EQ(character(2).max_lv(), 70);
    EXPECT_EQ(character(4).max_lv(), 0) << "an empty \"lv\"";
    EXPECT_TRUE(character(4).lv_list().empty());
    EXPECT_EQ(character(9).max_lv(), 0) << "the default row";
}

TEST_F(CharacterMasterTest, RowColumnsAndPaths) {
    // The three ids differ (7, 5 and 6), so an accessor or path that takes the wrong one gives a
    // visible mismatch.
    characters(R"("7": {"character_id": 7, "character_root_id": 5, "root_id": 6, "name": "リリス", "kind": "1",
                        "gender": 2, "element": 6, "rarity": 3, "none_ring_flg": 1, "thema_ids": "3:4:3",
                        "illust_move_y": -12, "skill_id": 40, "story": 123})");
    const CharacterMasterValueEx& row = character(7);
    EXPECT_EQ(row.character_root_id(), 5);
    EXPECT_EQ(row.kind(), 1) << "numeric text reads as a number";
    EXPECT_EQ(row.story(), "123") << "a number reads as its text";
    EXPECT_TRUE(row.none_ring_flg());
    // Order and duplicates survive: "3:4:3" stays three entries, unlike a set.
    EXPECT_EQ(row.thema_id_list(), (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(row.illust_move_y(), -12);
    EXPECT_FALSE(row.isMale());
    EXPECT_FALSE(row.isFeMale()) << "gender 2 is neither";
    // Paths are built from character_id, 7 here, and not from either root id.
    EXPECT_EQ(row.getQuestIconPath(), "image/chara/7/_quest.png");
    EXPECT_EQ(row.getFlashReplaceImagePath(), "image/chara/7/chara.png");
    EXPECT_EQ(row.getIllustImagePath(), "image/chara/7/_illust.png");
    EXPECT_EQ(CharacterMaster::getElementIconPath(PHPDefine::kCharacterElementFire), "image/UI/icon/07_chara/chara_other09.png");
    EXPECT_EQ(CharacterMaster::getElementIconPath(PHPDefine::kCharacterElementDark), "image/UI/icon/07_chara/chara_other04.png");
    // Element values 0 and 7 have no icon and give an empty path instead of one made from the
    // number.
    EXPECT_EQ(CharacterMaster::getElementIconPath(static_cast<PHPDefine::CharacterElement>(0)), "");
    EXPECT_EQ(CharacterMaster::getElementIconPath(static_cast<PHPDefine::CharacterElement>(7)), "");
}

TEST_F(CharacterMasterTest, ListQuestions) {
    // Character 5 shares only character_root_id with character 3, and character 8 shares only
    // root_id, so each of the two columns is tested on its own.
    characters(R"("3": {"character_id": 3, "character_root_id": 1, "root_id": 1, "kind": 2},
                  "5": {"character_id": 5, "character_root_id": 1, "root_id": 2, "kind": 2},
                  "6": {"character_id": 6, "character_root_id": 1, "root_id": 1, "kind": 4},
                  "8": {"character_id": 8, "character_root_id": 9, "root_id": 1, "kind": 2})");
    auto ids = [](const std::vector<CharacterMasterValueEx>& rows) {
        std::vector<int> out;
        for (const auto& row : rows) out.push_back(row.character_id());
        return out;
    };
    EXPECT_EQ(ids(CharacterMaster::_instance->getCharacterListFromKind(2)), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(ids(CharacterMaster::_instance->getCharacterListFromCharacterRootId(1)), (std::vector<int>{3, 5, 6}));
    // Both character_root_id and root_id must match, and the character itself is included: 3 and 6
    // remain, while 5 and 8 drop out.
    EXPECT_EQ(character(3).getSameRootCharacterId(), (std::vector<int>{3, 6}));

    const std::map<int, CharacterMasterValueEx> found = CharacterMaster::_instance->getValueFromIdList({3, 0, 3, -1, 5, 4});
    ASSERT_EQ(found.size(), 2u) << "duplicates, ids below 1 and ids the table lacks are skipped";
    EXPECT_EQ(found.at(3).character_id(), 3);
    EXPECT_EQ(found.at(5).character_id(), 5);
}

// Character 10 evolves into 11 (option 0: give up a character 30 of limit 1 or more and three of
// material 7) or 12 (option 1: nothing needed); its derivation lists are shorter than its target.
constexpr const char* kEvolving = R"("10": {"character_id": 10,
    "evolution_character_ids": "11:12", "evolution_material_character_ids": "30:0",
    "evolution_material_character_limit_nums": "1:0", "evolution_material_material_ids": "7:0",
    "evolution_material_material_nums": "3:0",
    "evolution_derivation_character_ids": "13:14", "evolution_derivation_material_character_ids": "30",
    "evolution_derivation_material_character_limit_nums": "", "evolution_derivation_material_ids": "7",
    "evolution_derivation_material_nums": ""})";

class EvolutionTest : public datatest::TableTest {
protected:
    // The base SetUp drops all tables, so it has to run before any rows are loaded.
    void SetUp() override {
        TableTest::SetUp();
        characters(kEvolving);
        // u_id 1 is locked, u_id 2 sits in a party, u_id 3 lacks the limit; 4 is another character.
        fill<UserCharacter>(R"({"update_time": 1,
          "a": {"u_id": 1, "character_id": 30, "lock_flg": 1, "limit_num": 5},
          "b": {"u_id": 2, "character_id": 30, "lock_flg": 0, "limit_num": 5},
          "c": {"u_id": 3, "character_id": 30, "lock_flg": 0, "limit_num": 0},
          "d": {"u_id": 4, "character_id": 31, "lock_flg": 0, "limit_num": 9}})");
        // u_id 2 sits in the third slot with the second left out, so a party check that stops at
        // the first slot or at a gap would miss it.
        fill<UserParty>(R"({"update_time": 1, "1": {"party_id": 1, "id1": 4, "id3": 2}})");
        fill<UserMaterial>(R"({"update_time": 1, "7": {"material_id": 7, "num": 2}})");
    }
    struct Outputs {
        bool chara = false;
        bool material = false;
        // No fixture row has u_id -5, so finding it afterwards shows that the call did not write
        // this output.
        int uId = -5;
    };
    // The evolving character is fixed at 10. The derivation flag picks the evolution_derivation
    // lists instead of the ordinary ones, and index is the position in them.
    bool check(int index, bool derivation, Outputs& out) {
        return CharacterMaster::_instance->cheackEvolution(10, index, derivation, &out.chara, &out.material, &out.uId);
    }
};

TEST_F(EvolutionTest, NothingNeededIsPossible) {
    Outputs out;
    // Option 1 lists character 0 and material 0, which mean no requirement, so both flags become
    // true and there is no u_id to report.
    EXPECT_TRUE(check(1, false, out));
    EXPECT_TRUE(out.chara);
    EXPECT_TRUE(out.material);
    EXPECT_EQ(out.uId, -5) << "no character was chosen";
    // The three outputs are optional; null pointers do not change the answer.
    EXPECT_TRUE(CharacterMaster::_instance->cheackEvolution(10, 1, false, nullptr, nullptr, nullptr));
}

TEST_F(EvolutionTest, LockedAndPartyCharactersNeverQualify) {
    Outputs out;
    // u_id 4 has limit 9 but is character 31, so a high limit does not make up for the wrong
    // character.
    EXPECT_FALSE(check(0, false, out));
    EXPECT_FALSE(out.chara) << "locked, in a party, or below the limit";
    EXPECT_FALSE(out.material) << "2 of 3";
    EXPECT_EQ(out.uId, -5);

    // u_id 8 has exactly the required limit of 1, so the bound is inclusive. u_id 9 qualifies too,
    // yet the lower u_id wins over the higher limit. The party loaded in SetUp is still there, so
    // u_id 2 stays barred.
    fill<UserCharacter>(R"({"update_time": 1,
      "a": {"u_id": 1, "character_id": 30, "lock_flg": 1, "limit_num": 5},
      "b": {"u_id": 2, "character_id": 30, "lock_flg": 0, "limit_num": 5},
      "e": {"u_id": 8, "character_id": 30, "lock_flg": 0, "limit_num": 1},
      "f": {"u_id": 9, "character_id": 30, "lock_flg": 0, "limit_num": 3}})");
    fill<UserMaterial>(R"({"update_time": 1, "7": {"material_id": 7, "num": 3}})");
    // Fresh outputs keep the results of the failed check from passing for new ones.
    out = Outputs();
    EXPECT_TRUE(check(0, false, out));
    EXPECT_TRUE(out.chara);
    EXPECT_TRUE(out.material);
    EXPECT_EQ(out.uId, 8) << "the first free one, in ascending u_id";
}

TEST_F(EvolutionTest, PastTheOptionsIsFalseAndTouchesNothing) {
    // Character 10 has two options, so index 2 is the first past the end and -1 lies just before
    // the start.
    for (int index : {2, -1}) {
        Outputs out;
        // Starting from true makes a stray write of false visible, which the default of false
        // would hide.
        out.chara = true;
        out.material = true;
        EXPECT_FALSE(check(index, false, out)) << index;
        EXPECT_TRUE(out.chara);
        EXPECT_TRUE(out.material);
        EXPECT_EQ(out.uId, -5);
    }
    Outputs out;
    EXPECT_FALSE(CharacterMaster::_instance->cheackEvolution(99, 0, false, &out.chara, &out.material, &out.uId))
        << "a character the table lacks has no options";
}

TEST_F(EvolutionTest, ShortMaterialListsReadZero) {
    Outputs out;
    // Option 1 of the derivations: every material list ends before it.
    EXPECT_TRUE(check(1, true, out));
    EXPECT_TRUE(out.chara);
    EXPECT_TRUE(out.material);
    // Option 0: character 30 of limit 0 (the list is empty), material 7 of count 0.
    out = Outputs();
    // The ordinary option 0 refused u_id 3 for its limit of 0; here it qualifies, while u_id 1 and
    // 2 stay barred by the lock and the party. Holding two of material 7 covers a count of 0.
    EXPECT_TRUE(check(0, true, out));
    EXPECT_EQ(out.uId, 3) << "limit 0 is enough";
    EXPECT_TRUE(out.material);
}

TEST_F(CharacterMasterTest, CharacterQuestsStillOpen) {
    // Characters 1 and 2 share root 1, so the one quest row for that root covers both. Root 3 has
    // no character quest, and root 4 has one without any user progress.
    characters(R"("1": {"character_id": 1, "character_root_id": 1}, "2": {"character_id": 2, "character_root_id": 1},
                  "3": {"character_id": 3, "character_root_id": 3}, "4": {"character_id": 4, "character_root_id": 4})");
    fill<CharacterQuestMaster>(R"({"update_time": 1, "1": {"character_root_id": 1, "stage_id": 7},
                                   "4": {"character_root_id": 4, "stage_id": 8}})");
    fill<StageMaster>(R"({"update_time": 1, "7": {"stage_id": 7, "quest_ids": "71:72"},
                          "8": {"stage_id": 8, "quest_ids": "81"}})");
    fill<UserQuest>(R"({"update_time": 1, "a": {"quest_id": 71, "state": 3}, "b": {"quest_id": 72, "state": 1}})");
    // A root stays listed until all quests of its stage have state 3: quest 72 is still at state
    // 1, and quest 81 has no user row. Root 1 appears once although two characters belong to it.
    EXPECT_EQ(CharacterMaster::_instance->getCharacterQuestRootIds(), (std::vector<int>{1, 4}));
    EXPECT_TRUE(character(2).isCharacterQuest());
    EXPECT_FALSE(character(3).isCharacterQuest());
    // Having no character quest does not count as having cleared it.
    EXPECT_FALSE(character(3).isCharacterQuestClear());

    fill<UserQuest>(R"({"update_time": 1, "a": {"quest_id": 71, "state": 3}, "b": {"quest_id": 72, "state": 3}})");
    EXPECT_TRUE(character(1).isCharacterQuestClear());
    EXPECT_EQ(CharacterMaster::_instance->getCharacterQuestRootIds(), std::vector<int>{4});
}

TEST_F(CharacterMasterTest, AnAnimationIsDressedInTheCharacterAndItsWeapon) {
    support::TempPaths paths;
    // The file must be written before LWFNodeEx::create loads it. It names a body picture, a
    // weapon picture with a literal "(ID)" in its name, and a face picture that has to stay
    // unchanged.
    paths.writeFile("writable/flash/lwf/chara/chara.lwf", R"({"version": 1, "stage": [100, 100], "fps": 30,
      "images": ["chara.png", "chara_graphic_weapon(ID).png", "chara_face.png"], "root": {"frames": 2}})");
    characters(R"("7": {"character_id": 7})");
    fill<EquipmentMaster>(R"({"update_time": 1, "5": {"equipment_id": 5, "equipment_root_id": 12},
                              "6": {"equipment_id": 6, "equipment_root_id": 0}})");
    struct Case {
        int equipmentId;
        const char* weapon;
    };
    // Only equipment 5 leads to a usable root id, 12, which names the folder. No equipment, a root
    // id of 0 and an id the table lacks each map the weapon picture to empty text instead of
    // leaving the animation's own name.
    const Case cases[] = {{5, "image/equipment/12/weapon.png"}, {0, ""}, {6, ""}, {99, ""}};
    for (const Case& c : cases) {
        // Each case needs a new node, because the replacement changes the node's image map.
        LWFNodeEx* node = LWFNodeEx::create("flash/lwf/chara/chara.lwf");
        ASSERT_NE(node, nullptr);
        character(7).replaceFlashImage("chara", c.equipmentId, node);
        const std::map<std::string, std::string> expected = {
            {"chara.png", "image/chara/7/chara.png"},
            {"chara_graphic_weapon(ID).png", c.weapon},
            {"chara_face.png", "chara_face.png"},
        };
        EXPECT_EQ(node->imageMap(), expected) << c.equipmentId;
    }
    // A null node is accepted, and the call simply has to return.
    character(7).replaceFlashImage("chara", 5, nullptr);
}

TEST_F(CharacterMasterTest, EquipmentPictures) {
    EquipmentMaster* table = fill<EquipmentMaster>(R"({"update_time": 1, "5": {"equipment_id": 5, "equipment_root_id": 12}})");
    // The folder comes from equipment_root_id, 12, and not from equipment_id, 5. An image type
    // outside the three used here, or a missing row, gives an empty path.
    EXPECT_EQ(table->getImagePath(5, EquipmentMaster::kImageTypeDetail), "image/equipment/12/detail.png");
    EXPECT_EQ(table->getImagePath(5, EquipmentMaster::kImageTypeIcon), "image/equipment/12/icon.png");
    EXPECT_EQ(table->getImagePath(5, EquipmentMaster::kImageTypeWeapon), "image/equipment/12/weapon.png");
    EXPECT_EQ(table->getImagePath(5, static_cast<EquipmentMaster::ImageType>(3)), "");
    EXPECT_EQ(table->getImagePath(8, EquipmentMaster::kImageTypeIcon), "");
}

TEST_F(CharacterMasterTest, SkillRows) {
    CharacterSkillMaster* skills = fill<CharacterSkillMaster>(R"({"update_time": 1, "40": {"skill_id": 40,
        "name": "ナイトメア", "kind": 3, "rank": 2, "charge_speed": 2, "value": "3_80_2", "comment": "闇",
        "gauge": 150, "effect_id": 2, "cool_time": 3, "attack_type": 2, "effect_pos": 1}})");
    const CharacterSkillMasterValueEx* skill = skills->getValueFromPrimaryKey(40);
    EXPECT_EQ(skill->name(), "ナイトメア");
    EXPECT_EQ(skill->kind(), 3);
    EXPECT_EQ(skill->rank(), 2);
    // The joined text comes back whole, not split at its underscores.
    EXPECT_EQ(skill->value(), "3_80_2");
    EXPECT_EQ(skill->gauge(), 150);
    EXPECT_EQ(skill->effect_pos(), 1);
    // A missing skill yields a default row with an empty name, so the pointer can be followed.
    EXPECT_EQ(skills->getValueFromPrimaryKey(41)->name(), "");
}

}  // namespace
