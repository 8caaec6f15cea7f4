/*
 * Writes three before/after pairs into label groups that share one naming scheme under
 * "background".
 */
#include "quest/PopUpLevelUp.h"

void PopUpLevelUp::setData(const Change& actpt, const Change& status, const Change& friendMax) {
    setChange("actpt", actpt);
    setChange("friend", friendMax);
    setChange("status", status);
}

void PopUpLevelUp::setChange(const std::string& key, const Change& change) {
    const std::string base = "background." + key;
    setLabelStringFromInt(base + ".point1", change.first);
    // An unchanged value, such as 5 and 5, shows point1 alone, without the arrow or a second
    // number.
    const bool same = change.first == change.second;
    setVisibleFromNameList({base + ".point2", base + ".arrow"}, !same, false);
    if (!same) setLabelStringFromInt(base + ".point2", change.second);
}
