#pragma once

#include <optional>
#include <string>

#include "core/SceneBase.h"

namespace engine::ui {
class EditBox;
}  // namespace engine::ui

// The debug room's conversation player: a number typed into the field and "Play" push that
// conversation, fetched from the server; its end pops back here with the number still typed.
class DRConversationScene : public SceneBase {
public:
    static constexpr float kFieldWidth = 300;
    static constexpr float kFieldHeight = 30;

    static DRConversationScene* create();

    void onEnter() override;

    // "Play"
    void callbackPlay();
    // The conversation number a field's text names: digits only, 1 to 2147483647; nothing for
    // any other text, an empty field included.
    static std::optional<int> parseConversationNumber(const std::string& text);

    engine::ui::EditBox* getEditBox() const { return editBox_; }

private:
    bool built_ = false;
    engine::ui::EditBox* editBox_ = nullptr;  // a child of the field's layer
};
