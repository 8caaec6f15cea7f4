/*
 * Runs the friend request flow as a chain of steps: start() looks the player up, the reply fills
 * the profile popup, the apply button sends the request, and its reply picks the outcome popup.
 * Each request goes through HttpRequestCover with a handle that keeps the layer alive until the
 * reply. Closing a popup, giving up a request or failing to build the outcome popup leads to
 * finish(), which posts the end callback and removes the layer.
 */
#include "popup/FriendBattleResultApplyLayer.h"

#include <string>

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/master/RowReader.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserFriend.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/MainThread.h"
#include "engine/TouchListener.h"
#include "ui/CSPopup.h"
#include "popup/FriendProfile.h"

// Both are defined here and not in the header, where FriendProfile is only declared: destroying
// the unique_ptr to it needs the full type.
FriendBattleResultApplyLayer::FriendBattleResultApplyLayer() = default;
FriendBattleResultApplyLayer::~FriendBattleResultApplyLayer() = default;

bool FriendBattleResultApplyLayer::init() {
    if (!engine::Layer::init()) return false;
    auto* touch = engine::TouchListener::createFor(this, &FriendBattleResultApplyLayer::onTouchBegan);
    if (!touch) return false;
    // onTouchBegan claims each touch, and swallowing then keeps it from the listeners below.
    touch->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(touch, this);
    touchListener_ = touch;

    profilePopup_ = CSPopup::create(kProfileFile, "Frame", {"ApplyBtn", "CloseBtn"});
    if (!profilePopup_) return false;
    addChild(profilePopup_);
    profilePopup_->open();
    return true;
}

bool FriendBattleResultApplyLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void FriendBattleResultApplyLayer::start(unsigned int ownId, EndCallback endCallback) {
    // The id is kept because the apply request sends it again.
    ownId_ = ownId;
    endCallback_ = std::move(endCallback);
    engine::ValueMap params{{"find_own_id", engine::Value(std::to_string(ownId))}};
    // The layer waits for its reply even when the result screen drops it meanwhile.
    engine::Handle<FriendBattleResultApplyLayer> self(this);
    HttpRequestCover::run(
        this,
        [self, params] {
            return HttpClientEx::getInstance()->sendPost(
                kFindPath, params, [self](engine::ValueMap& reply) { self->onReceiveFriendData(reply); });
        },
        [this](HttpRequestCover::Outcome outcome) {
            // A lookup that was given up leaves nothing to show: the result screen goes on.
            if (outcome == HttpRequestCover::Outcome::GivenUp) finish();
        });
}

void FriendBattleResultApplyLayer::onReceiveFriendData(engine::ValueMap& reply) {
    const ReplyCheck check(kFindPath);
    const engine::ValueMap* player = check.requireMap(reply, "friend");
    if (!player) return;
    // The new record replaces profile_ only after it has been filled, so a rejected reply leaves
    // profile_ as it was.
    std::unique_ptr<FriendProfile> profile = FriendProfile::make();
    if (!profile || !profile->assign(engine::Value(*player))) {
        // A record missing what the profile requires is the server's fault, reported as such.
        HttpClientEx::getInstance()->reportUnexpectedReply(kFindPath);
        return;
    }
    // The layer must own the record while its images load, since a destroyed record fills nothing.
    profile_ = std::move(profile);
    profile_->attachProfileAsync(profilePopup_);
    CSPopup* popup = profilePopup_;
    // The buttons get their callbacks only now, when there is a profile to act on. The popup is
    // captured because both popups share onPushedCloseButton.
    profilePopup_->setCommonButtonCallbackShort("CloseBtn", [this, popup](engine::Node*) { onPushedCloseButton(popup); });
    profilePopup_->setCommonButtonCallbackShort("ApplyBtn", [this](engine::Node* sender) { onPushedApplyButton(sender); });
}

void FriendBattleResultApplyLayer::onPushedApplyButton(engine::Node*) {
    if (closing_ || finished_ || !profilePopup_->isOpen()) return;
    // closing_ stays false here: the outcome popup's close button has to pass the same check
    // later.
    profilePopup_->close();
    engine::ValueMap params{{"friend_own_id", engine::Value(std::to_string(ownId_))}};
    engine::Handle<FriendBattleResultApplyLayer> self(this);
    HttpRequestCover::run(
        this,
        [self, params] {
            return HttpClientEx::getInstance()->sendPost(
                kApplyPath, params, [self](engine::ValueMap& reply) { self->onReceiveApplyResponse(reply); });
        },
        [this](HttpRequestCover::Outcome outcome) {
            if (outcome == HttpRequestCover::Outcome::GivenUp) finish();
        });
}


const char* FriendBattleResultApplyLayer::outcomeFile(int applyFlag) {
    switch (applyFlag) {
        case 1:
            return kSuccessFile;
        case -1:
            return kOverFile;
        default:
            return kFailureFile;
    }
}

void FriendBattleResultApplyLayer::onReceiveApplyResponse(engine::ValueMap& reply) {
    if (!ReplyCheck(kApplyPath).hasKeys(reply, {"user_friend", "apply_flg"})) return;
    // The user's friend data is updated before the outcome shows, whatever the flag says.
    UserFriend::getOrCreate()->setValue(reply, "user_friend");
    CSPopup* popup = CSPopup::create(outcomeFile(RowReader(reply).getInt("apply_flg")), "Popup", {"CloseBtn"});
    // Without an outcome layout the flow still ends, so the result screen gets its callback.
    if (!popup) {
        finish();
        return;
    }
    outcomePopup_ = popup;
    popup->setCommonButtonCallbackShort("CloseBtn", [this, popup](engine::Node*) { onPushedCloseButton(popup); });
    addChild(popup);
    popup->open();
}

void FriendBattleResultApplyLayer::onPushedCloseButton(CSPopup* popup) {
    if (closing_ || finished_ || !popup || !popup->isOpen()) return;
    // Set before the close begins, so a second tap while the popup is closing is ignored.
    closing_ = true;
    // The handle keeps the layer alive until the popup reports that it has closed.
    engine::Handle<FriendBattleResultApplyLayer> self(this);
    popup->close([self] { self->finish(); });
}

void FriendBattleResultApplyLayer::finish() {
    // A given-up request and a closed popup can both lead here, but the end callback must be
    // posted once.
    if (finished_) return;
    finished_ = true;
    EndCallback end = endCallback_;
    // Dropping the member releases whatever the callback captured, even if the layer lives on in a
    // request's handle.
    endCallback_ = nullptr;
    if (end) engine::postToMainThread(std::move(end));
    // Removal comes last because it may drop the last reference to the layer, so no member may be
    // touched after it.
    removeFromParent();
}
