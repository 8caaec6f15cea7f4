/*
 * Loads the layout and fills its text label from plain text or from a server reply.
 */
#include "core/ErrorMessagePopup.h"

bool ErrorMessagePopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_close"})) return false;
    setName("ErrorMessagePopup");
    setButtonAsRemoveAfterClose("button_close");
    return true;
}

void ErrorMessagePopup::setMessage(const std::string& text) { setLabelString("background.text", text); }

void ErrorMessagePopup::setMessage(const engine::ValueMap& reply) {
    // A message that is present wins over the code, even when it is empty.
    if (auto it = reply.find("message"); it != reply.end()) {
        setMessage(it->second.asString());
        return;
    }
    auto code = reply.find("code");
    // A code of 5 shows as "ErrorCode:5".
    setMessage("ErrorCode:" + (code != reply.end() ? std::to_string(code->second.asInt()) : std::string("unknown")));
}
