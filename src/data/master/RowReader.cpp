#include "data/master/RowReader.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "lib/DateTime.h"
#include "lib/StrUtils.h"

const engine::Value* RowReader::find(const char* column) const {
    auto it = row_.find(column);
    return it == row_.end() ? nullptr : &it->second;
}

int RowReader::getInt(const char* column) const {
    const engine::Value* value = find(column);
    return value ? value->asInt() : 0;
}

float RowReader::getFloat(const char* column) const {
    const engine::Value* value = find(column);
    return value ? value->asFloat() : 0.0f;
}

const engine::ValueMap* RowReader::getMap(const char* column) const {
    const engine::Value* value = find(column);
    return value && value->type() == engine::Value::Type::Map ? &value->asValueMap() : nullptr;
}

bool RowReader::getBool(const char* column) const { return getInt(column) != 0; }

std::string RowReader::getString(const char* column) const {
    const engine::Value* value = find(column);
    return value ? value->asString() : std::string();
}

long RowReader::getDate(const char* column) const {
    return static_cast<long>(qfn::DateTime::toUnixTime(getString(column)));
}

std::vector<int> RowReader::splitInts(const std::string& text, const std::string& separators) {
    std::vector<int> out;
    for (const std::string& piece : qfn::StrUtils::split(text, separators)) {
        out.push_back(engine::parseLeadingInt32(piece));
    }
    return out;
}

std::optional<int> RowReader::toDecimal(const std::string& piece) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(piece.c_str(), &end, 10);
    if (end == piece.c_str() || *end != '\0') return std::nullopt;
    // A piece beyond int's range is no number the game can use, not a wrapped one.
    if (errno == ERANGE || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
