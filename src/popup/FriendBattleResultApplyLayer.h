#pragma once

#include <functional>
#include <memory>

#include "engine/Scene.h"
#include "engine/Value.h"

class CSPopup;
class FriendProfile;
namespace engine {
class Event;
class Touch;
class TouchListener;
}

// After a quest fought beside another player's character: looks that player up, shows the
// profile with an apply button, sends the friend request when asked, shows the outcome, and
// hands control back to the result screen. Nothing under the layer can be touched meanwhile.
class FriendBattleResultApplyLayer : public engine::Layer {
public:
    static constexpr const char* kFindPath = "/friend/find.php";
    static constexpr const char* kApplyPath = "/friend/apply_conf.php";
    static constexpr const char* kProfileFile = "csb/home/friend/result/FriendResultProfilePopup.csb";
    static constexpr const char* kSuccessFile = "csb/home/friend/find/FriendFindApplySuccessPopup.csb";
    static constexpr const char* kOverFile = "csb/home/friend/result/FriendResultOverPopup.csb";
    static constexpr const char* kFailureFile = "csb/home/friend/find/FriendFindApplyFailuerPopup.csb";

    using EndCallback = std::function<void()>;

    static FriendBattleResultApplyLayer* create() { return engine::createObject<FriendBattleResultApplyLayer>(); }
    bool init() override;
    FriendBattleResultApplyLayer();
    ~FriendBattleResultApplyLayer() override;

    void start(unsigned int ownId, EndCallback endCallback);

    // the steps
    void onReceiveFriendData(engine::ValueMap& reply);
    void onPushedApplyButton(engine::Node* sender);
    void onReceiveApplyResponse(engine::ValueMap& reply);
    void onPushedCloseButton(CSPopup* popup);

    // The outcome layout of an "apply_flg": 1 sent, -1 the other player's list is full, and any
    // other value the failure (-2), so that every reply ends the flow.
    static const char* outcomeFile(int applyFlag);

    // state
    CSPopup* profilePopup() const { return profilePopup_; }
    CSPopup* outcomePopup() const { return outcomePopup_; }
    const FriendProfile* profile() const { return profile_.get(); }
    unsigned int ownId() const { return ownId_; }

private:
    // The layer takes every press, so nothing under the popup hears one.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The end of the flow, once: the end callback (a copy, at the next scheduler pass) and the
    // layer's removal.
    void finish();

    EndCallback endCallback_;
    std::unique_ptr<FriendProfile> profile_;
    CSPopup* profilePopup_ = nullptr;  // child
    unsigned int ownId_ = 0;
    CSPopup* outcomePopup_ = nullptr;  // child
    engine::Handle<engine::TouchListener> touchListener_;
    bool closing_ = false;   // a close step has begun
    bool finished_ = false;
};
