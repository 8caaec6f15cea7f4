/*
 * Wires the popup's layout to one request: the send button reads the edit box, posts its text and
 * closes the popup without waiting for the reply.
 */
#include "startup/OneTimePasswordCreatePopup.h"

#include "core/HttpClientEx.h"
#include "engine/ui/EditBox.h"

bool OneTimePasswordCreatePopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_send", "button_close"})) return false;
    setName("OneTimePasswordCreatePopup");
    setCloseButtonCallback("button_close");
    setCommonButtonCallbackShort("button_send", [this](engine::Node* sender) { callbackButtonSend(sender); });
    mailField_ = replaceNodeToEditBox("background.edit", kEditBoxImage);
    if (mailField_) mailField_->setInputMode(engine::ui::EditBoxInputMode::EmailAddress);
    return true;
}

void OneTimePasswordCreatePopup::callbackButtonSend(engine::Node*) {
    engine::ValueMap params;
    // A layout without the edit node still sends, with an empty address.
    params["mail"] = engine::Value(mailField_ ? mailField_->text() : std::string());
    // The reply callback holds no pointer to this popup, which may be gone by then.
    HttpClientEx::getInstance()->sendPost(kCreatePassPhpFileName, params, HttpClientEx::callbackEmpty);
    close();
}
