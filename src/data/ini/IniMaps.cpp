/*
 * Copies number tables out of a parsed rule table, looks values up with 0 for a missing key, and
 * rounds computed floats to int without overflowing. The readers return maps by value, so a caller
 * keeps its own map and passes it back to find.
 */
#include "data/ini/IniMaps.h"

#include <climits>
#include <cmath>
#include <optional>

#include "data/master/RowReader.h"

std::map<int, int> IniMaps::readIntMap(const engine::ValueMap& table, const char* key) {
    std::map<int, int> values;
    const engine::ValueMap* object = RowReader(table).getMap(key);
    if (!object) return values;
    for (const auto& [name, value] : *object) {
        if (const std::optional<int> number = RowReader::toDecimal(name)) values[*number] = value.asInt();
    }
    return values;
}

std::map<std::string, float> IniMaps::readFloatMap(const engine::ValueMap& table, const char* key) {
    std::map<std::string, float> values;
    const engine::ValueMap* object = RowReader(table).getMap(key);
    if (!object) return values;
    for (const auto& [name, value] : *object) values[name] = value.asFloat();
    return values;
}

int IniMaps::find(const std::map<int, int>& values, int key) {
    auto it = values.find(key);
    return it == values.end() ? 0 : it->second;
}

float IniMaps::find(const std::map<std::string, float>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? 0.0f : it->second;
}

int IniMaps::round(float value) {
    // A table's numbers may multiply past int's range; the answer then stays at its bound.
    if (std::isnan(value)) return 0;
    // INT_MAX turned into a float becomes 2147483648, one more than int holds, so the test needs
    // >= and not >. Below the bounds, 2.5 gives 3 and -2.5 gives -3.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::lround(value));
}
