#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EquipmentStatus.h"
#include "engine/Value.h"

// The suspended-battle file: where it lives, its encrypted envelope, and how one combatant, the
// friend and their ailments and equipment become its objects and come back. The file is local
// but outside the game's control (a user can edit it), so every read is bounded and lenient: a
// file over its budget, one that does not decrypt or parse reads as no file, and a wrongly typed
// value reads as 0, "" or false.
class SuspendedBattleFile {
public:
    // A file of a battle is a few kilobytes; anything far larger was not written by the game.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // keys of a combatant object
    static constexpr const char* kKeySkillData = "skill_data";
    static constexpr const char* kKeyChargeSpeedValue = "charge_speed_value";
    static constexpr const char* kKeyCoolTimeValue = "cool_time_value";
    static constexpr const char* kKeyHpValue = "hp_value";
    static constexpr const char* kKeyRevivalTurn = "revival_turn";
    static constexpr const char* kKeySkillEndDown = "skill_end_down";
    static constexpr const char* kKeyDownTriggerAllDown = "down_trigger_all_down";
    static constexpr const char* kKeyElementAilment = "element_ailment";
    static constexpr const char* kKeyOthersAilment = "others_ailment";
    static constexpr const char* kKeyStatusAilment = "status_ailment";
    static constexpr const char* kKeySpecialAilment = "special_ailment";
    static constexpr const char* kKeyTurn = "turn";
    static constexpr const char* kKeyValue = "value";
    static constexpr const char* kKeyType = "type";
    // keys of the friend object
    static constexpr const char* kKeyCharacterId = "character_id";
    static constexpr const char* kKeyEquipmentId = "equipment_id";
    static constexpr const char* kKeyEquipmentData = "equipment_data";
    static constexpr const char* kKeySkillId = "id";
    static constexpr const char* kKeySkillLevel = "lv";
    static constexpr const char* kKeySkillIsAwake = "is_awake";
    static constexpr const char* kKeyElementLevel = "element_lv";

    // "battle/suspended" + build version + date + ".dat"; "" when either part holds a path
    // separator, ".." or a NUL, so that a date from the server never names another file.
    static std::string makePath(const std::string& buildVersion, const std::string& date);
    // Writes the root object encrypted with the key under the writable path; false when the
    // path or the key is missing or the write fails.
    static bool write(const std::string& path, const std::string& key, const engine::ValueMap& root);
    // The root object; empty when the file is missing, over its budget, or does not decrypt or
    // parse as a JSON object.
    static engine::ValueMap read(const std::string& path, const std::string& key);

    // One combatant's fight state.
    static engine::ValueMap fromStatus(const CharacterStatus& status);
    // Puts a saved fight state back on the combatant: HP, a fall (party and enemies at HP 0),
    // the flags, the ailments and then the skill's charge and cool time, which the element
    // ailment would otherwise have reset.
    static void restoreStatus(CharacterStatus& status, const engine::ValueMap& saved);
    // The friend as the file keeps it, and a new friend from it (type 5, from the character and
    // equipment masters and the saved values).
    static engine::ValueMap fromFriend(const CharacterStatus& status);
    static std::unique_ptr<CharacterStatus> toFriend(const engine::ValueMap& saved);

    // A key the file wrote from a number: its decimal value, or false for any other text.
    static bool decimalKey(const std::string& key, int& value);
    // Counts by a numbered key (a side, a kind, a unique id) as the file keeps them, and back;
    // keys that are not decimal numbers are passed over.
    template <class K>
    static engine::ValueMap countsToMap(const std::map<K, int>& counts) {
        engine::ValueMap map;
        for (const auto& [key, count] : counts) map[std::to_string(static_cast<int>(key))] = count;
        return map;
    }
    template <class K>
    static std::map<K, int> countsFromMap(const engine::ValueMap& map) {
        std::map<K, int> counts;
        for (const auto& [key, value] : map) {
            int number = 0;
            if (decimalKey(key, number)) counts[static_cast<K>(number)] = value.asInt();
        }
        return counts;
    }

private:
    static engine::ValueMap fromAilment(const AilmentBase& ailment);
    static engine::ValueMap fromEquipment(const EquipmentStatus& equipment);
    static EquipmentStatus toEquipment(const engine::ValueMap& saved);
};
