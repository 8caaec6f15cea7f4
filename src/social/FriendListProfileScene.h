#pragma once

#include <cstddef>
#include <vector>

#include "core/SceneBase.h"
#include "social/FriendSceneData.h"

class CSLoaderEx;

// One friend's full profile over the friend list, slid in from the sides: mark or unmark the
// friend as a favourite, or delete the friend. It works on the list screen's list in place; the
// list screen stays below it on the scene stack for as long as it lives.
class FriendListProfileScene : public SceneBase {
public:
    static constexpr const char* kLayoutFile = "csb/home/friend/list/FriendListProfileScene.csb";
    static constexpr const char* kConfirmDeleteFile = "csb/home/friend/list/ConfirmDeletePopup.csb";
    static constexpr const char* kFavoriteText = "お気に入り\n登録";
    static constexpr const char* kUnfavoriteText = "お気に入り\n解除";

    static FriendListProfileScene* create() { return engine::createObject<FriendListProfileScene>(); }
    // The screen in a plain scene as child tag 1.
    static engine::Scene* createScene(FriendListProfileScene* screen);
    FriendListProfileScene() = default;
    ~FriendListProfileScene() override;

    // Set before the screen enters.
    void setFriendList(std::vector<FriendSceneData>* friends) { friends_ = friends; }
    void setIndex(size_t index) { index_ = index; }

    void onEnter() override;
    void setupUI();
    void updateButtons();
    void transitionWithSlideIn();
    void transitionWithSlideOut();
    void onPushedFavoriteButton();
    void onPushedDeleteButton();

    CSLoaderEx* layout() const { return layout_; }
    // null when the index names no friend, or once the friend is deleted
    const FriendSceneData* shownFriend() const { return data_; }

private:
    void onDeleteConfirmed();

    CSLoaderEx* layout_ = nullptr;  // a child
    std::vector<FriendSceneData>* friends_ = nullptr;
    size_t index_ = 0;
    FriendSceneData* data_ = nullptr;  // in *friends_
    // The record whose pictures load for this screen: its loads end with the screen.
    FriendSceneData shown_;
    bool sliding_ = false;
};
