/*
 * Each load copies the table's item ids into the singleton's fields, one setData call for every
 * key. Because setData writes its target whether or not the key is there, no id from an earlier
 * load survives a new one.
 */
#include "data/ini/TicketItemIdIni.h"

void TicketItemIdIni::setData(const engine::ValueMap& reply, const char* key, int& id) {
    auto it = reply.find(key);
    // A table holding just "bribe_id" with 12 leaves bribe_ at 12 and the other thirteen ids at
    // -1.
    id = it == reply.end() ? -1 : it->second.asInt();
}

void TicketItemIdIni::setValue(const engine::ValueMap& table) {
    setData(table, "equipment_refining_id", equipmentRefiningId_);
    setData(table, "equipment_change_id", equipmentChangeId_);
    setData(table, "equipment_enchant_id", equipmentEnchantId_);
    setData(table, "equipment_create_short_id", equipmentCreateShortId_);
    setData(table, "sewing_id", sewingId_);
    setData(table, "avatar_default_id", avatarDefaultId_);
    setData(table, "status_reset_id", statusResetId_);
    setData(table, "gacha_stone_id1", gachaStone1_);
    setData(table, "gacha_stone_id2", gachaStone2_);
    setData(table, "gacha_stone_id3", gachaStone3_);
    setData(table, "continue_id", continue_);
    setData(table, "actpt_heal_id", actptHeal_);
    setData(table, "actpt_heal_half_id", actptHealHalf_);
    setData(table, "bribe_id", bribe_);
}
