#include "battle/view/SkillButton.h"

#include "ui/EngineUtils.h"

SkillButton* SkillButton::create() { return engine::createObject<SkillButton>(); }

SkillButton::~SkillButton() = default;

bool SkillButton::init() {
    if (!TouchSprite::init(kImage, false)) return false;
    setTouchScale(kSelectScale);
    return true;
}

void SkillButton::activate(Callback callback) {
    setTouchCallbackFunc(ShortTouch, std::move(callback));
    setEnabled(true);
}

void SkillButton::inactivate() {
    setTouchCallbackFunc(ShortTouch, {});
    setEnabled(false);
}

void SkillButton::setEnabled(bool enabled) { TouchSprite::setEnabled(enabled, EngineUtils::kGrayScale); }
