#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "data/master/ThemaSkillMasterValueEx.h"
#include "data/user/UserParty.h"

class CSLoaderEx;
class CostOverPopup;
class PartyDetailPopup;
class PartyPageView;
class ThemeSelectPullDown;

// The party editor: the parties of one kind page by page, their members (through the page view)
// and their three theme skills, with the party's cost against the player's limit. Parties are
// edited in memory; the changed ones, and the chosen party of ordinary quests, are saved when the
// editor is left for good.
class PartyScene : public SceneBase {
public:
    enum ReturnKind : int { kReturnKindHome = 0, kReturnKindQuestLeave = 1 };
    enum Mode : int { kModeNormal = 0, kModeMemberChange = 1, kModeThemeSetting = 2, kModeThemeList = 3 };

    static constexpr const char* kFile = "csb/chara/CharaPartySceneLayer.csb";
    static constexpr float kPanelDuration = 0.3f;
    static constexpr engine::Vec2 kThemeHidden{-201.5f, 0};
    static constexpr engine::Vec2 kPartyLeft{0, 0};
    static constexpr engine::Vec2 kThemeSettingShown{262.25f, 0};
    static constexpr engine::Vec2 kThemeShown{0, 0};
    static constexpr engine::Vec2 kPartyRight{197.875f, 0};
    static constexpr int kThemeSlots = 3;
    // The screens it leaves for, by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr const char* kQuestLeaveScreen = "quest-leave";
    static constexpr int kHomeViewCharacter = 1;

    static engine::Scene* createScene(UserParty::UsePartyKind kind, ReturnKind returnKind);
    static PartyScene* create(UserParty::UsePartyKind kind, ReturnKind returnKind);
    bool init(UserParty::UsePartyKind kind, ReturnKind returnKind);
    using SceneBase::init;
    PartyScene() = default;

    bool sceneLoadStateLayerWait();
    void onEnter() override;
    // Left for good (replaced or torn down): the changed parties and the chosen one are saved.
    void cleanup() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // shown state, also asked by the page view after a member change
    void removeThemeSkill();
    void reloadCostShow();
    void themeDisplay();
    void changeDisplay();
    void setThemeSkill(int slot, const ThemaSkillMasterValueEx& skill);
    void insertChangedPartyId(int partyId) { changedPartyIds_.insert(partyId); }

    // buttons
    void callBackTheme();
    void callBackDetail();
    void callBackChange();
    void callBackReturn();
    void callBackPartyChange(bool next);
    void callBackThemeDecision();
    void callBackThemeLeave();
    void callBackBack();
    void callbackThemeChange(int slot);
    void callbackPageView(int page);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    PartyPageView* getPageView() const { return pageView_; }
    PartyDetailPopup* getDetailPopup() const { return detailPopup_; }
    CostOverPopup* getCostOverPopup() const { return costOverPopup_; }
    ThemeSelectPullDown* getThemePullDown() const { return themePullDown_; }
    Mode getMode() const { return mode_; }
    UserParty::UsePartyKind getPartyKind() const { return partyKind_; }
    ReturnKind getReturnKind() const { return returnKind_; }
    const std::set<int>& getChangedPartyIds() const { return changedPartyIds_; }
    int getEditThemeSlot() const { return editThemeSlot_; }
    bool isSeveralParties() const { return severalParties_; }
    const std::string& getReturnButtonName() const { return returnButton_; }
    // The page view's working copy of the party in view.
    UserPartyValueEx getCurrentParty() const;

private:
    void build();
    void setCurrentParty(const UserPartyValueEx& party);
    void movePanels(const engine::Vec2& theme, const engine::Vec2& party, const engine::Vec2& themeSetting);
    // Shows the buttons once the panels have moved.
    void showLater(const std::vector<std::string>& paths);
    void save();

    UserParty::UsePartyKind partyKind_ = UserParty::kUsePartyKindNormal;
    ReturnKind returnKind_ = kReturnKindHome;
    Mode mode_ = kModeNormal;
    CSLoaderEx* layout_ = nullptr;                // child
    PartyPageView* pageView_ = nullptr;           // child of the layout
    PartyDetailPopup* detailPopup_ = nullptr;     // child
    CostOverPopup* costOverPopup_ = nullptr;      // child
    ThemeSelectPullDown* themePullDown_ = nullptr;  // child of the layout
    std::set<int> changedPartyIds_;
    int editThemeSlot_ = 0;
    bool severalParties_ = true;
    std::string returnButton_;
    bool saved_ = false;
};
