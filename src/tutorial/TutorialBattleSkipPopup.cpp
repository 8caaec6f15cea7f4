/*
 * Builds the confirm popup from its own layout file and names it; the rest comes from the base
 * class.
 */
#include "tutorial/TutorialBattleSkipPopup.h"

TutorialBattleSkipPopup* TutorialBattleSkipPopup::create() { return engine::createObject<TutorialBattleSkipPopup>(); }

bool TutorialBattleSkipPopup::init() {
    if (!TutorialConfirmPopup::init(kLayoutFile)) return false;
    setName("TutorialBattleSkipPopup");
    return true;
}
