/*
 * Runs a party editing screen as a small state machine: mode_ decides which button handlers act,
 * and callBackBack steps back one level at a time. The parties being edited live in the page view,
 * so a theme edit reads a copy through getCurrentParty, alters it, writes it back with
 * setCurrentParty and records its id in changedPartyIds_. Labels are then refilled from that
 * working copy, also when the page turns. Nothing reaches UserParty until cleanup calls save,
 * which drops the whole save if a changed party costs more than the limit. build must have
 * produced layout_ before the display methods do anything.
 */
#include "character/PartyScene.h"

#include <algorithm>

#include "character/CostOverPopup.h"
#include "character/PartyDetailPopup.h"
#include "character/PartyPageView.h"
#include "character/ThemeSelectPullDown.h"
#include "core/HttpClientEx.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserStatus.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "frame/HeaderEx.h"

namespace {

// Without a status record the limit is 0, so a party with any cost at all counts as over it.
int partyCostLimit() {
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    return status ? status->getPartyCost() : 0;
}

// Slots count from 0 in code but from 01 in the layout: prefix "theme.theme", slot 0 and rest
// ".name" give "theme.theme01.name". Paths longer than 95 characters would be cut off by the
// buffer.
std::string slotNode(const char* prefix, int slot, const char* rest) {
    char path[96];
    std::snprintf(path, sizeof path, "%s%02d%s", prefix, slot + 1, rest);
    return path;
}

}  // namespace

engine::Scene* PartyScene::createScene(UserParty::UsePartyKind kind, ReturnKind returnKind) {
    return inPlainScene(create(kind, returnKind));
}

PartyScene* PartyScene::create(UserParty::UsePartyKind kind, ReturnKind returnKind) {
    return engine::createObject<PartyScene>(kind, returnKind);
}

// The update check is started here and sceneLoadStateLayerWait is installed as the load step that
// waits for it.
bool PartyScene::init(UserParty::UsePartyKind kind, ReturnKind returnKind) {
    if (!SceneBase::init()) return false;
    partyKind_ = kind;
    returnKind_ = returnKind;
    DataManager::getOrCreate()->updateCheckRequest();
    setSceneLoadState(&PartyScene::sceneLoadStateLayerWait);
    return true;
}

bool PartyScene::sceneLoadStateLayerWait() {
    // Reports false until the HTTP client is idle; after that the step unregisters itself and
    // reports true.
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    setSceneLoadState(nullptr);
    return true;
}

void PartyScene::onEnter() {
    SceneBase::onEnter();
    // A pushed picker or detail screen popping back changes nothing here.
    if (!layout_) build();
}

