/*
 * Wires both buttons to the same plain close(), so the popup itself keeps no record of the choice.
 */
#include "popup/StoryResumePopup.h"

bool StoryResumePopup::init() {
    if (!CSPopup::init(kFile, "background", {"button_resume", "button_withdrawal"})) return false;
    setCommonButtonCallbackShort("button_resume", [this](engine::Node*) { close(); });
    setCommonButtonCallbackShort("button_withdrawal", [this](engine::Node*) { close(); });
    return true;
}
