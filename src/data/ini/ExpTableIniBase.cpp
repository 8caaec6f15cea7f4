/*
 * Parses a level curve into an ordered map from level to experience, which lookups then read, and
 * hands the split columns to a subclass that asks for them.
 */
#include "data/ini/ExpTableIniBase.h"

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

void ExpTableIniBase::setValue(const engine::ValueMap& table) {
    levels_.clear();
    const bool otherColumns = readsOtherColumns();
    // Holds the converted text of a value that is not a string; it is declared outside the loop
    // body because row may refer to it.
    std::string text;
    for (const auto& [key, value] : table) {
        if (key == "update_time") continue;
        const int level = RowReader::toDecimal(key).value_or(0);
        const std::string& row = value.type() == engine::Value::Type::String ? value.asStringRef() : (text = value.asString());
        if (otherColumns) {
            const std::vector<std::string> columns = qfn::StrUtils::split(row, ",");
            levels_.insert_or_assign(level, RowReader::toDecimal(columns.front()).value_or(0));
            // The experience is stored before the hook runs, so an override can already read it
            // through getExpFromLevel.
            setOtherValue(level, columns);
            continue;
        }
        // The experience is the first column, read as the split's first piece would be.
        levels_.insert_or_assign(level, RowReader::toDecimal(row.substr(0, row.find(','))).value_or(0));
    }
}

void ExpTableIniBase::setOtherValue(int, const std::vector<std::string>&) {}

int ExpTableIniBase::getExpFromLevel(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? 0 : it->second;
}
