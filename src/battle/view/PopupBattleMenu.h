#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/CSPopup.h"

namespace engine::ui {
class ScrollLayer;
}
class PopupBattleMenuNode;

// The menu behind the battle HUD's menu button: what the player fights (stage and quest, waves,
// gold and chests so far, the commander's esoteric, the support character) in a scrolling
// column, and the option, status, retire and close buttons. What a button does is the battle
// scene's: every button first closes the menu and then runs the callback the scene filed under
// its name.
class PopupBattleMenu : public CSPopup {
public:
    static constexpr const char* kLayout = "csb/battle/90212_battle_menu_popup_00_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kInfoLayout = "csb/battle/90212_battle_menu_popup_00_node.csb";
    static constexpr const char* kEsotericLayout = "csb/battle/90212_battle_menu_popup_01_node.csb";
    static constexpr const char* kSupportLayout = "csb/battle/90212_battle_menu_popup_02_node.csb";
    static constexpr const char* kNoticeLayout = "csb/battle/90212_battle_menu_popup_03_node.csb";
    static constexpr const char* kOptionButton = "button_3";
    static constexpr const char* kStatusButton = "button_4";
    static constexpr const char* kRetireButton = "button_5";
    static constexpr const char* kCloseButton = "button_6";
    // The support character's two pictures in the third section, and the gimmick types of the
    // icons that take their places.
    static constexpr const char* kSupportImagePath = "Image_8.Image_34_0_0.Image_35";
    static constexpr const char* kSupportFramePath = "Image_8.Image_34_0_0_0_0_0_0.Image_35";
    static constexpr float kColumnWidth = 363;
    static constexpr float kColumnHeight = 240;
    static constexpr float kColumnX = 16;
    static constexpr float kColumnY = 7;
    static constexpr float kSectionMargin = 8;
    static constexpr float kScrollBarMargin = 5;
    static constexpr float kScrollBarShift = 11;

    // creation: null when a layout does not load
    static PopupBattleMenu* create(const std::string& stageName, const std::string& questName, int waveCount,
                                   int esotericId, int supportCharacterId);
    bool init(const std::string& stageName, const std::string& questName, int waveCount, int esotericId,
              int supportCharacterId);
    using CSPopup::init;
    PopupBattleMenu() = default;
    ~PopupBattleMenu() override;

    // showing: the numbers so far, then the popup; the back key acts as the close button
    using CSPopup::open;
    void open(int wave, int totalDropGold, const std::vector<int>& chestCounts);
    // Exactly three chest counts (chest types 3, 2, 1) replace the chest labels; any other list
    // leaves them as they are.
    void setRuntimeQuestInfo(int wave, int totalDropGold, const std::vector<int>& chestCounts);

    // The scene's callbacks by button name (the k...Button constants); a name without one, or
    // with an empty one, only closes the menu.
    std::map<std::string, std::function<void()>> _buttonCallbackMap;

    // The scrolling column of the menu and of its options, in `panel`: the sections stacked from
    // the top, each in a slot of its height + `margin` with its node at the slot's centre, the top
    // shown, and a bar beside it. Null when the view cannot be made.
    static engine::ui::ScrollLayer* createColumn(engine::Node* panel,
                                                 const std::vector<std::pair<engine::Node*, float>>& sections,
                                                 float margin);

    // state
    engine::ui::ScrollLayer* getScrollView() const { return scrollView_; }
    PopupBattleMenuNode* getInfoNode() const { return infoNode_; }
    // The column's sections from the top.
    const std::vector<PopupBattleMenuNode*>& getSections() const { return sections_; }

private:
    void callbackMenuButton(const std::string& name);
    void addSupportIcons(PopupBattleMenuNode* section, int supportCharacterId);

    engine::ui::ScrollLayer* scrollView_ = nullptr;  // in the panel
    PopupBattleMenuNode* infoNode_ = nullptr;  // in the column
    std::vector<PopupBattleMenuNode*> sections_;  // in the column
};
