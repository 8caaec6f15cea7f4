#pragma once

#include <utility>
#include <vector>

#include "data/master/ThemaSkillMasterValueEx.h"
#include "data/user/UserPartyValueEx.h"
#include "engine/Geometry.h"
#include "ui/CSPullDown.h"

class CSLoaderEx;

// The list of theme skills a party may set, from which the party editor fills one theme slot:
// the skills whose theme conditions the members meet, less those set in the party's other slots.
// Selecting one shows its texts in the owner's status panel.
class ThemeSelectPullDown : public CSPullDown {
public:
    static constexpr engine::Size kListSize{181, 185.285f};
    static constexpr const char* kCellFile = "csb/chara/CharaPartyThemeItemLayer.csb";
    static constexpr const char* kDetailText = "theme_select.status.detail.text";
    static constexpr const char* kDescriptionText = "theme_select.status.description.text";

    // `owner` is the layout that holds the status texts; null writes none.
    static ThemeSelectPullDown* create(CSLoaderEx* owner);
    bool init(CSLoaderEx* owner);
    using CSPullDown::init;
    ThemeSelectPullDown() = default;

    // Refills the entries for the party; the selection is cleared.
    void reloadData(const UserPartyValueEx& party);
    bool setSelectIndex(int index) override;
    // Selects the entry of that skill; 0 clears the selection, an id the list lacks changes nothing.
    void setSelectTheme(int skillId);
    // The skills to leave out, then a refill for the party.
    void setHideID(const UserPartyValueEx& party, const std::vector<int>& hidden);
    void csbDataConvert(CSLoaderEx* cell, int index) override;
    int numberOfCells() override { return static_cast<int>(entries_.size()); }

    const std::vector<ThemaSkillMasterValueEx>& entries() const { return entries_; }
    // The selected entry, or the empty row when nothing is selected.
    ThemaSkillMasterValueEx selectedEntry() const;

protected:
    // The entries as a subclass chooses them (the theme-skill book lists every skill); the rows
    // follow at the next reload.
    void setEntries(std::vector<ThemaSkillMasterValueEx> entries) { entries_ = std::move(entries); }

private:
    CSLoaderEx* owner_ = nullptr;  // the owner's layout, which outlives the list
    std::vector<ThemaSkillMasterValueEx> entries_;
    std::vector<int> hidden_;
};
