#include "startup/TakeoverPopup.h"

#include "core/HttpClientEx.h"
#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "engine/ui/EditBox.h"
#include "ui/ModalLayer.h"
#include "ui/RegistManager.h"

bool TakeoverPopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_send", "button_close"})) return false;
    setName("TakeoverPopup");
    setCloseButtonCallback("button_close");
    setCommonButtonCallbackShort("button_send", [this](engine::Node* sender) { onPushedSendButton(sender); });
    idField_ = replaceNodeToEditBox("background.image_id.edit", kEditBoxImage);
    passwordField_ = replaceNodeToEditBox("background.image_pass.edit", kEditBoxImage);
    // The password is a secret: it is never shown as typed.
    if (passwordField_) passwordField_->setPasswordEnabled(true);
    changeType(kInput);
    return true;
}

void TakeoverPopup::changeType(int type) {
    if (type != kInput && type != kFailure) return;
    const bool failed = type == kFailure;
    setVisibleFromNameList({"background.text", "background.sprite"}, !failed, false);
    setVisibleFromNameList({"background.text_fail", "background.sprite_fail"}, failed, false);
}

void TakeoverPopup::onPushedSendButton(engine::Node*) {
    if (modal_) return;
    engine::ValueMap params;
    params["id"] = engine::Value(idField_ ? idField_->text() : std::string());
    params["pass"] = engine::Value(passwordField_ ? passwordField_->text() : std::string());
    // The popup waits for its reply even when it leaves the tree meanwhile.
    engine::Handle<TakeoverPopup> self(this);
    const bool sent = HttpClientEx::getInstance()->sendPost(
        kTakeoverPhpFileName, params, [self](engine::ValueMap& reply) { self->callbackSend(reply); }, nullptr, false,
        "", [self] { self->removeSendingLayer(); });
    if (!sent) return;
    if (ModalLayer* modal = ModalLayer::create()) {
        modal->setName("takeover_sending");
        modal->setOpacity(0);
        // Over the whole screen, wherever the popup sits.
        modal->setPosition(toNodeSpace({0, 0}));
        addChild(modal, 1000);
        // So that an error popup the send raises above the screen still hears its touches.
        modal->blockInDrawingOrder();
        modal_ = modal;
    }
}

void TakeoverPopup::removeSendingLayer() {
    if (modal_) modal_->removeFromParent();
    modal_ = nullptr;
}

void TakeoverPopup::callbackSend(engine::ValueMap& reply) {
    removeSendingLayer();
    auto state = reply.find("state");
    if (state == reply.end() || state->second.asString() != "success") {
        changeType(kFailure);
        return;
    }
    // The reply names the adopted account as a registration reply does.
    if (!RegistManager::getOrCreate()->callbackRegistConfRequest(reply, kTakeoverPhpFileName)) return;
    close();
    SceneBase::replaceScene<LogoScene>(kTransitionAnimationLoading);
}
