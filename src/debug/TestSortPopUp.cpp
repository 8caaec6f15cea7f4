/*
 * Gives the base popup three key buttons and, on applying, logs the choice without sorting.
 */
#include "debug/TestSortPopUp.h"

#include "engine/Log.h"

bool TestSortPopUp::init() {
    return CSSortPopUp::init(kFile, {"rarity_button", "level_button", "hp_button"}, "background", kSaveName);
}

void TestSortPopUp::callbackAddButton(engine::Node*) {
    engine::Log::info("debug", "sort by \"" + getAppliedChoice() + "\"");
}
