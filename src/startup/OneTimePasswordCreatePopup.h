#pragma once

#include "ui/CSPopup.h"

namespace engine::ui {
class EditBox;
}

// Asks the server to issue a takeover password for this device's account and mail it to the
// address entered. It closes at once: checking the address and sending the mail are the server's.
class OneTimePasswordCreatePopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/OneTimePasswordCreatePopup.csb";
    static constexpr const char* kCreatePassPhpFileName = "/take_over/create_pass.php";
    static constexpr const char* kEditBoxImage = "image/UI/frame/00_base/frame22.png";

    static OneTimePasswordCreatePopup* create() { return engine::createObject<OneTimePasswordCreatePopup>(); }
    bool init();

    void callbackButtonSend(engine::Node* sender);

    engine::ui::EditBox* mailField() const { return mailField_; }

private:
    engine::ui::EditBox* mailField_ = nullptr;  // a descendant
};
