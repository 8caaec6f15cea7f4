#pragma once

#include "quest/ArenaDeparture.h"

// The arena's side of the departure screen: the arena manager's kind and matching requests, the
// arena's animations and popups.
class ArenaDepartureServices : public ArenaDeparture {
public:
    int getKind() const override;
    void worldMatchingRequest() override;
    void worldMatchingCancelRequest() override;
    bool isPrepared() const override;
    UIFlashBase* createMatchFlash(std::function<void()> onMatched, std::function<void()> onFailed) override;
    UIFlashBase* createVersusFlash(const UIFlashBase::EndCallback& onEnd) override;
    CSPopup* createMatchingFailurePopup() override;
    CSPopup* createFriendBattlePopup() override;
    CSPopup* createFriendLeavePopup() override;
    void openFriendLeavePopup(CSPopup* popup, std::function<void()> leave) override;
};
