/*
 * Answers queries over the character table and decides whether an evolution's conditions are met.
 * The list queries scan or look up the table's rows and hand out copies, which stay valid when the
 * table is loaded again. The evolution check joins a row's ":"-separated lists with the player's
 * own characters, parties and materials, so its answer changes with the user data as well as with
 * the table.
 */
#include "data/master/CharacterMaster.h"

#include <algorithm>

#include "data/user/UserCharacter.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserParty.h"
#include "ui/SystemUtils.h"

namespace {

// Splits a list column, so "101:102" becomes 101 and 102; the position in the list is the option's
// number.
std::vector<int> intList(const std::string& text) {
    std::vector<int> out;
    SystemUtils::convertStringToVectorInt(out, text, ":");
    return out;
}

// A list shorter than the option list reads 0 for the options it lacks.
int entry(const std::vector<int>& list, size_t index) { return index < list.size() ? list[index] : 0; }

}  // namespace

// Scans the whole table, so the rows come by rising id; a kind no character has gives an empty
// list.
std::vector<CharacterMasterValueEx> CharacterMaster::getCharacterListFromKind(int kind) const {
    std::vector<CharacterMasterValueEx> rows;
    for (const auto& [id, row] : getValue()) {
        if (row->kind() == kind) rows.push_back(*row);
    }
    return rows;
}

std::vector<CharacterMasterValueEx> CharacterMaster::getCharacterListFromCharacterRootId(int rootId) const {
    std::vector<CharacterMasterValueEx> rows;
    for (const auto& [id, row] : getValue()) {
        if (row->character_root_id() == rootId) rows.push_back(*row);
    }
    return rows;
}

// Looks in the rows themselves rather than through getValueFromPrimaryKey, so a missing id is left
// out instead of getting the default row. The ids 5, 0, 5, 9 with no row 9 give row 5 alone, and
// the result is ordered by id, not as asked.
std::map<int, CharacterMasterValueEx> CharacterMaster::getValueFromIdList(const std::vector<int>& ids) const {
    std::map<int, CharacterMasterValueEx> rows;
    for (int id : ids) {
        if (id < 1 || rows.count(id) != 0) continue;
        auto it = getValue().find(id);
        if (it != getValue().end()) rows.emplace(id, *it->second);
    }
    return rows;
}

// Lists each root once if at least one of its quest characters is not cleared yet, in the order
// the table first meets such a character. A root already listed is skipped before its clear state
// is asked for again.
std::vector<int> CharacterMaster::getCharacterQuestRootIds() const {
    std::vector<int> rootIds;
    for (const auto& [id, row] : getValue()) {
        const int rootId = row->character_root_id();
        if (!row->isCharacterQuest() || std::find(rootIds.begin(), rootIds.end(), rootId) != rootIds.end()) continue;
        if (!row->isCharacterQuestClear()) rootIds.push_back(rootId);
    }
    return rootIds;
}

std::string CharacterMaster::getElementIconPath(PHPDefine::CharacterElement element) {
    switch (element) {
        case PHPDefine::kCharacterElementFire: return "image/UI/icon/07_chara/chara_other09.png";
        case PHPDefine::kCharacterElementWater: return "image/UI/icon/07_chara/chara_other08.png";
        case PHPDefine::kCharacterElementThunder: return "image/UI/icon/07_chara/chara_other06.png";
        case PHPDefine::kCharacterElementEarth: return "image/UI/icon/07_chara/chara_other07.png";
        case PHPDefine::kCharacterElementLight: return "image/UI/icon/07_chara/chara_other05.png";
        case PHPDefine::kCharacterElementDark: return "image/UI/icon/07_chara/chara_other04.png";
        default: return "";
    }
}

// The lists run in parallel, so index 1 takes the second target, character, limit, material and
// count; derivation picks the other set of lists. The output pointers may be null. They are left
// untouched when the option does not exist, and materialUid also when no character is needed or
// none fits, so the caller must set them beforehand.
bool CharacterMaster::cheackEvolution(int characterId, int index, bool derivation, bool* charaOk, bool* materialOk,
                                      int* materialUid) const {
    const CharacterMasterValueEx row = *getValueFromPrimaryKey(characterId);
    const std::vector<int> targets =
        intList(derivation ? row.evolution_derivation_character_ids() : row.evolution_character_ids());
    // A negative index turns into a huge unsigned value here, so the one range check below refuses
    // it too.
    const auto option = static_cast<size_t>(index);
    if (option >= targets.size()) return false;
    const std::vector<int> materialCharacters = intList(
        derivation ? row.evolution_derivation_material_character_ids() : row.evolution_material_character_ids());
    const std::vector<int> limitNums = intList(derivation ? row.evolution_derivation_material_character_limit_nums()
                                                          : row.evolution_material_character_limit_nums());
    const std::vector<int> materials =
        intList(derivation ? row.evolution_derivation_material_ids() : row.evolution_material_material_ids());
    const std::vector<int> materialNums =
        intList(derivation ? row.evolution_derivation_material_nums() : row.evolution_material_material_nums());

    // An option whose material character is 0 or absent needs none, and the condition stays met.
    bool characterCondition = true;
    if (const int materialCharacterId = entry(materialCharacters, option)) {
        characterCondition = false;
        const UserParty* parties = UserParty::getOrCreate();
        for (const auto& character : UserCharacter::getOrCreate()->getCharacterListFromCharacterId(materialCharacterId)) {
            const int uId = character.u_id();
            // Locked characters and those placed in a party do not count as material, even if they
            // are the only ones owned.
            if (character.lock_flg() || parties->isParty(uId)) continue;
            if (character.limit_num() < entry(limitNums, option)) continue;
            characterCondition = true;
            // The first character that fits is reported, in the order of the user's list; later
            // ones are not compared with it.
            if (materialUid) *materialUid = uId;
            break;
        }
    }
    bool materialCondition = true;
    if (const int materialId = entry(materials, option)) {
        const int owned = UserMaterial::getOrCreate()->getValueFromPrimaryKey(materialId)->getNum();
        // Needing 3 and owning 3 is enough; a count missing from the list reads 0, which any owned
        // number from 0 up meets.
        materialCondition = owned >= entry(materialNums, option);
    }
    // Both conditions are worked out before either is reported, so a caller can tell which of them
    // is lacking when the result is false.
    if (charaOk) *charaOk = characterCondition;
    if (materialOk) *materialOk = materialCondition;
    return characterCondition && materialCondition;
}