// Order matters here: the page view comes first because the labels are read from its current
// party, and the pull-down must exist before changeDisplay can hand it that party.
void PartyScene::build() {
    layout_ = loadLayout(kFile, HeaderEx::create(Header::kHeadingCharacter),
                         {
                             {"theme_button", [this](engine::Node*) { callBackTheme(); }},
                             {"detail_button", [this](engine::Node*) { callBackDetail(); }},
                             {"change_button", [this](engine::Node*) { callBackChange(); }},
                             {"return_home_button", [this](engine::Node*) { callBackReturn(); }},
                             {"return_back_button", [this](engine::Node*) { callBackReturn(); }},
                             {"page_back_button", [this](engine::Node*) { callBackPartyChange(false); }},
                             {"page_next_button", [this](engine::Node*) { callBackPartyChange(true); }},
                             {"decision_button", [this](engine::Node*) { callBackThemeDecision(); }},
                             {"leave_button", [this](engine::Node*) { callBackThemeLeave(); }},
                             {"back_button", [this](engine::Node*) { callBackBack(); }},
                             {"theme_setting.theme01.button", [this](engine::Node*) { callbackThemeChange(0); }},
                             {"theme_setting.theme02.button", [this](engine::Node*) { callbackThemeChange(1); }},
                             {"theme_setting.theme03.button", [this](engine::Node*) { callbackThemeChange(2); }},
                         },
                         [this] { callBackReturn(); });
    // layout_ stays null on failure, so the next onEnter tries to build again.
    if (!layout_) return;

    std::vector<UserPartyValueEx> parties;
    UserParty::getOrCreate()->getPartyFromKind(partyKind_, parties);
    PartyPageView::Owner owner;
    // Both calls work on the page view's current party. Dropping skills comes first because it
    // writes the party back, and the cost is then read from the result.
    owner.memberChosen = [this] {
        removeThemeSkill();
        reloadCostShow();
    };
    owner.partyChanged = [this](int partyId) { insertChangedPartyId(partyId); };
    pageView_ = PartyPageView::create(parties, std::move(owner));
    if (pageView_) {
        pageView_->setScrollCallback([this](int page) { callbackPageView(page); });
        layout_->addChildCenter("party.party_frame.node", pageView_);
        pageView_->reloadData();
        if (partyKind_ == UserParty::kUsePartyKindNormal) {
            const UserDataValueEx* record = UserData::getInstance()->getValue();
            // Party ids count from 1 and pages from 0, so a recorded party 3 opens page 2; with no
            // record the first page opens.
            pageView_->changePageForLoop((record ? record->getPartyId() : 1) - 1);
        }
    }
    // severalParties_ is remembered as well as hiding the arrows, because callBackBack would
    // otherwise bring them back on leaving a mode.
    if (parties.size() == 1) {
        severalParties_ = false;
        layout_->setVisibleFromNameList({"page_next_button", "page_back_button"}, false, true);
    }

    detailPopup_ = PartyDetailPopup::create();
    if (detailPopup_) addChild(detailPopup_, 100);
    costOverPopup_ = CostOverPopup::create(nullptr, false);
    if (costOverPopup_) addChild(costOverPopup_, 100);
    themePullDown_ = ThemeSelectPullDown::create(layout_);
    if (themePullDown_) {
        layout_->addChildCenter("theme_select.theme_list.list_node", themePullDown_);
        themePullDown_->createScrollBar(false, 3);
    }

    changeDisplay();
    themeDisplay();

    // Keeps the name of the one return button this screen uses. The mode changes hide and show it
    // by this name, so the other one, hidden just below, stays hidden.
    returnButton_ = returnKind_ == kReturnKindQuestLeave ? "return_back_button" : "return_home_button";
    layout_->setVisibleFromNameList(
        {returnKind_ == kReturnKindQuestLeave ? "return_home_button" : "return_back_button"}, false, true);

    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameChara,
                                                        PHPDefine::kSub1TutorialPartyEdit);
}

// Without a page view this yields a default party, which lets the display methods run without
// checking for one.
UserPartyValueEx PartyScene::getCurrentParty() const {
    return pageView_ ? pageView_->getCurrentParty() : UserPartyValueEx();
}

void PartyScene::setCurrentParty(const UserPartyValueEx& party) {
    if (pageView_) pageView_->setCurrentParty(party);
}

// ---- what the screen shows ----

void PartyScene::reloadCostShow() {
    if (!layout_) return;
    const int cost = getCurrentParty().getPartyCost();
    const int limit = partyCostLimit();
    layout_->setLabelStringFromInt("theme.cost_frame.now", cost);
    layout_->setLabelStringFromInt("theme_setting.cost.now", cost);
    layout_->setLabelStringFromInt("theme.cost_frame.max", limit);
    layout_->setLabelStringFromInt("theme_setting.cost.max", limit);
}

void PartyScene::changeDisplay() {
    if (!layout_) return;
    reloadCostShow();
    const UserPartyValueEx party = getCurrentParty();
    // The number is appended only when there are at least two parties to tell apart; party 3 then
    // reads as the heading text followed by 3.
    if (!severalParties_ || !pageView_ || pageView_->getParties().size() < 2) {
        layout_->setLabelString("party_no.text", "パーティ");
    } else {
        layout_->setLabelString("party_no.text", "パーティ" + std::to_string(party.party_id()));
    }
    if (themePullDown_) themePullDown_->reloadData(party);
}

