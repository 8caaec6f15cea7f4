#pragma once

#include "core/SceneBase.h"
#include "data/user/UserAvatarValueEx.h"

class AvatarDetailSceneLayer;
class AvatarMasterValueEx;
class CSPopup;
class HttpRequestCover;

// One avatar: its picture, name and story, the abilities it carries and their skill. For the
// player's own avatar it also locks and unlocks, and gives back the avatar's own abilities after
// sewing gave it another's, for an avatar default ticket or stones. Another player's avatar and
// a master avatar (from the records and rewards) show only the return button.
class AvatarDetailScene : public SceneBase {
public:
    // The owned variant.
    static engine::Scene* createScene(const UserAvatarValueEx& row) { return inPlainScene(create(row)); }
    // The master variant, from an avatar id.
    static engine::Scene* createScene(int avatarId) { return inPlainScene(create(avatarId)); }
    static engine::Scene* createSceneFromResultScene(int avatarId) { return createScene(avatarId); }
    static AvatarDetailScene* create(const UserAvatarValueEx& row) { return engine::createObject<AvatarDetailScene>(row); }
    static AvatarDetailScene* create(int avatarId) { return engine::createObject<AvatarDetailScene>(avatarId); }
    bool init(const UserAvatarValueEx& row);
    bool init(int avatarId);
    bool init(const AvatarMasterValueEx& own, const AvatarMasterValueEx& carried);
    using SceneBase::init;
    AvatarDetailScene() = default;

    bool sceneLoadStateStart();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackLockAddButton();
    void callbackLockRemoveButton();
    void callbackDefaultButton();
    void callbackReturnButton();
    void callbackPopUpDefaultConf();
    // After a restore the server accepted: the avatar's own row in both places.
    void callbackPopUpDefaultConfClose();

    // state
    AvatarDetailSceneLayer* getLayout() const { return layer_; }
    CSPopup* getDefaultPopup() const { return defaultPopup_; }
    int getUId() const { return uId_; }

private:
    // The lock buttons as the avatar's row now reads.
    void showLock();
    // Sends the lock request and redraws the buttons from the row once the server has answered.
    void sendLock();

    int uId_ = 0;
    int avatarId_ = 0;
    AvatarDetailSceneLayer* layer_ = nullptr;  // child
    CSPopup* defaultPopup_ = nullptr;          // child; the player's own avatar only
};
