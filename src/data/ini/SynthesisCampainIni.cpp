/*
 * Reads two dated campaigns of the same shape into sections and answers which label applies now.
 * The dates are checked at each call, so a campaign opens and closes without a reload.
 */
#include "data/ini/SynthesisCampainIni.h"

#include "data/master/GameUtils.h"
#include "data/master/RowReader.h"

// The amount's key is passed in because it is the one member whose name differs between the two
// campaigns.
SynthesisCampainIni::Section::Section(const engine::ValueMap& object, const char* amountKey) {
    const RowReader read(object);
    start_date_ = read.getDate("start_date");
    end_date_ = read.getDate("end_date");
    text_ = read.getString("text");
    amount_ = read.getInt(amountKey);
}

bool SynthesisCampainIni::Section::isOpen() const { return GameUtils::checkDate(start_date_, end_date_); }

void SynthesisCampainIni::delValue() {
    percent_ = Section();
    add_ = Section();
}

void SynthesisCampainIni::setValue(const engine::ValueMap& table) {
    const RowReader read(table);
    // An absent object leaves its section as it was, so delValue() has to run before a reload to
    // drop old data.
    if (const engine::ValueMap* percent = read.getMap("skill_exp_percent")) percent_ = Section(*percent, "percent");
    if (const engine::ValueMap* add = read.getMap("skill_exp_add")) add_ = Section(*add, "add");
}

std::string SynthesisCampainIni::getCampainText() const {
    if (isCampainSkillPercent()) return percent_.text();
    if (isCampainSkillAdd()) return add_.text();
    return std::string();
}
