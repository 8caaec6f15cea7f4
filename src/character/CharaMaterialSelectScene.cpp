/*
 * Lets the player choose the characters to feed to a base character and shows what the choice
 * costs and yields. init() stores the request, and sceneLoadStateLayout() later builds the layout,
 * list and sort popup from it. Each tap in the list comes back through callBackIconTouch(), which
 * reads the list's updated selection and adjusts the running totals. The list owns the selection;
 * this scene keeps just the sums. The result goes to decideCallback_ before the scene is popped,
 * while returning pops without calling it.
 */
#include "character/CharaMaterialSelectScene.h"

#include <algorithm>

#include "character/CharaSellListScene.h"
#include "character/CharaSortPopup.h"
#include "data/ini/CharacterRingConfigIni.h"
#include "data/ini/SynthesisExpRarityIni.h"
#include "data/ini/SynthesisExpenseConfigIni.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "ui/CSLoaderEx.h"
#include "ui/NumberSprite.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

// Takes what it needs from the base row now. The initial selection is just stored, since the list
// that applies it is created in the load state.
bool CharaMaterialSelectScene::init(int limit, int baseUId, const std::vector<int>& selected, DecideCallback callback) {
    if (!SceneBase::init()) return false;
    limit_ = limit;
    decideCallback_ = std::move(callback);
    initialSelection_ = selected;
    const UserCharacterValueEx& base = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(baseUId);
    baseUId_ = base.u_id();
    baseCharacterId_ = base.character_id();
    baseLevel_ = static_cast<float>(base.lv());
    baseRarity_ = static_cast<float>(CharacterMaster::getOrCreate()->getValueFromPrimaryKey(baseCharacterId_)->rarity());
    setSceneLoadState(&CharaMaterialSelectScene::sceneLoadStateLayout);
    return true;
}

// The list must be in ascending order for the binary search, and inserting at the found place
// keeps it so. With 3 and 8 unsellable, base 5 gives 3, 5, 8, while base 8 changes nothing.
std::vector<int> CharaMaterialSelectScene::hiddenUIds(int baseUId) {
    // What may not be sold may not be fed either; the base joins them.
    std::vector<int> uIds = CharaSellListScene::unsellableUIds();
    auto at = std::lower_bound(uIds.begin(), uIds.end(), baseUId);
    if (at == uIds.end() || *at != baseUId) uIds.insert(at, baseUId);
    return uIds;
}

bool CharaMaterialSelectScene::sceneLoadStateLayout() {
    // Cleared first so that the layout is built once, even when loading it fails below.
    setSceneLoadState(nullptr);
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingCharacter),
        {
            {"decision_button", [this](engine::Node* n) { callBackDecision(n); }},
            {"sort_button", [this](engine::Node* n) { callBackSort(n); }},
            {"return_button", [this](engine::Node* n) { callBackReturn(n); }},
        },
        [this] { callBackReturn(nullptr); });
    if (!layout_) return true;
    // With a limit of 1 the tap itself decides, so there is nothing to confirm.
    if (limit_ == 1) layout_->setVisibleFromNameList({"decision_button"}, false, true);
    showTotals();

    list_ = CharaList::create(true, limit_, false);
    if (list_) {
        // Set before setSelectUID() below, because the preselected characters reach the totals
        // through this same callback.
        list_->_tapCallback = [this](int uId) { callBackIconTouch(uId); };
        list_->setLimitCharaId(baseCharacterId_);
        layout_->addChildCenter("list_frame.node", list_);
        if (engine::Node* holder = list_->parent()) {
            if (ScrollBar* bar = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0)) holder->addChild(bar);
        }
        // The first drawing of the list. It comes after the list has its parent, which the icons
        // need for their touch area, and before the preselection, whose taps redraw the grid.
        list_->setHideUID(hiddenUIds(baseUId_));
        list_->setSelectUID(initialSelection_);
    }
    layout_->setLabelString("sort_item_frame.text",
                            CharaList::getSortLabel(list_ ? list_->getSortKey() : CharaList::kSortCharacterId));
    layout_->setLabelStringFromInt("info_frame.now", static_cast<int>(UserCharacter::getOrCreate()->getValue().size()));
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    layout_->setLabelStringFromInt("info_frame.max", record ? record->getCharacterMax() : 0);

    sortPopup_ = CharaSortPopup::create(
        [this](const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) { callbackSort(excluded, key, themeId); },
        true);
    if (sortPopup_) addChild(sortPopup_, 100);
    return true;
}

