#pragma once

#include <string>

#include "core/SceneBase.h"

class LogoSceneLayer;

// The first screen: the maker's logos, the push token's registration when it changed, then the
// bird mini-game through the curtain. The error popups' way back to the start leads here too.
class LogoScene : public SceneBase {
public:
    static constexpr const char* kPushPath = "/minigame/reg_push_id.php";
    // The user-defaults key of the token last registered: the app's identifier (a setting)
    // followed by ".MivyBird.device_token".
    static std::string kDeviceTokenKey();

    // creation
    static LogoScene* create() { return engine::createObject<LogoScene>(); }
    bool init() override;
    // Replaces the running scene, past the one-request guard and without a transition, by a new
    // logo screen: the app starts afresh.
    static void startOver();

    bool sceneLoadStateStart() { return true; }

    // state
    LogoSceneLayer* logoLayer() const { return layer_; }
    const std::string& storedToken() const { return storedToken_; }
    bool tokenSeen() const { return tokenSeen_; }

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::string storedToken_;
    bool tokenSeen_ = false;
    LogoSceneLayer* layer_ = nullptr;
};
