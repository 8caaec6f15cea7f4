#pragma once

#include <string>

#include "engine/Value.h"

// Reads one column of a table row as the server sent it. A missing column reads 0, false or the
// empty text; a date column that is missing or not a date reads -1.
class RowReader {
public:
    static int readInt(const engine::ValueMap& row, const char* column);
    static float readFloat(const engine::ValueMap& row, const char* column);
    // True when the column reads as a non-zero integer.
    static bool readFlag(const engine::ValueMap& row, const char* column);
    static std::string readString(const engine::ValueMap& row, const char* column);
    // A date text ("YYYYMMDDhhmmss" or "YYYY-MM-DD hh:mm:ss", local time) as Unix seconds.
    static long readDate(const engine::ValueMap& row, const char* column);
    // The column's value map, or null when it is missing or not a map.
    static const engine::ValueMap* readMap(const engine::ValueMap& row, const char* column);
};
