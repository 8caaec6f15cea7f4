/*
 * Holds one theme row as an id and a name, set by construction or by copying a whole record and
 * read through const getters.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A theme characters belong to.
class ThemaMasterValue {
public:
    ThemaMasterValue() = default;
    explicit ThemaMasterValue(const engine::ValueMap& row);
    explicit ThemaMasterValue(const RowReader& read);
    virtual ~ThemaMasterValue() = default;
    ThemaMasterValue(const ThemaMasterValue&) = default;
    ThemaMasterValue& operator=(const ThemaMasterValue&) = default;

    int thema_id() const { return thema_id_; }
    const std::string& name() const { return name_; }

private:
    // A default-built record keeps id 0 and an empty name.
    int thema_id_ = 0;
    std::string name_;
};
