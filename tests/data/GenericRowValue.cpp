/*
 * Looks a column up with find, which never inserts into the map, and converts the value it holds.
 */
#include "GenericRowValue.h"

int GenericRowValue::getInt(const std::string& column) const {
    auto it = columns_.find(column);
    return it == columns_.end() ? 0 : it->second.asInt();
}

std::string GenericRowValue::getString(const std::string& column) const {
    auto it = columns_.find(column);
    return it == columns_.end() ? std::string() : it->second.asString();
}
