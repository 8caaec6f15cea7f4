/*
 * Fills a six-wide icon grid from the equipment table and turns touches on its icons into u_id
 * callbacks. A reload with refetch copies the rows, drops the hidden ones, then filters and sorts
 * the rest; a reload without it only redraws the existing copy. Cells are filled in
 * csbDataConvert, which builds icons from the rows, the selection and the current sort key. The
 * selection is kept apart from the rows, so reloading does not clear it.
 */
#include "equipment/EquipList.h"

#include <algorithm>

#include "data/master/EquipmentMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserEquipment.h"
#include "engine/MainThread.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "ui/EquipIcon.h"
#include "ui/UISound.h"

namespace {

const EquipmentMasterValueEx& masterOf(int equipmentId) {
    return *EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId);
}

// The value a key compares, and whether the higher value comes first.
struct KeyValue {
    long value;
    bool higherFirst;
};

// Ties each sort key to a row value and a direction in one place, so the equality test and the
// ordering below cannot disagree. Rarity and kind come from the master row, everything else from
// the player's own piece. Kind and equipment_id run upward; the other keys put the larger value
// first.
KeyValue keyValue(const UserEquipmentValueEx& row, EquipList::SortKey key) {
    switch (key) {
        case EquipList::kSortRarity: return {masterOf(row.equipment_id()).rarity(), true};
        case EquipList::kSortKind: return {masterOf(row.equipment_id()).kind(), false};
        case EquipList::kSortRefining: return {row.lv(), true};
        case EquipList::kSortHp: return {row.hp(), true};
        case EquipList::kSortAttack: return {row.total_attack(), true};
        case EquipList::kSortDefense: return {row.defense(), true};
        case EquipList::kSortSpeed: return {row.speed(), true};
        case EquipList::kSortCritical: return {row.critical(), true};
        case EquipList::kSortDate: return {row.insert_date(), true};
        default: return {row.equipment_id(), false};
    }
}

// Places count from one: index 0 gives IconNode01 and index 5 gives IconNode06. The fixed zero
// suits single-digit numbers only.
std::string placeName(int i) { return "IconNode0" + std::to_string(i + 1); }

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

EquipList* EquipList::create(bool sellLayout, Filter filter, int typeRestriction) {
    return engine::createObject<EquipList>(sellLayout, filter, typeRestriction);
}

EquipList::~EquipList() = default;

bool EquipList::init(bool sellLayout, Filter filter, int typeRestriction) {
    // Both layouts use the same cell file and width; the sell layout is 187 high instead of 230.
    if (!CSTableView::init(kCellFile, sellLayout ? kSellListSize : kListSize, true)) return false;
    filter_ = filter;
    typeRestriction_ = typeRestriction;
    // Has to follow the two assignments, because the fetch applies filter_.
    reloadData(true);
    return true;
}

std::string EquipList::getLabelName(SortKey key) {
    // Indexed by the SortKey value, so the entries must stay in the order of the enum. The range
    // check below keeps other values from reading outside the table.
    static const char* const kLabels[] = {"レア", "種類", "精錬値", "体力", "攻撃力", "防御力", "行動力", "会心力", "入手順", ""};
    return key >= kSortRarity && key <= kSortEquipmentId ? kLabels[key] : "";
}

// ---- rows ----

void EquipList::reloadData(bool refetch) {
    if (refetch) {
        rows_.clear();
        UserEquipment* table = UserEquipment::getOrCreate();
        table->getValueToVector(rows_);
        // Must be refreshed before sortList runs, since sortDesc puts the u_ids held here ahead of
        // the rest.
        equippedUIds_ = table->getAllEquipUid();
        std::erase_if(rows_, [this](const UserEquipmentValueEx& row) { return contains(hidden_, row.u_id()); });
        sortList();
    }
    // Redrawing creates new icons, so the lookup behind iconOf is emptied first and refilled as
    // cells are drawn.
    icons_.forgetAll();
    CSTableView::reloadData();
    // The table keeps its offset over a reload; the list starts from its first row (callers that
    // keep a position put it back after).
    setContentOffset({0, minContainerOffset().y});
}

void EquipList::confFilter() {
    switch (filter_) {
        case kFilterRefining:
            // A piece at refining value 9 stays in the list, one at 10 is dropped.
            std::erase_if(rows_, [](const UserEquipmentValueEx& row) { return row.lv() > kRefiningMax; });
            break;
        case kFilterSlotEnchant:
            std::erase_if(rows_, [](const UserEquipmentValueEx& row) {
                return masterOf(row.equipment_id()).slot_enchant_id() == 0;
            });
            break;
        default: break;
    }
}

