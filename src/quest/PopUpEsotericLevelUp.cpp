/*
 * Shows the level before and after by reading the same user record twice, in init and in open, so
 * the record has to be updated between the two calls.
 */
#include "quest/PopUpEsotericLevelUp.h"

#include "data/master/EsotericMaster.h"
#include "data/user/UserEsoteric.h"

bool PopUpEsotericLevelUp::init(int esotericId) {
    if (!initQuestPopup("PopUpEsotericLevelUp", {"close_button"})) return false;
    esotericId_ = esotericId;
    setLabelString("background.name.text", EsotericMaster::getOrCreate()->getValueFromPrimaryKey(esotericId)->name());
    UserEsoteric::getOrCreate()->getValueFromPrimaryKey(esotericId)->levelIconProc(this, "background.level.prev_level_icon");
    return true;
}

void PopUpEsotericLevelUp::open() {
    // The new level's icon is set before the base opens the popup.
    UserEsoteric::getOrCreate()->getValueFromPrimaryKey(esotericId_)->levelIconProc(this, "background.level.after_level_icon");
    CSPopup::open();
}
