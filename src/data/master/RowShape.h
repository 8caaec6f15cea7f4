#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

// What the rows of one table load have in common: their column names in order, and where each
// column a row class reads, in the order it reads them, sits among them. The rows of a table
// nearly always share one shape, so a row of that shape finds every column by position instead
// of by name. A row of another shape teaches the shape its own columns; a row with a repeated
// column is read by name (its first value of the column counts, as in a value map).
class RowShape {
public:
    // Whether the row has exactly the columns learned (learning them when it has other unique
    // ones); false for a row with a repeated column, which is then read by name.
    bool fits(const rapidjson::Value& row);
    // The position of the column the reader's `read`-th read asks for, or -1 when the row has no
    // such column; only for rows that fit.
    int position(size_t read, const char* column) {
        // Every row of a load asks in the same order: after the first row, a look-up.
        if (read < reads_.size() && reads_[read].first == column) return reads_[read].second;
        return learn(read, column);
    }

private:
    int learn(size_t read, const char* column);
    bool same(const rapidjson::Value& row) const;
    static bool unique(const rapidjson::Value& row);

    std::vector<std::string_view> names_;
    // Per read: the column it asked for last time (by the address of the name) and its position.
    std::vector<std::pair<const char*, int>> reads_;
};