void CharaMaterialSelectScene::onEnter() {
    SceneBase::onEnter();
    // Back from a pushed screen (the detail of a held icon): the rows may have changed.
    const bool again = entered_;
    entered_ = true;
    // The first entry does not reload; the load state fills the list.
    if (!again || !list_ || !layout_) return;
    const engine::Vec2 offset = list_->contentOffset();
    const size_t before = list_->characterCount();
    list_->reloadData(true);
    // The old position is restored only when the number of characters is unchanged and not zero.
    // Otherwise the grid stays at its first row, since the old offset may no longer fit the
    // content.
    if (before > 0 && list_->characterCount() == before) list_->setContentOffset(offset);
    layout_->setLabelStringFromInt("info_frame.now", static_cast<int>(list_->characterCount()));
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    layout_->setLabelStringFromInt("info_frame.max", record ? record->getCharacterMax() : 0);
}

// Runs after the list has toggled the character, so being in the selection now means it was just
// added.
void CharaMaterialSelectScene::callBackIconTouch(int uId) {
    if (limit_ == 1) {
        if (decideCallback_) decideCallback_({uId});
        popSwitchScene(kTransitionAnimationLoading);
        return;
    }
    if (!list_) return;
    const UserCharacterValueEx& row = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    const CharacterMasterValueEx& master = *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(row.character_id());
    const int limitBreaks = row.limit_num();
    // A character flagged as giving no rings counts as 0 whatever its rarity.
    const int rings = master.none_ring_flg() ? 0 : CharacterRingConfigIni::getOrCreate()->getSynthesisRing(master.rarity());
    const SynthesisExpRarityIni* rarityIni = SynthesisExpRarityIni::getOrCreate();
    const int exp = rarityIni->getSynthesisExp(baseCharacterId_, row.character_id(), row.lv());
    const int skillExp = rarityIni->getSynthesisSkillExp(baseCharacterId_, master.character_id());

    const std::vector<int>& ticked = list_->getSelectUID();
    const int n = static_cast<int>(ticked.size());
    if (std::find(ticked.begin(), ticked.end(), uId) != ticked.end()) {
        limitBreaks_ += static_cast<float>(limitBreaks);
        rings_ += rings;
        exp_ += exp;
        skillExp_ += skillExp;
    } else if (n < limit_) {
        limitBreaks_ -= static_cast<float>(limitBreaks);
        rings_ -= rings;
        exp_ -= exp;
        skillExp_ -= skillExp;
    }
    // Worked out anew from the count and the summed limit breaks rather than adjusted by a step,
    // so it has to follow the update of limitBreaks_.
    cost_ = SynthesisExpenseConfigIni::getOrCreate()->getExpense(static_cast<int>(baseLevel_), static_cast<int>(baseRarity_),
                                                                  n, static_cast<int>(limitBreaks_));
    showTotals();
}

void CharaMaterialSelectScene::showTotals() {
    if (!layout_) return;
    // The first entry spells out the pair type because the bare braces after it cannot supply one
    // for the list.
    for (const auto& [path, total] : {std::pair<const char*, int>{"cost", cost_}, {"exp", exp_},
                                      {"skill_exp", skillExp_}, {"ring", rings_}}) {
        NumberSprite::replaceChild(layout_->searchChild(path), "num", total);
    }
}

void CharaMaterialSelectScene::callBackDecision(engine::Node*) {
    // Hands over the ids in the order they were ticked; the list may be empty.
    if (decideCallback_ && list_) decideCallback_(list_->getSelectUID());
    popSwitchScene(kTransitionAnimationLoading);
}

void CharaMaterialSelectScene::callBackReturn(engine::Node*) { popSwitchScene(kTransitionAnimationLoading); }

void CharaMaterialSelectScene::callBackSort(engine::Node*) {
    if (sortPopup_) sortPopup_->open();
}

void CharaMaterialSelectScene::callbackSort(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) {
    if (layout_) layout_->setLabelString("sort_item_frame.text", CharaList::getSortLabel(key));
    // Filtering does not touch the selection: a ticked character whose element is now excluded
    // stays selected and counted, though its icon is not shown.
    if (list_) list_->setSortKey(excluded, key, themeId);
}
