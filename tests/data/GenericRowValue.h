#pragma once

#include <string>

#include "engine/Value.h"

// A row for the framework's own tests, which need no particular table: the row's value map as
// sent, read leniently (a missing column gives 0 or ""). A default row holds nothing.
class GenericRowValue {
public:
    GenericRowValue() = default;
    explicit GenericRowValue(const engine::ValueMap& row) : columns_(row) {}
    virtual ~GenericRowValue() = default;
    GenericRowValue(const GenericRowValue&) = default;
    GenericRowValue& operator=(const GenericRowValue&) = default;

    int getInt(const std::string& column) const;
    std::string getString(const std::string& column) const;
    bool has(const std::string& column) const { return columns_.count(column) != 0; }
    const engine::ValueMap& columns() const { return columns_; }

private:
    engine::ValueMap columns_;
};
