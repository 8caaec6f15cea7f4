#pragma once

#include <functional>
#include <memory>

#include "ui/UIFlashBase.h"

class CSPopup;

// What the departure screen needs of the arena, which stands above the quest flow: the play
// kind, the world matching requests, the matching and versus animations and the arena's popups.
// The arena installs it at launch; without one the departure has no arena branch (kind 0).
class ArenaDeparture {
public:
    virtual ~ArenaDeparture() = default;

    // 1 world match, 2 friend invitation, 3 friend battle joined by a room key, 0 none.
    virtual int getKind() const = 0;
    virtual void worldMatchingRequest() = 0;
    virtual void worldMatchingCancelRequest() = 0;
    // The server has answered the preparation sent after the versus animation: the match starts.
    virtual bool isPrepared() const = 0;
    // The overlay that waits for an opponent: onMatched after a match, onFailed at its time-out.
    virtual UIFlashBase* createMatchFlash(std::function<void()> onMatched, std::function<void()> onFailed) = 0;
    virtual UIFlashBase* createVersusFlash(const UIFlashBase::EndCallback& onEnd) = 0;
    // The three popups; the leave popup runs `leave` from its "add_button", then closes.
    virtual CSPopup* createMatchingFailurePopup() = 0;
    virtual CSPopup* createFriendBattlePopup() = 0;
    virtual CSPopup* createFriendLeavePopup() = 0;
    virtual void openFriendLeavePopup(CSPopup* popup, std::function<void()> leave) = 0;

    static void install(std::unique_ptr<ArenaDeparture> arena);
    // Null when none is installed.
    static ArenaDeparture* get();
};
