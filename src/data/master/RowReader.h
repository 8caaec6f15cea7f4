#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "data/master/RowShape.h"
#include "engine/Value.h"

// Reads the columns of one server row by name, leniently: a missing column reads 0, false or "",
// numbers accept numeric text and texts accept numbers (their decimal text). Every row class reads
// its row through one of these in its constructor, so how rows are decoded is decided here. A row
// is a value map, or a row object of a parsed table document, read exactly as its value map would
// be (the first of repeated columns counts).
class RowReader {
public:
    explicit RowReader(const engine::ValueMap& row) : map_(&row) {}
    // `shape` is the table load's, shared by its rows; both must outlive the reader.
    RowReader(const rapidjson::Value& row, RowShape& shape);

    int getInt(const char* column) const {
        if (map_) return mapInt(column);
        const rapidjson::Value* json = findJson(column);
        if (!json) return 0;
        return json->IsInt() ? json->GetInt() : intOf(*json);
    }
    float getFloat(const char* column) const;
    // True when non-zero.
    bool getBool(const char* column) const;
    std::string getString(const char* column) const {
        if (map_) return mapString(column);
        const rapidjson::Value* json = findJson(column);
        if (!json) return {};
        return json->IsString() ? std::string(json->GetString(), json->GetStringLength()) : stringOf(*json);
    }
    // A date text as Unix seconds in local time; -1 when missing or unreadable.
    long getDate(const char* column) const;
    bool has(const char* column) const;
    // The column's value map, or null when it is missing or not a map; it lives as long as the
    // reader.
    const engine::ValueMap* getMap(const char* column) const;
    // The whole row as a value map, for the row classes that keep one.
    engine::ValueMap toValueMap() const;

    // Every piece of a list text as a decimal number, an empty or non-numeric piece counting 0, so
    // that "" gives {0}.
    static std::vector<int> splitInts(const std::string& text, const std::string& separators);
    // The same numbers as a set.
    static std::set<int> splitIntSet(const std::string& text, const std::string& separators);
    // The piece as a decimal number when it is one whole (a sign and leading blanks allowed);
    // nothing for an empty or non-numeric piece.
    static std::optional<int> toDecimal(const std::string& piece);

private:
    const engine::Value* find(const char* column) const;
    // A row's column: by position for a row of the load's shape (a few instructions, and rows
    // are read column after column), else by name.
    const rapidjson::Value* findJson(const char* column) const {
        if (!shape_) return findByName(column);
        const int at = shape_->position(reads_++, column);
        return at < 0 ? nullptr : &json_->MemberBegin()[at].value;
    }
    const rapidjson::Value* findByName(const char* column) const;
    int mapInt(const char* column) const;
    std::string mapString(const char* column) const;
    static int intOf(const rapidjson::Value& json);
    static std::string stringOf(const rapidjson::Value& json);

    const engine::ValueMap* map_ = nullptr;
    const rapidjson::Value* json_ = nullptr;
    // Null for a row read by name (a repeated column).
    RowShape* shape_ = nullptr;
    mutable size_t reads_ = 0;
    // The maps getMap made of a document's columns.
    mutable std::vector<std::unique_ptr<engine::ValueMap>> maps_;
};
