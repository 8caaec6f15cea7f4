#include "data/ini/LockSettingIni.h"

#include "data/master/RowReader.h"

void LockSettingIni::setValue(const engine::ValueMap& table) {
    GenericIniTable::setValue(table);
    const RowReader read(table);
    land_ = read.getInt("land");
}