void PartyScene::themeDisplay() {
    if (!layout_) return;
    const std::vector<int> skills = getCurrentParty().getThemaSkillList();
    for (int slot = 0; slot < kThemeSlots; ++slot) {
        // A list shorter than the three slots is padded with skill id 0, so every slot's labels
        // are overwritten and none keeps text from the previously shown party.
        const int skillId = slot < static_cast<int>(skills.size()) ? skills[static_cast<size_t>(slot)] : 0;
        const ThemaSkillMasterValueEx* skill = ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(skillId);
        layout_->setLabelString(slotNode("theme.theme", slot, ".name"), skill->name());
        layout_->setLabelString(slotNode("theme_setting.theme", slot, ".button.name"), skill->name());
        layout_->setLabelString(slotNode("theme.theme", slot, ".description"), skill->detail());
        layout_->setLabelString(slotNode("theme_setting.theme", slot, ".description"), skill->detail());
    }
}

// The slot counts from 0 here but from 1 in setThemaSkillID. Only the labels of the setting panel
// are updated; those of the main theme panel catch up when callBackBack leaves theme setting and
// calls themeDisplay.
void PartyScene::setThemeSkill(int slot, const ThemaSkillMasterValueEx& skill) {
    UserPartyValueEx copy = getCurrentParty();
    copy.setThemaSkillID(slot + 1, skill.skill_id());
    setCurrentParty(copy);
    insertChangedPartyId(copy.party_id());
    if (!layout_) return;
    layout_->setLabelString(slotNode("theme_setting.theme", slot, ".button.name"), skill.name());
    layout_->setLabelString(slotNode("theme_setting.theme", slot, ".description"), skill.detail());
}

// Empties each slot whose skill the current members no longer make possible. With skills 4, 7, 9
// and possible ids 4, 9, slot 2 becomes 0 and the others keep their place. The party is marked as
// changed even if nothing was dropped.
void PartyScene::removeThemeSkill() {
    UserPartyValueEx copy = getCurrentParty();
    const std::vector<int> possible = copy.getThemaSkillPossibleIds();
    const std::vector<int> skills = copy.getThemaSkillList();
    for (size_t i = 0; i < skills.size(); ++i) {
        if (std::find(possible.begin(), possible.end(), skills[i]) == possible.end()) {
            copy.setThemaSkillID(static_cast<int>(i) + 1, 0);
        }
    }
    setCurrentParty(copy);
    insertChangedPartyId(copy.party_id());
    themeDisplay();
}

// ---- buttons ----

void PartyScene::callBackDetail() {
    if (detailPopup_) detailPopup_->open(getCurrentParty());
}

void PartyScene::callBackPartyChange(bool next) {
    if (!pageView_) return;
    if (next) {
        pageView_->scrollToNextPage(PageViewEx::kScrollToPageDefaultDuration, false);
    } else {
        pageView_->scrollToPrevPage(PageViewEx::kScrollToPageDefaultDuration, false);
    }
}

void PartyScene::callBackChange() {
    // Accepted only from the normal mode, so member change cannot start on top of theme setting.
    // Paging arrows and the return button are hidden until callBackBack ends the mode.
    if (mode_ != kModeNormal || !pageView_) return;
    mode_ = kModeMemberChange;
    pageView_->setCharaMove(true);
    layout_->setVisibleFromNameList({"back_button"}, true, true);
    layout_->setVisibleFromNameList(
        {"change_button", "page_next_button", "page_back_button", "theme_button", "detail_button", returnButton_}, false,
        true);
}

// Targets are absolute positions and running actions are stopped first, so a panel caught halfway
// through a slide still ends exactly at its new place.
void PartyScene::movePanels(const engine::Vec2& theme, const engine::Vec2& party, const engine::Vec2& themeSetting) {
    for (const auto& [path, to] : {std::pair{"theme", theme}, {"party", party}, {"theme_setting", themeSetting}}) {
        if (engine::Node* panel = layout_->searchChild(path)) {
            panel->stopAllActions();
            panel->runAction(engine::Move::to(kPanelDuration, to));
        }
    }
}

