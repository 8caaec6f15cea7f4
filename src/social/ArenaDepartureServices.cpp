/*
 * Gives the departure screen its arena behaviour through the ArenaDeparture interface and holds no
 * state of its own. Kind, matching requests and the prepared flag come from the shared
 * ArenaManager, while animations and popups are handed back as their base types.
 */
#include "social/ArenaDepartureServices.h"

#include <utility>

#include "social/ArenaManager.h"
#include "social/FlashArenaMatch.h"
#include "social/FlashArenaVS.h"
#include "social/PopUpArena.h"

int ArenaDepartureServices::getKind() const { return static_cast<int>(ArenaManager::getOrCreate()->getKind()); }

void ArenaDepartureServices::worldMatchingRequest() { ArenaManager::getOrCreate()->worldMatchingRequest(); }

void ArenaDepartureServices::worldMatchingCancelRequest() { ArenaManager::getOrCreate()->worldMatchingCancelRequest(); }

// Reads the instance without creating one, so asking has no side effect; with no manager the
// answer is false.
bool ArenaDepartureServices::isPrepared() const {
    return ArenaManager::_instance && ArenaManager::_instance->getPreparation();
}

UIFlashBase* ArenaDepartureServices::createMatchFlash(std::function<void()> onMatched, std::function<void()> onFailed) {
    return FlashArenaMatch::create(std::move(onMatched), std::move(onFailed));
}

UIFlashBase* ArenaDepartureServices::createVersusFlash(const UIFlashBase::EndCallback& onEnd) {
    return FlashArenaVS::create(onEnd);
}

CSPopup* ArenaDepartureServices::createMatchingFailurePopup() { return PopUpArenaMatchingFailure::create(); }

CSPopup* ArenaDepartureServices::createFriendBattlePopup() { return PopUpArenaFriendBattle::create(); }

CSPopup* ArenaDepartureServices::createFriendLeavePopup() { return PopUpArenaFriendLeave::create(); }

// The popup arrives as its base type; null or a popup of another class fails the cast, and then
// nothing opens and leave never runs.
void ArenaDepartureServices::openFriendLeavePopup(CSPopup* popup, std::function<void()> leave) {
    if (auto* leavePopup = dynamic_cast<PopUpArenaFriendLeave*>(popup)) leavePopup->open(std::move(leave));
}
