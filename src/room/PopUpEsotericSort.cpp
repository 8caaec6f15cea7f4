#include "room/PopUpEsotericSort.h"

#include "data/user/UserEsoteric.h"

bool PopUpEsotericSort::init() {
    if (!CSSortPopUp::init(kFile, {"rank_button", "kind_button", "chant_button"}, "background", kSaveFileUuid)) return false;
    // A choice restored from the save orders the list from the start.
    UserEsoteric::getOrCreate()->setSortKindFromString(getAppliedChoice());
    return true;
}

void PopUpEsotericSort::callbackAddButton(engine::Node*) {
    UserEsoteric::getOrCreate()->setSortKindFromString(getAppliedChoice());
}