void PartyScene::showLater(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (engine::Node* node = layout_->searchChild(path)) {
            node->stopAllActions();
            // The wait equals the panels' slide time, 0.3 seconds, so the buttons appear as the
            // panels arrive. Stopping earlier actions keeps two delayed shows from piling up on
            // one button.
            node->runAction(engine::Series::create({engine::Wait::create(kPanelDuration), engine::Visibility::show()}));
        }
    }
}

void PartyScene::callBackTheme() {
    if (mode_ != kModeNormal || !layout_) return;
    // Touches on the page view are switched off for as long as themes are edited, so the party
    // cannot be changed by a page turn or a member tap; callBackBack switches them on again.
    if (pageView_) pageView_->setTouchEnabled(false);
    layout_->setVisibleFromNameList(
        {"theme_button", "detail_button", "change_button", "page_back_button", "page_next_button", returnButton_}, false,
        true);
    showLater({"leave_button", "back_button"});
    // The theme panel slides out to the left, the party moves into its place and the setting panel
    // comes in beside it.
    movePanels(kThemeHidden, kPartyLeft, kThemeSettingShown);
    mode_ = kModeThemeSetting;
}

void PartyScene::callbackThemeChange(int slot) {
    if (mode_ != kModeThemeSetting || !layout_ || slot < 0 || slot >= kThemeSlots) return;
    layout_->setVisibleFromNameList({"theme_select", "decision_button"}, true, true);
    layout_->setVisibleFromNameList({"party", "theme_setting"}, false, true);
    // Mode and slot are set before the pull-down check, so the back and decision buttons still
    // work if there is no pull-down.
    mode_ = kModeThemeList;
    editThemeSlot_ = slot;
    if (!themePullDown_) return;
    const UserPartyValueEx party = getCurrentParty();
    // The slot's own skill is preselected and then zeroed in the copy, leaving only what the other
    // slots hold. With skills 4, 7, 9 and slot 1, setSelectTheme gets 7 and setHideID gets 4, 0,
    // 9. The checked at() comes before the unchecked write to the same index.
    std::vector<int> others = party.getThemaSkillList();
    themePullDown_->setSelectTheme(others.at(static_cast<size_t>(slot)));
    others[static_cast<size_t>(slot)] = 0;
    themePullDown_->setHideID(party, others);
    themePullDown_->setSelectIndex(-1);
    themePullDown_->open();
}

void PartyScene::callBackThemeLeave() {
    if (mode_ != kModeThemeSetting && mode_ != kModeThemeList) return;
    // Skills the members no longer allow are dropped before the party is asked for its choice.
    removeThemeSkill();
    const std::vector<int> chosen = getCurrentParty().getThemeLeave();
    // The choice may put a skill into another slot than it holds now, which a skill set in one
    // slot refuses; so every slot is emptied first.
    UserPartyValueEx cleared = getCurrentParty();
    for (int slot = 1; slot <= kThemeSlots; ++slot) cleared.setThemaSkillID(slot, 0);
    setCurrentParty(cleared);
    // The loop ends at the shorter of the choice and the three slots; slots beyond a short choice
    // stay empty from the clearing above.
    for (size_t i = 0; i < chosen.size() && i < static_cast<size_t>(kThemeSlots); ++i) {
        setThemeSkill(static_cast<int>(i), *ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(chosen[i]));
    }
    // Goes back one level only: from the list to theme setting, from theme setting to the normal
    // mode.
    callBackBack();
}

void PartyScene::callBackThemeDecision() {
    if (mode_ != kModeThemeList) return;
    // Stores the pull-down's selected entry in the slot callbackThemeChange noted; without a
    // pull-down a default entry is stored instead.
    setThemeSkill(editThemeSlot_, themePullDown_ ? themePullDown_->selectedEntry() : ThemaSkillMasterValueEx());
    callBackBack();
}

