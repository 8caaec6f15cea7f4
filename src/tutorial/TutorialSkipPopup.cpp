/*
 * Loads the skip confirmation from its own layout through TutorialConfirmPopup and names the node.
 */
#include "tutorial/TutorialSkipPopup.h"

TutorialSkipPopup* TutorialSkipPopup::create() { return engine::createObject<TutorialSkipPopup>(); }

bool TutorialSkipPopup::init() {
    if (!TutorialConfirmPopup::init(kLayoutFile)) return false;
    setName("TutorialSkipPopup");
    return true;
}
