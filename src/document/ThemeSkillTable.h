#pragma once

#include <functional>

#include "character/ThemeSelectPullDown.h"

// The theme-skill book's list: every theme skill of the master by name, an undiscovered one as
// "? ? ?". Selecting a row (a touch, or the screen's page buttons) reports the skill to the
// owner and scrolls the row into the view.
class ThemeSkillTable : public ThemeSelectPullDown {
public:
    using Callback = std::function<void(const ThemaSkillMasterValueEx&, int)>;
    static constexpr const char* kUnknownName = "? ? ?";
    // The row height the original list was drawn with; the rows' own height is used when they
    // have one.
    static constexpr float kRowHeight = 36.73f;

    static ThemeSkillTable* create(Callback onSelect) { return engine::createObject<ThemeSkillTable>(std::move(onSelect)); }
    bool init(Callback onSelect);
    using ThemeSelectPullDown::init;
    ThemeSkillTable() = default;

    // Every skill of the master, in table order, then the rows again.
    void reloadData();
    bool setSelectIndex(int index) override;
    void csbDataConvert(CSLoaderEx* cell, int index) override;

    // Discovered: the player's theme-skill table has a row of the skill.
    static bool isDiscovered(int skillId);
    float rowHeight() const;

private:
    void scrollToRow(int index);

    Callback onSelect_;
};
