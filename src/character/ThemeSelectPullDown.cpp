/*
 * Keeps a list of theme skills for a party and mirrors the selected one's texts into the owner's
 * layout. Refilling goes through the entries, then the selection, then the base's rows, and each
 * selection made here passes through the override that writes the texts. The hidden ids persist
 * between refills.
 */
#include "character/ThemeSelectPullDown.h"

#include <algorithm>

#include "ui/CSLoaderEx.h"

ThemeSelectPullDown* ThemeSelectPullDown::create(CSLoaderEx* owner) {
    return engine::createObject<ThemeSelectPullDown>(owner);
}

bool ThemeSelectPullDown::init(CSLoaderEx* owner) {
    owner_ = owner;
    if (!CSPullDown::init(kCellFile, kListSize, Down, -1, true, "selected")) return false;
    setAnchorIgnoredForPosition(false);
    setAnchor({0.5f, 0.5f});
    return true;
}

void ThemeSelectPullDown::reloadData(const UserPartyValueEx& party) {
    entries_.clear();
    for (const ThemaSkillMasterValueEx& skill : party.getThemaSkillPossibleList()) {
        // With possible skills 10, 12 and 15 and 12 hidden, row 0 is 10 and row 1 is 15.
        if (std::find(hidden_.begin(), hidden_.end(), skill.skill_id()) == hidden_.end()) entries_.push_back(skill);
    }
    // A row index kept from before the refill could point to a different skill, so it is dropped;
    // this also blanks the owner's texts.
    setSelectIndex(-1);
    CSPullDown::reloadData();
}

bool ThemeSelectPullDown::setSelectIndex(int index) {
    // An index outside the entries, such as -1, writes empty strings, so no text of an earlier
    // selection lingers.
    const bool shown = index >= 0 && index < static_cast<int>(entries_.size());
    if (owner_) {
        owner_->setLabelString(kDetailText, shown ? entries_[static_cast<size_t>(index)].detail() : std::string());
        owner_->setLabelString(kDescriptionText, shown ? entries_[static_cast<size_t>(index)].comment() : std::string());
    }
    return CSPullDown::setSelectIndex(index);
}

void ThemeSelectPullDown::setSelectTheme(int skillId) {
    if (skillId == 0) {
        setSelectIndex(-1);
        return;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].skill_id() == skillId) {
            setSelectIndex(static_cast<int>(i));
            return;
        }
    }
}

void ThemeSelectPullDown::setHideID(const UserPartyValueEx& party, const std::vector<int>& hidden) {
    // Stored before the refill, which filters by it; a later reloadData call uses the same ids
    // again.
    hidden_ = hidden;
    reloadData(party);
}

void ThemeSelectPullDown::csbDataConvert(CSLoaderEx* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(entries_.size())) return;
    cell->setLabelString("theme_name", entries_[static_cast<size_t>(index)].name());
}

ThemaSkillMasterValueEx ThemeSelectPullDown::selectedEntry() const {
    const int index = getSelectIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return ThemaSkillMasterValueEx();
    return entries_[static_cast<size_t>(index)];
}
