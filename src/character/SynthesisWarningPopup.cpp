/*
 * Wires a two-button popup: one button runs the handler given at creation and leaves the popup
 * open, the other closes it.
 */
#include "character/SynthesisWarningPopup.h"

bool SynthesisWarningPopup::init(std::function<void()> proceed) {
    if (!CSPopup::init(kFile, "popup_frame", {"synthesis_button", "close_button"})) return false;
    proceed_ = std::move(proceed);
    setCommonButtonCallbackShort("synthesis_button", [this](engine::Node* n) { callbackSynthesis(n); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node* n) { callbackClose(n); });
    // The escape key has no sender to pass, and callbackClose ignores the argument.
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    return true;
}

void SynthesisWarningPopup::callbackSynthesis(engine::Node*) {
    if (proceed_) proceed_();
}

void SynthesisWarningPopup::callbackClose(engine::Node*) { close(); }
