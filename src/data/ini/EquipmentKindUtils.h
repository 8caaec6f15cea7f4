#pragma once

#include "core/PHPDefine.h"

// The display names of equipment kinds and kind contents; "" for values outside the tables.
// The texts live as long as the program.
class EquipmentKindUtils {
public:
    static const char* getKindName(PHPDefine::EquipmentKind kind);
    static const char* getKindName(int kind) { return getKindName(static_cast<PHPDefine::EquipmentKind>(kind)); }
    static const char* getKindContentName(PHPDefine::EquipmentKindContent content);
    static const char* getKindContentName(int content) {
        return getKindContentName(static_cast<PHPDefine::EquipmentKindContent>(content));
    }
};
