#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Value.h"

// Reads the columns of one server row by name, leniently: a missing column reads 0, false or "",
// numbers accept numeric text and texts accept numbers (their decimal text). Every row class reads
// its row through one of these in its constructor, so how rows are decoded is decided here.
class RowReader {
public:
    explicit RowReader(const engine::ValueMap& row) : row_(row) {}

    int getInt(const char* column) const;
    float getFloat(const char* column) const;
    // True when non-zero.
    bool getBool(const char* column) const;
    std::string getString(const char* column) const;
    // A date text as Unix seconds in local time; -1 when missing or unreadable.
    long getDate(const char* column) const;
    bool has(const char* column) const { return row_.count(column) != 0; }
    // The column's value map, or null when it is missing or not a map.
    const engine::ValueMap* getMap(const char* column) const;

    // Every piece of a list text as a decimal number, an empty or non-numeric piece counting 0, so
    // that "" gives {0}.
    static std::vector<int> splitInts(const std::string& text, const std::string& separators);
    // The piece as a decimal number when it is one whole (a sign and leading blanks allowed);
    // nothing for an empty or non-numeric piece.
    static std::optional<int> toDecimal(const std::string& piece);

private:
    const engine::Value* find(const char* column) const;

    const engine::ValueMap& row_;
};
