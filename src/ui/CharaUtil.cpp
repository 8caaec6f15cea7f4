#include "ui/CharaUtil.h"

CharaUtil::Direction CharaUtil::convertDirectionNum(int value) {
    return value == kDirectionRight || value == kDirectionLeft ? static_cast<Direction>(value) : kDirectionNone;
}

bool CharaUtil::checkFlipX(Direction direction) { return direction == kDirectionRight; }
