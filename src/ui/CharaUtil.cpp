/*
 * Turns plain numbers into facings and tells which facing is drawn mirrored.
 */
#include "ui/CharaUtil.h"

CharaUtil::Direction CharaUtil::convertDirectionNum(int value) {
    return value == kDirectionLeft || value == kDirectionRight ? static_cast<Direction>(value) : kDirectionNone;
}

bool CharaUtil::checkFlipX(Direction direction) { return direction == kDirectionLeft; }
