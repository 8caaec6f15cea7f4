/*
 * Reads six campaign sections from one table and answers whether each is running now.
 */
#include "data/ini/EquipmentCampainIni.h"

#include "data/master/GameUtils.h"
#include "data/master/RowReader.h"

namespace {

EquipmentCampainIni::CampainData readSection(const engine::ValueMap& table, const char* name) {
    EquipmentCampainIni::CampainData campain;
    const engine::ValueMap* section = RowReader(table).getMap(name);
    // A missing section returns the defaults, with present false, which replaces whatever an
    // earlier load had stored.
    if (!section) return campain;
    const RowReader read(*section);
    campain.start = static_cast<int>(read.getDate("start_date"));
    campain.end = static_cast<int>(read.getDate("end_date"));
    campain.text = read.getString("text");
    campain.rate = read.getInt("rate");
    campain.present = true;
    return campain;
}

}  // namespace

void EquipmentCampainIni::setValue(const engine::ValueMap& table) {
    createSale_ = readSection(table, "create_sale");
    createShort_ = readSection(table, "create_short");
    refiningSale_ = readSection(table, "refining_sale");
    refiningBoost_ = readSection(table, "refining_boost");
    enchantSale_ = readSection(table, "enchant_sale");
    enchantBoost_ = readSection(table, "enchant_boost");
}

bool EquipmentCampainIni::isRunning(const CampainData& campain) {
    // present has to be tested too: a missing section has both bounds 0, which checkDate takes as
    // always running.
    return campain.present && GameUtils::checkDate(campain.start, campain.end);
}
