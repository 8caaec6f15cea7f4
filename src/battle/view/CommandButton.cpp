/*
 * Ties a button's short-touch callback to its enabled state, so activate and inactivate change
 * both together.
 */
#include "battle/view/CommandButton.h"

#include "ui/EngineUtils.h"

CommandButton::~CommandButton() = default;

bool CommandButton::init(const std::string& file, bool swallow) {
    if (!TouchSprite::init(file, swallow)) return false;
    setTouchScale(kSelectScale);
    return true;
}

void CommandButton::activate(Callback callback) {
    setTouchCallbackFunc(ShortTouch, std::move(callback));
    setEnabled(true);
}

void CommandButton::inactivate() {
    setTouchCallbackFunc(ShortTouch, {});
    setEnabled(false);
}

// Adds the grey-scale argument to the base's setter; called on its own, it leaves the callback as
// it was.
void CommandButton::setEnabled(bool enabled) { TouchSprite::setEnabled(enabled, EngineUtils::kGrayScale); }
