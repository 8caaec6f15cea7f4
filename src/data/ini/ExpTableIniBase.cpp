#include "data/ini/ExpTableIniBase.h"

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

void ExpTableIniBase::setValue(const engine::ValueMap& table) {
    levels_.clear();
    for (const auto& [key, value] : table) {
        if (key == "update_time") continue;
        const int level = RowReader::toDecimal(key).value_or(0);
        const std::vector<std::string> columns = qfn::StrUtils::split(value.asString(), ",");
        levels_[level] = columns.empty() ? 0 : RowReader::toDecimal(columns.front()).value_or(0);
        setOtherValue(level, columns);
    }
}

void ExpTableIniBase::setOtherValue(int, const std::vector<std::string>&) {}

int ExpTableIniBase::getExpFromLevel(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? 0 : it->second;
}
