/*
 * Builds the sale screen in one load step and keeps the gold and ring totals in step with the
 * list's selection. A tap reaches callbackIconTouch after the list has toggled it, and the totals
 * move by that character's price. The sell button hands the totals and u_ids to the check popup,
 * which answers through callBackClose after a sale or callBackGivenUp otherwise. The totals are
 * not recomputed from the selection, so code that clears one must clear the other.
 */
#include "character/CharaSellListScene.h"

#include <algorithm>

#include "character/CharaSellCheckPopup.h"
#include "character/CharaSortPopup.h"
#include "data/ini/CharacterRingConfigIni.h"
#include "data/ini/CharacterSellConfigIni.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserParty.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "ui/CSLoaderEx.h"
#include "ui/NumberSprite.h"
#include "ui/ScrollBar.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

bool CharaSellListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&CharaSellListScene::sceneLoadStateLayout);
    return true;
}

std::vector<int> CharaSellListScene::unsellableUIds() {
    std::vector<int> uIds = UserParty::getOrCreate()->getAllUID();
    for (int uId : UserCharacter::getOrCreate()->getLockAllUID()) uIds.push_back(uId);
    for (int uId : UserInvasion::getOrCreate()->getCharaList()) uIds.push_back(uId);
    // std::unique only drops neighbours, so equal ids must be brought together first: {7, 3, 7}
    // sorts to {3, 7, 7} and ends as {3, 7}.
    std::sort(uIds.begin(), uIds.end());
    uIds.erase(std::unique(uIds.begin(), uIds.end()), uIds.end());
    return uIds;
}

// Gold depends on the character, its rarity, level and limit count; rings depend on rarity alone,
// and none_ring_flg makes them 0.
std::pair<int, int> CharaSellListScene::priceOf(int uId) {
    const UserCharacterValueEx* row = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    const CharacterMasterValueEx* master = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(row->character_id());
    const int gold = CharacterSellConfigIni::getOrCreate()->getSellValue(row->character_id(), master->rarity(), row->lv(),
                                                                         row->limit_num());
    const int rings = master->none_ring_flg() ? 0 : CharacterRingConfigIni::getOrCreate()->getSellRing(master->rarity());
    return {gold, rings};
}

bool CharaSellListScene::sceneLoadStateLayout() {
    // Cleared first, so the early return below leaves no load step set either.
    setSceneLoadState(nullptr);
    layout_ = loadLayout(
        kFile, HeaderEx::create(Header::kHeadingCharacter),
        {
            {"sell_button", [this](engine::Node*) { callBackSell(); }},
            {"sort_button", [this](engine::Node*) { callBackSort(); }},
            {"return_button", [this](engine::Node*) { callBackReturn(); }},
        },
        [this] { callBackReturn(); });
    if (!layout_) return true;

    list_ = CharaList::create(true, kSelectMax, false);
    if (list_) {
        list_->_tapCallback = [this](int uId) { callbackIconTouch(uId); };
        layout_->addChildCenter("list_frame.node", list_);
        if (engine::Node* holder = list_->parent()) {
            if (ScrollBar* bar = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 0)) holder->addChild(bar);
        }
        list_->setHideUID(unsellableUIds());
    }
    showTotals();
    layout_->setLabelString("sort_item_frame.text", CharaList::getSortLabel(list_ ? list_->getSortKey() : CharaList::kSortCharacterId));
    showCount();

    // Created after the layout and the list: a popup with a saved choice calls callbackSort while
    // it is being created, and that needs both of them to take the choice over. The label set
    // above is then replaced.
    sortPopup_ = CharaSortPopup::create(
        [this](const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) { callbackSort(excluded, key, themeId); },
        true);
    if (sortPopup_) addChild(sortPopup_, 100);
    checkPopup_ = CharaSellCheckPopup::create();
    if (checkPopup_) {
        checkPopup_->_givenUpCallback = [this] { callBackGivenUp(); };
        addChild(checkPopup_, 100);
    }
    return true;
}

// Refreshes the grid when the screen is entered with the list already built. The offset is taken
// before the reload and put back after it, so the player stays at the same place.
void CharaSellListScene::onEnter() {
    SceneBase::onEnter();
    if (!list_) return;
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    list_->setContentOffset(offset);
}

void CharaSellListScene::showTotals() {
    for (const auto& [path, total] : {std::pair<std::string, int>{"sell", goldTotal_}, {"ring", ringTotal_}}) {
        NumberSprite::replaceChild(layout_->searchChild(path), "num", total);
    }
}

void CharaSellListScene::showCount() {
    layout_->setLabelStringFromInt("info_frame.now", static_cast<int>(UserCharacter::getOrCreate()->getValue().size()));
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    layout_->setLabelStringFromInt("info_frame.max", record ? record->getCharacterMax() : 0);
}

void CharaSellListScene::callbackIconTouch(int uId) {
    if (!list_) return;
    const auto [gold, rings] = priceOf(uId);
    const std::vector<int>& selected = list_->getSelectUID();
    // Found means just ticked, so the price is added. Not found is either an untick or a tap
    // refused because the list is full. An untick leaves at most 9 of 10, so the price comes off;
    // a refused eleventh tap leaves 10 selected and the totals unchanged.
    if (std::find(selected.begin(), selected.end(), uId) != selected.end()) {
        goldTotal_ += gold;
        ringTotal_ += rings;
    } else if (static_cast<int>(selected.size()) < list_->getSelectMax()) {
        goldTotal_ -= gold;
        ringTotal_ -= rings;
    }
    showTotals();
}

void CharaSellListScene::callbackSort(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) {
    if (layout_) layout_->setLabelString("sort_item_frame.text", CharaList::getSortLabel(key));
    if (list_) list_->setSortKey(excluded, key, themeId);
}

void CharaSellListScene::callBackSell() {
    if (!list_ || !checkPopup_ || list_->getSelectUID().empty()) return;
    checkPopup_->open(goldTotal_, ringTotal_, list_->getSelectUID(), [this] { callBackClose(); });
}

void CharaSellListScene::callBackSort() {
    if (sortPopup_) sortPopup_->open();
}

void CharaSellListScene::callBackReturn() { popSwitchScene(kTransitionAnimationLoading); }

// Runs before the check popup closes. The sold characters have left the table, so the selection is
// emptied before the grid is reloaded, and the totals go back to 0 with it.
void CharaSellListScene::callBackClose() {
    goldTotal_ = 0;
    ringTotal_ = 0;
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    if (list_) {
        list_->clearSelect();
        list_->reloadData(true);
    }
    showTotals();
    showCount();
}

void CharaSellListScene::callBackGivenUp() {
    if (!list_) return;
    const engine::Vec2 offset = list_->contentOffset();
    list_->reloadData(true);
    list_->setContentOffset(offset);
    showCount();
}
