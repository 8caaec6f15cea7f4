#pragma once

#include "core/SceneBase.h"
#include "engine/Value.h"

namespace engine::ui {
class EditBox;
}
class CSPopup;

// The tutorial's name entry: one text field over the title animation held on its loop. A name the
// server accepts becomes the player's, the step is reported and the home screen follows; a refused
// one shows the server's message and the player tries again.
class TutorialInputNameScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "input-name";
    static constexpr const char* kLayoutFile = "csb/basic/InputNamePopup.csb";
    static constexpr const char* kEditBoxImage = "image/UI/frame/00_base/frame22.png";
    static constexpr const char* kSetNamePath = "/user/set_name.php";

    static TutorialInputNameScene* create();
    bool init() override;
    bool onLoadWait();
    void onEnter() override;

    void onPushedAcceptButton(engine::Node* sender);
    void onReceivedSetNameResponse(engine::ValueMap& reply);

    engine::ui::EditBox* nameField() const { return nameField_; }
    CSPopup* popup() const { return popup_; }

private:
    engine::ui::EditBox* nameField_ = nullptr;  // a descendant of the popup
    CSPopup* popup_ = nullptr;                  // a child
};
