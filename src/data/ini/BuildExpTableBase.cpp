/*
 * Keeps the building columns of a level curve in four maps keyed by level, next to the experience
 * held by the base class. Rows arrive one at a time through setOtherValue(), and the getters
 * answer a default for a level without an entry.
 */
#include "data/ini/BuildExpTableBase.h"

#include "data/ini/IniMaps.h"
#include "data/master/RowReader.h"

namespace {
constexpr size_t kBuildingColumns = 5;

std::string findText(const std::map<int, std::string>& texts, int level) {
    auto it = texts.find(level);
    return it == texts.end() ? std::string() : it->second;
}
}  // namespace

void BuildExpTableBase::delValue() {
    // The base holds the experience, so it must be cleared along with the four maps here or old
    // levels would survive a reload.
    ExpTableIniBase::delValue();
    values_.clear();
    visuals_.clear();
    effects_.clear();
    icons_.clear();
}

void BuildExpTableBase::setOtherValue(int level, const std::vector<std::string>& columns) {
    // Column 0 is the experience and is not stored here. The row {"100", "3", "v", "e", "12"}
    // gives value 3, visual "v", effect "e" and icon 12; a row of four columns adds nothing to
    // these maps.
    if (columns.size() != kBuildingColumns) return;
    // A value or icon that is not a number reads 0, as any lenient column does.
    values_[level] = RowReader::toDecimal(columns[1]).value_or(0);
    visuals_[level] = columns[2];
    effects_[level] = columns[3];
    icons_[level] = RowReader::toDecimal(columns[4]).value_or(0);
}

int BuildExpTableBase::getValueFromLevel(int level) const { return IniMaps::find(values_, level); }

std::string BuildExpTableBase::getVisualFromLevel(int level) const { return findText(visuals_, level); }

std::string BuildExpTableBase::getEffectFromLevel(int level) const { return findText(effects_, level); }

int BuildExpTableBase::getIconFromLevel(int level) const { return IniMaps::find(icons_, level); }
