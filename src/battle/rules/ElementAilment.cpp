/*
 * Stores an element ailment and maps its type number to a whole type and a display name.
 */
#include "battle/rules/ElementAilment.h"

void ElementAilment::set(int turn, int value, int type) {
    type_ = type;
    setBase(turn, value, toWholeType(type));
}

PHPDefine::AilmentWholeType ElementAilment::toWholeType(int type) {
    if (type < kTypeBurn || type > kTypeBind) return PHPDefine::kAilmentWholeTypeNone;
    // The range check above leaves 1 to 4 here, so the number can be cast as it stands.
    return static_cast<PHPDefine::AilmentWholeType>(type);
}

std::string ElementAilment::getName(int element) {
    switch (element) {
        case kTypeBurn: return "燃焼";
        case kTypeFreeze: return "凍結";
        case kTypeParalysis: return "麻痺";
        case kTypeBind: return "拘束";
        default: return "";
    }
}
