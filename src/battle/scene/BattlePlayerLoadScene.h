#pragma once

#include <memory>

#include "core/SceneBase.h"

// The load screen of an arena battle: joins the room over the real-time server once connected,
// fills the battle's state from what the room sent, and opens the battle scene's arena road.
class BattlePlayerLoadScene : public SceneBase {
public:
    static BattlePlayerLoadScene* create();
    bool init() override;
    BattlePlayerLoadScene() = default;
    ~BattlePlayerLoadScene() override;

    void callbackDisconnect() {}
    bool sceneLoadEmitJoin() { return false; }
    bool sceneLoadEmitJoinEnd();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

    bool getIsTransitionFinished() const { return transitionFinished_; }

private:
    bool transitionFinished_ = false;
    bool joined_ = false;
    bool switched_ = false;
    // The relay's callbacks outlive a screen that left before they came.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
