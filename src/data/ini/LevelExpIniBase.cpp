/*
 * Loads a level-to-experience table into an ordered map, so the highest level is simply its last
 * key. Loading only adds entries, so delValue() has to run first when new values are to replace
 * old ones.
 */
#include "data/ini/LevelExpIniBase.h"

#include <cctype>
#include <string>

#include "lib/StrUtils.h"

namespace {
// A level key is decimal digits and nothing else, short enough to be an int.
bool isLevelKey(const std::string& key) {
    // Nine digits reach at most 999999999, which fits an int, so std::stoi in setValue() cannot
    // throw.
    if (key.empty() || key.size() > 9) return false;
    for (char c : key) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}
}  // namespace

void LevelExpIniBase::setValue(const engine::ValueMap& table) {
    for (const auto& [key, value] : table) {
        if (!isLevelKey(key)) continue;
        engine::ValueVector values = qfn::StrUtils::splitToValues(value.asString(), ",");
        ExpData data;
        data.exp = values.empty() ? 0 : values.front().asInt();
        // "1" and "01" are the same level; whichever is met first stays.
        levels_.emplace(std::stoi(key), data);
    }
}

const LevelExpIniBase::ExpData* LevelExpIniBase::getExpData(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? nullptr : &it->second;
}

int LevelExpIniBase::getMaxLevel() const { return levels_.empty() ? 0 : levels_.rbegin()->first; }
