/*
 * Turns the nested reply into entries by element and level, then looks up the entry that fits one
 * of the player's characters. The lookup joins three sources: the player's record, the character
 * master and this table.
 */
#include "data/ini/ElementSynthesisMaterialDataIni.h"

#include <optional>

#include "data/master/CharacterMaster.h"
#include "data/master/RowReader.h"
#include "data/user/UserCharacter.h"

void ElementSynthesisMaterialDataIni::setValue(const engine::ValueMap& table) {
    materials_.clear();
    for (const auto& [elementKey, value] : table) {
        if (value.type() != engine::Value::Type::Map) continue;
        const std::optional<int> element = RowReader::toDecimal(elementKey);
        if (!element) continue;
        for (const auto& [key, field] : value.asValueMap()) {
            // Splits at the first dot: under element "3", the key "2.material_num" with value 5
            // sets material_num of materials_[3][2] to 5.
            const size_t dot = key.find('.');
            if (dot == std::string::npos) continue;
            const std::optional<int> level = RowReader::toDecimal(key.substr(0, dot));
            if (!level) continue;
            const std::string name = key.substr(dot + 1);
            int MaterialData::*column = nullptr;
            if (name == "character_id") column = &MaterialData::character_id;
            if (name == "material_id") column = &MaterialData::material_id;
            if (name == "material_num") column = &MaterialData::material_num;
            // Entries are created only for a known field name, and fields that never arrive stay
            // 0.
            if (column) materials_[*element][*level].*column = field.asInt();
        }
    }
}

ElementSynthesisMaterialDataIni::MaterialData ElementSynthesisMaterialDataIni::getMateiralData(int uId) const {
    const UserCharacterValueEx* character = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    // The element belongs to the master character, while the level is the player's own progress.
    const int element = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character->character_id())->element();
    auto levels = materials_.find(element);
    if (levels == materials_.end()) return {};
    auto entry = levels->second.find(character->element_lv());
    return entry == levels->second.end() ? MaterialData{} : entry->second;
}
