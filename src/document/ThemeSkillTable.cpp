/*
 * Fills a pull-down list with the master's theme skills, replaces the names of those not yet
 * discovered, and keeps the selected row in view. A selection goes through setSelectIndex, which
 * reports to the owner, scrolls to the row and then hands the index to the base class.
 */
#include "document/ThemeSkillTable.h"

#include <vector>

#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserThemaSkill.h"
#include "ui/CSLoaderEx.h"
#include "ui/ListViewEx.h"

bool ThemeSkillTable::init(Callback onSelect) {
    onSelect_ = std::move(onSelect);
    return ThemeSelectPullDown::init(nullptr);
}

void ThemeSkillTable::reloadData() {
    std::vector<ThemaSkillMasterValueEx> skills;
    ThemaSkillMaster::getOrCreate()->getValueToVector(skills);
    setEntries(std::move(skills));
    CSPullDown::reloadData();
}

bool ThemeSkillTable::isDiscovered(int skillId) {
    return UserThemaSkill::getOrCreate()->getValueFromPrimaryKey(skillId)->skill_id() != 0;
}

void ThemeSkillTable::csbDataConvert(CSLoaderEx* cell, int index) {
    // The base class fills the cell first; the replacement name has to be written after it to
    // stay.
    ThemeSelectPullDown::csbDataConvert(cell, index);
    if (!cell || index < 0 || index >= numberOfCells()) return;
    if (!isDiscovered(entries()[static_cast<size_t>(index)].skill_id())) cell->setLabelString("theme_name", kUnknownName);
}

bool ThemeSkillTable::setSelectIndex(int index) {
    // An index outside the cells causes no report and no scroll, but it still reaches the base
    // class.
    if (index >= 0 && index < numberOfCells()) {
        if (onSelect_) onSelect_(entries()[static_cast<size_t>(index)], index);
        scrollToRow(index);
    }
    return CSPullDown::setSelectIndex(index);
}

float ThemeSkillTable::rowHeight() const {
    const CSLoaderEx* row = cellAt(0);
    return row && row->contentSize().height > 0 ? row->contentSize().height : kRowHeight;
}

void ThemeSkillTable::scrollToRow(int index) {
    ListViewEx* list = listView();
    if (!list) return;
    const float row = rowHeight();
    // Rows are measured up from the container's bottom. With 10 rows of 40 in a container 400 high
    // and a view 200 high, row 7 spans 80 to 120. At offset -200 the view shows 200 to 400, so the
    // offset becomes -80 and the row sits at the view's bottom edge.
    const float top = list->containerSize().height - row * static_cast<float>(index);
    const float bottom = top - row;
    const float y = list->contentOffset().y;
    const float h = list->viewSize().height;
    if (bottom < -y) {
        list->setContentOffset({0, -bottom}, false);
    } else if (top > h - y) {
        list->setContentOffset({0, -(top - h)}, false);
    }
}
