/*
 * Reads five integer members into fields, which callers then compare with a player's level through
 * isOpen().
 */
#include "data/ini/LockSettingIni.h"

#include "data/master/RowReader.h"

void LockSettingIni::setValue(const engine::ValueMap& table) {
    const RowReader read(table);
    land_ = read.getInt("land");
    refining_ = read.getInt("refining");
    enchant_ = read.getInt("enchant");
    esoteric_ = read.getInt("esoteric");
    sewing_ = read.getInt("sewing");
}
