/*
 * Draws a skill's level by switching named layout nodes on and off; without a layout it does
 * nothing.
 */
#include "data/user/UserEsotericValueEx.h"

#include <vector>

#include "ui/CSLoaderEx.h"

void UserEsotericValueEx::levelIconProc(CSLoaderEx* layout, const std::string& prefix) const {
    if (!layout) return;
    auto names = [&prefix](std::initializer_list<const char*> suffixes) {
        std::vector<std::string> out;
        for (const char* suffix : suffixes) out.push_back(prefix + suffix);
        return out;
    };
    // Everything is shown first because the cases below only hide: a layout last drawn at level 6
    // would otherwise keep its silver covers hidden when redrawn at level 3.
    layout->setVisibleFromNameList(names({"1", "2", "3", "1.silver", "2.silver", "3.silver"}), true, false);
    std::vector<std::string> hidden;
    switch (level()) {
        case 0: hidden = names({"1", "2", "3"}); break;
        case 1: hidden = names({"2", "3"}); break;
        case 2: hidden = names({"3"}); break;
        case 4: hidden = names({"2", "3", "1.silver"}); break;
        // Level 5 is two bare stars: star 3 goes, and the covers of stars 1 and 2 go.
        case 5: hidden = names({"3", "1.silver", "2.silver"}); break;
        case 6: hidden = names({"1.silver", "2.silver", "3.silver"}); break;
        default: break;
    }
    if (!hidden.empty()) layout->setVisibleFromNameList(hidden, false, false);
}
