#pragma once

#include "core/SceneBase.h"

class CSLoaderEx;
namespace engine::ui {
class EditBox;
}

// The search by another player's id: the typed text goes to the server, and a player it finds
// opens in the found player's profile.
class FriendFindScene : public SceneBase {
public:
    static constexpr const char* kLayoutFile = "csb/home/friend/find/FriendFindScene.csb";
    static constexpr const char* kNotFoundFile = "csb/home/friend/find/FriendNotFoundPopup.csb";
    static constexpr const char* kFindPath = "/friend/find.php";
    static constexpr const char* kPlaceholder = "ここをタップして入力!";

    static FriendFindScene* create() { return engine::createObject<FriendFindScene>(); }
    FriendFindScene() = default;
    ~FriendFindScene() override;

    void onEnter() override;
    void onPushedFindButton();
    void onReceivedFindResponse(engine::ValueMap& reply);

    CSLoaderEx* layout() const { return layout_; }
    // null while the friend list is full
    engine::ui::EditBox* editBox() const { return editBox_; }

private:
    CSLoaderEx* layout_ = nullptr;             // a child
    engine::ui::EditBox* editBox_ = nullptr;   // in the layout
};
