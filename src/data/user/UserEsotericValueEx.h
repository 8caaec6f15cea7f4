#pragma once

#include <string>

#include "data/user/UserEsotericValue.h"

class CSLoaderEx;

// An owned esoteric skill with the drawing of its level.
class UserEsotericValueEx : public UserEsotericValue {
public:
    UserEsotericValueEx() = default;
    explicit UserEsotericValueEx(const engine::ValueMap& row) : UserEsotericValue(row) {}
    explicit UserEsotericValueEx(const RowReader& read) : UserEsotericValue(read) {}

    // Shows the level with the layout's three stars prefix + "1" .. "3", each with its silver cover
    // prefix + "1.silver" .. "3.silver": levels 1 to 3 show that many silver stars, 4 to 6 that many
    // less three bare (gold) ones. Any other level shows all six, as level 3 does.
    void levelIconProc(CSLoaderEx* layout, const std::string& prefix) const;
};
