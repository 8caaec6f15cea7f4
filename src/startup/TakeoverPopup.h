#pragma once

#include "engine/Value.h"
#include "ui/CSPopup.h"

namespace engine::ui {
class EditBox;
}
class ModalLayer;

// Takes over an account from another device: the player enters the account's takeover id and
// the one-time password issued on the old device. A wrong pair shows the failure text and leaves
// the device's account as it was; the right one adopts the account and starts the game again at
// the logo screen.
class TakeoverPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/TakeoverPopup.csb";
    static constexpr const char* kTakeoverPhpFileName = "/take_over/conf.php";
    static constexpr const char* kEditBoxImage = "image/UI/frame/00_base/frame22.png";

    enum PopupType { kInput = 0, kFailure = 1 };

    static TakeoverPopup* create() { return engine::createObject<TakeoverPopup>(); }
    bool init();

    // callbacks
    void onPushedSendButton(engine::Node* sender);
    void changeType(int type);
    void callbackSend(engine::ValueMap& reply);

    // state
    engine::ui::EditBox* idField() const { return idField_; }
    engine::ui::EditBox* passwordField() const { return passwordField_; }
    ModalLayer* sendingLayer() const { return modal_; }

private:
    void removeSendingLayer();

    engine::ui::EditBox* idField_ = nullptr;        // a descendant
    engine::ui::EditBox* passwordField_ = nullptr;  // a descendant
    ModalLayer* modal_ = nullptr;                   // a child while the send runs
};