// Undoes exactly one mode, restoring what the handler that entered it had hidden or moved.
void PartyScene::callBackBack() {
    if (!layout_) return;
    switch (mode_) {
        case kModeThemeList:
            layout_->setVisibleFromNameList({"theme_select", "decision_button"}, false, true);
            layout_->setVisibleFromNameList({"party", "theme_setting"}, true, true);
            mode_ = kModeThemeSetting;
            break;
        case kModeThemeSetting: {
            if (pageView_) pageView_->setTouchEnabled(true);
            layout_->setVisibleFromNameList({"leave_button", "back_button"}, false, true);
            std::vector<std::string> shown = {"theme_button", "detail_button", "change_button", returnButton_};
            if (severalParties_) {
                shown.push_back("page_back_button");
                shown.push_back("page_next_button");
            }
            showLater(shown);
            // The setting panel's target x is the full visible width, which puts it just past the
            // right edge.
            movePanels(kThemeShown, kPartyRight, engine::Vec2(getVisibleSize().width, 0));
            mode_ = kModeNormal;
            // Brings the main theme panel up to date with skills set while the setting panel was
            // in front.
            themeDisplay();
            break;
        }
        case kModeMemberChange:
            // setCharaMove refuses while a member is being dragged; the mode and buttons then stay
            // as they are and the player has to press back again.
            if (!pageView_ || !pageView_->setCharaMove(false)) return;
            mode_ = kModeNormal;
            layout_->setVisibleFromNameList({"change_button", "theme_button", "detail_button", returnButton_}, true, true);
            layout_->setVisibleFromNameList({"back_button"}, false, true);
            if (severalParties_) layout_->setVisibleFromNameList({"page_next_button", "page_back_button"}, true, true);
            break;
        case kModeNormal: break;
    }
}

// The page number is ignored, since the display methods ask the page view for its current party
// themselves.
void PartyScene::callbackPageView(int) {
    changeDisplay();
    themeDisplay();
}

void PartyScene::callBackReturn() {
    const int limit = partyCostLimit();
    if (pageView_) {
        // Checks all parties of this kind, not just the changed ones. One that costs more than the
        // limit opens the popup and keeps the player here; a cost equal to the limit passes.
        for (const UserPartyValueEx& party : pageView_->getParties()) {
            if (party.getPartyCost() > limit) {
                if (costOverPopup_) costOverPopup_->open();
                return;
            }
        }
    }
    if (returnKind_ == kReturnKindQuestLeave) {
        replaceScene(kQuestLeaveScreen, {}, kTransitionAnimationLoading);
    } else {
        replaceScene(kHomeScreen, {{"view", engine::Value(kHomeViewCharacter)}}, kTransitionAnimationCurtain);
    }
}

// ---- saving ----

void PartyScene::cleanup() {
    // Saving comes before the base class cleanup, while the page view still holds the working
    // copies.
    save();
    SceneBase::cleanup();
}

void PartyScene::save() {
    if (saved_ || !pageView_) return;
    // Set before any of the early returns below, so a second cleanup neither saves nor sends
    // requests again.
    saved_ = true;
    std::vector<UserPartyValueEx> kept;
    for (const UserPartyValueEx& party : pageView_->getParties()) {
        if (changedPartyIds_.count(party.party_id())) kept.push_back(party);
    }
    const int limit = partyCostLimit();
    for (const UserPartyValueEx& party : kept) {
        // A single changed party over the limit abandons everything, including the other changed
        // parties and the chosen party id further down.
        if (party.getPartyCost() > limit) return;
    }
    UserParty* table = UserParty::getOrCreate();
    if (!kept.empty()) {
        // All changed parties are written to the table before the first request is made, so no
        // request runs against a half-updated table.
        for (const UserPartyValueEx& party : kept) table->setPartyData(party);
        for (int partyId : changedPartyIds_) table->partyConfRequest(partyId);
    }
    if (partyKind_ != UserParty::kUsePartyKindNormal) return;
    const int shown = pageView_->getCurrentParty().party_id();
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // The chosen party is sent only if it differs from the recorded one or there is no record. An
    // id of 0 is skipped.
    if (shown != 0 && (!record || record->getPartyId() != shown)) UserData::getOrCreate()->setPartyIdRequest(shown);
}