void EquipList::sortList() {
    // Filtering erases from the copied rows, so a dropped piece can come back only through a
    // refetch.
    confFilter();
    std::sort(rows_.begin(), rows_.end(),
              [this](const UserEquipmentValueEx& a, const UserEquipmentValueEx& b) { return sortDesc(a, b); });
}

bool EquipList::dataEqual(const UserEquipmentValueEx& a, const UserEquipmentValueEx& b, SortKey key) {
    return keyValue(a, key).value == keyValue(b, key).value;
}

// Strict comparison: equal values give false both ways round, as std::sort requires of its
// ordering.
bool EquipList::dataComparison(const UserEquipmentValueEx& a, const UserEquipmentValueEx& b, SortKey key) {
    const KeyValue va = keyValue(a, key);
    const KeyValue vb = keyValue(b, key);
    return va.higherFirst ? va.value > vb.value : va.value < vb.value;
}

// Worn pieces lead whatever the key. Under kSortHp a worn piece with 50 comes before an unworn one
// with 900, and among unworn pieces 900 comes before 700. Ties under rarity are settled by kind
// first; remaining ties go to the lower equipment_id.
bool EquipList::sortDesc(const UserEquipmentValueEx& a, const UserEquipmentValueEx& b) const {
    const bool wornA = contains(equippedUIds_, a.u_id());
    const bool wornB = contains(equippedUIds_, b.u_id());
    if (wornA != wornB) return wornA;
    if (!dataEqual(a, b, sortKey_)) return dataComparison(a, b, sortKey_);
    if (sortKey_ == kSortRarity && !dataEqual(a, b, kSortKind)) return dataComparison(a, b, kSortKind);
    return a.equipment_id() < b.equipment_id();
}

void EquipList::setSortKey(SortKey key) {
    sortKey_ = key;
    reloadData(true);
}

void EquipList::setHideID(const std::vector<int>& uIds) {
    // Replaces the former hidden set instead of adding to it, so an empty vector unhides
    // everything.
    hidden_ = uIds;
    reloadData(true);
}

bool EquipList::selectIcon(int uId) {
    bool added = false;
    // Looked up before the limit is tested, so a chosen piece can still be taken off when ten are
    // selected.
    auto it = std::find(selection_.begin(), selection_.end(), uId);
    if (it != selection_.end()) {
        // Later pieces move up one: with 7, 12 and 30 chosen, removing 12 changes the number on 30
        // from 3 to 2. That is why the whole grid is redrawn and not just the touched icon.
        selection_.erase(it);
    } else if (static_cast<int>(selection_.size()) >= kSelectMax) {
        return false;
    } else {
        selection_.push_back(uId);
        added = true;
    }
    // reloadData jumps to the first row, so the position is saved here and put back afterwards.
    const engine::Vec2 offset = contentOffset();
    reloadData(false);
    setContentOffset(offset);
    return added;
}

bool EquipList::isRestricted(int equipmentId) const {
    // Zero on either side means no restriction. With a typeRestriction_ of 2, pieces of character
    // kind 0 or 2 can be chosen and those of kind 3 cannot.
    const int kind = masterOf(equipmentId).character_kind();
    return kind != 0 && typeRestriction_ != 0 && kind != typeRestriction_;
}

// ---- cells ----

size_t EquipList::numberOfCellsInTableView(engine::ui::TableView*) {
    // Rounds up so that a partly filled last row gets a cell: 13 pieces give 18 / 6 = 3 cells, and
    // an empty list gives 5 / 6 = 0.
    return (rows_.size() + kEquipIconNum - 1) / kEquipIconNum;
}

