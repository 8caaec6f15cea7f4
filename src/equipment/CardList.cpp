/*
 * Lists the player's cards, one row per stack, with a filter by kind and a mark on chosen cards.
 * rows_ holds what was copied from UserCard, and shownRows_ is the filtered and sorted selection
 * that cells and touches index into. reloadData(true) rebuilds both, setSortKey just the second. A
 * tap passes on the card id, not the row index.
 */
#include "equipment/CardList.h"

#include <algorithm>

#include "data/master/CardMaster.h"
#include "data/user/UserCard.h"
#include "equipment/CardDetailScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/UISound.h"

CardList* CardList::create(const std::vector<int>& markedCardIds) { return engine::createObject<CardList>(markedCardIds); }

bool CardList::init(const std::vector<int>& markedCardIds) {
    if (!CSTableView::init(kCellFile, kListSize, true)) return false;
    // Set before the reload, since csbDataConvert reads it to decide which cells get the mark.
    markedCardIds_ = markedCardIds;
    reloadData(true);
    setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
        if (cell && cell->idx() >= 0) callbackCellTouch(static_cast<size_t>(cell->idx()));
    });
    return true;
}

std::string CardList::getLabelName(int kind) {
    switch (kind) {
        case 1: return "攻撃系";
        case 2: return "補助系";
        case 3: return "妨害系";
        case 4: return "複合系";
        default: return "";
    }
}

void CardList::reloadData(bool refetch) {
    if (refetch) {
        rows_.clear();
        for (const auto& [cardId, stacks] : UserCard::getInstance()->getStacks()) {
            for (const auto& [stack, row] : stacks) rows_.push_back(row);
        }
        sortList();
    }
    CSTableView::reloadData();
    // The table keeps its offset over a reload; the list starts from its first row (callers that
    // keep a position put it back after).
    setContentOffset({0, minContainerOffset().y});
}

void CardList::sortList() {
    shownRows_.clear();
    const CardMaster* master = CardMaster::getOrCreate();
    for (const UserCardValueEx& row : rows_) {
        // A filter of 0 lets every kind through; a filter of 2 keeps the cards of kind 2.
        if (kindFilter_ == 0 || master->getValueFromPrimaryKey(row.getCardId())->kind() == kindFilter_) {
            shownRows_.push_back(row);
        }
    }
    // Card ids ascend, and within a card the larger stack comes first: (5, 3), (2, 1), (5, 9) as
    // id and count become (2, 1), (5, 9), (5, 3). Rows equal in both keep their order.
    std::stable_sort(shownRows_.begin(), shownRows_.end(), [](const UserCardValueEx& a, const UserCardValueEx& b) {
        if (a.getCardId() != b.getCardId()) return a.getCardId() < b.getCardId();
        return a.getNum() > b.getNum();
    });
}

void CardList::setSortKey(int kind) {
    kindFilter_ = kind;
    // Called here because reloadData(false) skips it. The filter works on the rows_ already held,
    // so a change in UserCard shows only after a reload with refetch.
    sortList();
    reloadData(false);
}

void CardList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= shownRows_.size()) return;
    const UserCardValueEx& row = shownRows_[index];
    const CardMasterValueEx& card = *CardMaster::getOrCreate()->getValueFromPrimaryKey(row.getCardId());
    // Hidden first, so a layout that showed the mark for another row does not keep it; a marked
    // card turns it on again below.
    layout->setVisibleFromNameList({"SettingFrame"}, false, false);
    layout->setLabelString("CardFrame.NameText", card.name());
    layout->setLabelString("CardFrame.StatusFrame.Text", card.status_short_comment());
    layout->setLabelStringFromInt("CardFrame.NumFrame.NumText", row.getNum());
    if (card.kind() >= 1 && card.kind() <= 4) layout->setLabelString("CardFrame.KindFrame.KindText", getLabelName(card.kind()));
    layout->replaceSprite("CardFrame.CardBack.Illust", CardDetailScene::cardImagePath(card.image_no()));
    if (std::find(markedCardIds_.begin(), markedCardIds_.end(), row.getCardId()) != markedCardIds_.end()) {
        layout->setVisibleFromNameList({"SettingFrame"}, true, false);
    }
}

void CardList::callbackCellTouch(size_t index) {
    if (index >= shownRows_.size()) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    if (_tapCallback) _tapCallback(shownRows_[index].getCardId());
}
