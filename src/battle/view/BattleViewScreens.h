#pragma once

// The battle presentation's popups by the names the battle scene and the test screens make them
// with (SceneFactory::createPopup). Each maker answers the popup hidden, with empty callbacks;
// the scene gives its callbacks through the popup's setters.
//   battle-menu         stage_name, quest_name, wave_count, esoteric_id, support_id
//   battle-menu-retire  (none)
//   battle-menu-option  is_auto, is_auto_keep, is_auto_skill
//   battle-status       touch_width, touch_height (the combatant areas; 0 or absent: 60 x 80)
class BattleViewScreens {
public:
    static constexpr const char* kBattleMenu = "battle-menu";
    static constexpr const char* kBattleMenuRetire = "battle-menu-retire";
    static constexpr const char* kBattleMenuOption = "battle-menu-option";
    static constexpr const char* kBattleStatus = "battle-status";
    static constexpr float kDefaultTouchWidth = 60;
    static constexpr float kDefaultTouchHeight = 80;
};

void installBattleViewScreens();
