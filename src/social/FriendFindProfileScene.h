#pragma once

#include "core/SceneBase.h"
#include "social/FriendSceneData.h"

class CSLoaderEx;

// Another player's profile with the friend request button: the player found by the search, or
// any player a caller fills in before the screen enters.
class FriendFindProfileScene : public SceneBase {
public:
    static constexpr const char* kLayoutFile = "csb/home/friend/find/FriendFindProfileScene.csb";
    static constexpr const char* kSuccessFile = "csb/home/friend/find/FriendFindApplySuccessPopup.csb";
    static constexpr const char* kFailureFile = "csb/home/friend/find/FriendFindApplyFailuerPopup.csb";

    static FriendFindProfileScene* create() { return engine::createObject<FriendFindProfileScene>(); }
    // The screen in a plain scene as child tag 1 at z order 0.
    static engine::Scene* createScene(FriendFindProfileScene* screen);
    FriendFindProfileScene() = default;
    ~FriendFindProfileScene() override;

    void onEnter() override;
    void onPushedRequestButton();
    void openSuccessPopup();
    void openFailuerPopup();

    CSLoaderEx* layout() const { return layout_; }

    // The shown player, filled by the caller before the screen enters.
    FriendSceneData _friendData;

private:
    void onReceivedApplyResponse(engine::ValueMap& reply);

    bool entered_ = false;
    CSLoaderEx* layout_ = nullptr;  // a child
};
