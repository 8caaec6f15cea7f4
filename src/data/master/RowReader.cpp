/*
 * Decodes single columns of a server row from one of two sources: a value map when map_ is set,
 * otherwise a JSON object. JSON values that need converting go through TableDocument::valueOf, so
 * both sources share the conversions of engine::Value. JSON columns are found through the shared
 * RowShape when the row fits it, and by a name scan when it does not. The list helpers at the end
 * are independent of any row.
 */
#include "data/master/RowReader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "data/master/RowShape.h"
#include "data/master/TableDocument.h"
#include "lib/DateTime.h"

// fits may replace the columns the shape has learned, so finish reading one row before building a
// reader for a differently shaped row on the same shape.
RowReader::RowReader(const rapidjson::Value& row, RowShape& shape)
    : json_(&row), shape_(shape.fits(row) ? &shape : nullptr) {}

const engine::Value* RowReader::find(const char* column) const {
    auto it = map_->find(column);
    return it == map_->end() ? nullptr : &it->second;
}

const rapidjson::Value* RowReader::findByName(const char* column) const {
    // By name: the first of repeated columns, as a value map keeps it.
    const size_t length = std::strlen(column);
    for (auto it = json_->MemberBegin(); it != json_->MemberEnd(); ++it) {
        if (it->name.GetStringLength() == length && std::memcmp(it->name.GetString(), column, length) == 0) {
            return &it->value;
        }
    }
    return nullptr;
}

int RowReader::mapInt(const char* column) const {
    const engine::Value* value = find(column);
    return value ? value->asInt() : 0;
}

// Slow path of getInt, for a value that is not already a plain JSON int.
int RowReader::intOf(const rapidjson::Value& json) { return TableDocument::valueOf(json).asInt(); }

std::string RowReader::stringOf(const rapidjson::Value& json) { return TableDocument::valueOf(json).asString(); }

float RowReader::getFloat(const char* column) const {
    if (!map_) {
        const rapidjson::Value* json = findJson(column);
        return json ? TableDocument::valueOf(*json).asFloat() : 0.0f;
    }
    const engine::Value* value = find(column);
    return value ? value->asFloat() : 0.0f;
}

const engine::ValueMap* RowReader::getMap(const char* column) const {
    if (!map_) {
        const rapidjson::Value* json = findJson(column);
        if (!json || !json->IsObject()) return nullptr;
        // Each call converts the column again and keeps the result. Holding the maps by pointer
        // keeps earlier results valid when the vector grows.
        maps_.push_back(std::make_unique<engine::ValueMap>(TableDocument::mapOf(*json)));
        return maps_.back().get();
    }
    const engine::Value* value = find(column);
    return value && value->type() == engine::Value::Type::Map ? &value->asValueMap() : nullptr;
}

bool RowReader::getBool(const char* column) const { return getInt(column) != 0; }

std::string RowReader::mapString(const char* column) const {
    const engine::Value* value = find(column);
    return value ? value->asString() : std::string();
}

bool RowReader::has(const char* column) const {
    // This look-up advances the read count too, so it takes a place in the shape's read order. A
    // column holding JSON null still counts as present.
    if (!map_) return findJson(column) != nullptr;
    return map_->count(column) != 0;
}

engine::ValueMap RowReader::toValueMap() const { return map_ ? *map_ : TableDocument::mapOf(*json_); }

long RowReader::getDate(const char* column) const {
    return static_cast<long>(qfn::DateTime::toUnixTime(getString(column)));
}

namespace {

// Hands `add` every piece of a list text as a decimal number, as splitInts describes. The pieces
// StrUtils::split makes are read in one reused buffer: rows carry many short lists, and a text
// per piece would cost more than the numbers.
template <class Add>
void eachInt(const std::string& text, const std::string& separators, Add add) {
    if (separators.empty()) {
        add(engine::parseLeadingInt32(text));
        return;
    }
    std::string piece;
    size_t start = 0;
    while (true) {
        // Any one character of separators ends a piece; they are not matched as a whole string.
        const size_t at = text.find_first_of(separators, start);
        piece.assign(text, start, at == std::string::npos ? std::string::npos : at - start);
        add(engine::parseLeadingInt32(piece));
        // Tested after add, so the last piece counts even when empty: "3::5:" gives 3, 0, 5, 0.
        if (at == std::string::npos) break;
        start = at + 1;
    }
}

}  // namespace

std::vector<int> RowReader::splitInts(const std::string& text, const std::string& separators) {
    std::vector<int> out;
    eachInt(text, separators, [&out](int n) { out.push_back(n); });
    return out;
}

std::set<int> RowReader::splitIntSet(const std::string& text, const std::string& separators) {
    std::set<int> out;
    // The end hint makes ascending lists cheap to insert; unsorted numbers still land in order and
    // duplicates collapse.
    eachInt(text, separators, [&out](int n) { out.insert(out.end(), n); });
    return out;
}

std::optional<int> RowReader::toDecimal(const std::string& piece) {
    char* end = nullptr;
    // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(piece.c_str(), &end, 10);
    // The first test catches text without digits, the second leftovers: "12a" stops at "a" and
    // gives nothing.
    if (end == piece.c_str() || *end != '\0') return std::nullopt;
    // A piece beyond int's range is no number the game can use, not a wrapped one.
    if (errno == ERANGE || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
