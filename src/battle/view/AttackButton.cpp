#include "battle/view/AttackButton.h"

AttackButton* AttackButton::create() { return engine::createObject<AttackButton>(); }

AttackButton::~AttackButton() = default;

bool AttackButton::init() {
    if (!TouchSprite::init(kImage, true)) return false;
    setTouchScale(kSelectScale);
    return true;
}

void AttackButton::activate(Callback callback) {
    setTouchCallbackFunc(ShortTouch, std::move(callback));
    setEnabled(true);
}

void AttackButton::inactivate() {
    setTouchCallbackFunc(ShortTouch, {});
    setEnabled(false);
}

void AttackButton::setEnabled(bool enabled) { TouchSprite::setEnabled(enabled, EngineUtils::kGrayScale); }
