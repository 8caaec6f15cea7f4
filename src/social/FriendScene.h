#pragma once

#include "core/SceneBase.h"

class CSLoaderEx;

// The friends top: the friend list, the pending requests with the badge of received offers, and
// the search. The home menu opens it by its screen name.
class FriendScene : public SceneBase {
public:
    static constexpr const char* kLayoutFile = "csb/home/friend/FriendTopScene.csb";
    // The home screen's main view, by its screen name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewMain = 3;

    static FriendScene* create() { return engine::createObject<FriendScene>(); }
    FriendScene() = default;
    ~FriendScene() override;

    void onEnter() override;
    // Enables "PendingBtn" while anything is pending; its badge counts the received offers.
    void updateUI();
    void onPushedReturnButton();

    // null until the first entry
    CSLoaderEx* layout() const { return layout_; }

private:
    CSLoaderEx* layout_ = nullptr;  // a child
};