void EquipList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    // The layout may have been filled before, so its old icons leave the lookup and all six places
    // are hidden; only places that receive an icon are shown again at the end.
    icons_.forget(layout);
    std::vector<std::string> names;
    for (int i = 0; i < kEquipIconNum; ++i) names.push_back(placeName(i));
    layout->setVisibleFromNameList(names, false, false);

    std::vector<std::string> shown;
    for (int i = 0; i < kEquipIconNum; ++i) {
        // Cell 2, place 3 shows row 2 * 6 + 3 = 15. Past the last row the loop stops and the
        // remaining places stay hidden.
        const size_t n = index * kEquipIconNum + static_cast<size_t>(i);
        if (n >= rows_.size()) break;
        const UserEquipmentValueEx& row = rows_[n];
        engine::Node* place = layout->searchChild(names[static_cast<size_t>(i)]);
        if (!place) continue;
        auto selected = std::find(selection_.begin(), selection_.end(), row.u_id());
        // Zero stands for an unselected piece; otherwise this is its position in the order of
        // selection, counted from one.
        const int number = selected == selection_.end() ? 0 : static_cast<int>(selected - selection_.begin()) + 1;
        place->removeAllChildren();
        EquipIcon* icon = EquipIcon::create(row.equipment_id(), row.lock_flg(), number);
        if (!icon) continue;
        // The touch handlers know the piece only by this tag.
        icon->setTag(row.u_id());
        icon->setAnchor({0.5f, 0.5f});
        layout->addChildCenter(names[static_cast<size_t>(i)], icon);
        shown.push_back(names[static_cast<size_t>(i)]);
        icons_.add(layout, icon);
        iconLabel(icon, row);
        if (parent()) {
            // Icons scrolled out of the view must not take touches meant for what lies around it.
            const engine::Size& view = viewSize();
            // Lower-left corner of the view in the parent's space, converted to world space. At
            // position 0,0 with anchor 0.5 and size 423.5 by 230 it starts from -211.75, -115.
            // Without a parent no area can be worked out, so the list needs a reload after it is
            // attached.
            const engine::Vec2 corner = parent()->toWorldSpace(
                {position().x - view.width * anchor().x, position().y - view.height * anchor().y});
            icon->setTouchArea({corner.x, corner.y, view.width, view.height});
        }
        // A restricted icon is drawn grey and gets neither handler, so it reports no taps and no
        // holds.
        if (isRestricted(row.equipment_id())) {
            icon->setColor(EngineUtils::kGrayScale);
            continue;
        }
        icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackIconTouch(sender); });
        icon->setKeepTouchCallbackFunc([this](engine::Node* sender) { callbackIconTouchLong(sender); }, kLongPressSeconds);
    }
    layout->setVisibleFromNameList(shown, true, false);
}

void EquipList::iconLabel(EquipIcon* icon, const UserEquipmentValueEx& row) {
    // Being worn takes precedence: a worn piece shows its wearer and not the new mark, even if its
    // new flag is set.
    const int wearer = UserCharacter::getOrCreate()->findCharaIdFromEquipId(row.u_id());
    if (wearer != 0) {
        icon->showChara(wearer);
        icon->showEquip();
    } else if (row.new_flag()) {
        icon->showNew();
    }
    // The figure follows the sort key. Keys without a figure of their own here, such as rarity or
    // date, fall back to total attack.
    switch (sortKey_) {
        case kSortRefining: icon->showStatus(EquipIcon::kStatusLevel, row.lv()); break;
        case kSortHp: icon->showStatus(EquipIcon::kStatusHp, row.hp()); break;
        case kSortDefense: icon->showStatus(EquipIcon::kStatusDefense, row.defense()); break;
        case kSortSpeed: icon->showStatus(EquipIcon::kStatusSpeed, row.speed()); break;
        case kSortCritical: icon->showStatus(EquipIcon::kStatusCritical, row.critical()); break;
        default: icon->showStatus(EquipIcon::kStatusAttack, row.total_attack()); break;
    }
    const EquipmentMasterValueEx& master = masterOf(row.equipment_id());
    if (master.equipment_root_id() != row.equipment_id()) icon->showSlot();
    if (isRestricted(row.equipment_id())) icon->showKind(master.character_kind());
}

EquipIcon* EquipList::iconOf(int uId) const { return icons_.find(uId); }

// ---- touches ----

void EquipList::callbackIconTouch(engine::Node* sender) {
    if (!sender) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    const int uId = sender->tag();
    // A tap may redraw the grid; the touched icon must not be pulled out from under its own
    // touch handler, so the tap is handled once the touch is done.
    engine::Handle<EquipList> self(this);
    engine::postToMainThread([self, uId] { self->tap(uId); });
}

void EquipList::tap(int uId) {
    // The tap arrives later through the main thread, so the piece is read from the table by u_id
    // and not from rows_, which may have been rebuilt meanwhile.
    const UserEquipmentValueEx* row = UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId);
    if (isRestricted(row->equipment_id())) return;
    if (_tapCallback) _tapCallback(uId);
}

void EquipList::callbackIconTouchLong(engine::Node* sender) {
    if (!sender) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    if (_longTapCallback) _longTapCallback(sender->tag());
}
