/*
 * Sets the font before the first text, and writes the number through setHp both at creation and on
 * later changes.
 */
#include "battle/view/HpLabel.h"

#include "ui/SystemUtils.h"

HpLabel* HpLabel::create(int hp) { return engine::createObject<HpLabel>(hp); }

HpLabel::~HpLabel() = default;

bool HpLabel::init(int hp) {
    if (!engine::Label::init() || !setBitmapFont(kFont)) return false;
    setScaleX(kScaleX);
    setScaleY(kScaleY);
    setHp(hp);
    return true;
}

void HpLabel::setHp(int hp) { setText(SystemUtils::intToCommaString(hp, 3)); }
