#include "data/master/RowReader.h"

#include "lib/DateTime.h"

namespace {
const engine::Value* find(const engine::ValueMap& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? nullptr : &it->second;
}
}  // namespace

int RowReader::readInt(const engine::ValueMap& row, const char* column) {
    const engine::Value* value = find(row, column);
    return value ? value->asInt() : 0;
}

float RowReader::readFloat(const engine::ValueMap& row, const char* column) {
    const engine::Value* value = find(row, column);
    return value ? value->asFloat() : 0.0f;
}

bool RowReader::readFlag(const engine::ValueMap& row, const char* column) { return readInt(row, column) != 0; }

std::string RowReader::readString(const engine::ValueMap& row, const char* column) {
    const engine::Value* value = find(row, column);
    return value ? value->asString() : std::string();
}

long RowReader::readDate(const engine::ValueMap& row, const char* column) {
    const engine::Value* value = find(row, column);
    return value ? static_cast<long>(qfn::DateTime::toUnixTime(value->asString())) : -1L;
}

const engine::ValueMap* RowReader::readMap(const engine::ValueMap& row, const char* column) {
    const engine::Value* value = find(row, column);
    return value && value->type() == engine::Value::Type::Map ? &value->asValueMap() : nullptr;
}
