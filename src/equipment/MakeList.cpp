/*
 * Builds the rows of a recipe table, sorts them and routes touches on them. init filters the
 * equipment master into rows_ and records in canMake_ which recipes can be made; the table then
 * asks csbDataConvert to draw a row by its index in rows_. setSortKey reorders rows_ in place and
 * reloads, so an index is good only until the next sort, and the touch handlers turn it into an
 * equipment id before calling out. The makeable flags are taken once in init and do not follow
 * later changes to the player's inputs.
 */
#include "equipment/MakeList.h"

#include <algorithm>

#include "data/ini/EquipmentKindUtils.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserEquipmentBook.h"
#include "data/user/UserMaterialBook.h"
#include "engine/ui/TableCell.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"
#include "ui/EquipIcon.h"
#include "ui/SystemUtils.h"

// Splits the list at ":" and returns the second part. "10:25" is cut into "10" and "25" and gives
// "25"; "10" and the empty string have a single part and give "".
std::string MakeList::secondEntry(const std::string& list) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= list.size()) {
        // A search that finds no ":" returns npos, and min brings it down to the end of the
        // string, so the last part is cut there. start then becomes size + 1, which ends the loop.
        const size_t end = std::min(list.find(':', start), list.size());
        parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts.size() > 1 ? parts[1] : "";
}

bool MakeList::init() {
    if (!CSTableView::init(kCellFile, kListSize, true)) return false;
    std::vector<EquipmentMasterValueEx> all;
    EquipmentMaster::getOrCreate()->getValueToVector(all);
    // Ascending id is the order of the initial sort key, so the list is in order before setSortKey
    // is first called.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.equipment_id() < b.equipment_id(); });
    for (const EquipmentMasterValueEx& row : all) {
        if (!isListed(row)) continue;
        rows_.push_back(row);
        // The flag is keyed by equipment id and not by row index, so it stays right when rows_ is
        // reordered.
        canMake_[row.equipment_id()] = row.isCreate();
    }
    setTouchCallbackFuncForTableCell(TouchBase::ShortTouch, [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
        // The index is checked for being negative before the cast, because -1 as a size_t would
        // become a huge row number.
        if (cell && cell->idx() >= 0) callbackCellTouchShort(static_cast<size_t>(cell->idx()));
    });
    setKeepTouchCallbackFuncForTableCell(
        [this](TableViewEx*, engine::ui::TableCell* cell, engine::Touch*) {
            if (cell && cell->idx() >= 0) callbackCellTouchLong(static_cast<size_t>(cell->idx()));
        },
        kLongPressSeconds);
    reloadData(false);
    return true;
}

// Turns a row away at the first condition it misses. Zero cost or zero time means the row is no
// recipe; an empty key list or a key material id of 0 means there is no such condition to meet.
bool MakeList::isListed(const EquipmentMasterValueEx& row) {
    if (row.create_money() == 0 || row.create_time() == 0) return false;
    if (!row.key_equipment_id().empty()) {
        std::vector<int> keys;
        SystemUtils::convertStringToVectorInt(keys, row.key_equipment_id(), ":");
        if (!keys.empty() && !UserEquipmentBook::getOrCreate()->isGetEquipFromList(keys)) return false;
    }
    // A first insert date of 0 counts as a material not obtained yet. The date is tested and not
    // the amount held, so the test does not depend on how many are left.
    if (row.key_material_id() != 0 &&
        UserMaterialBook::getOrCreate()->getValueFromPrimaryKey(row.key_material_id())->getFirstInsertDate() == 0) {
        return false;
    }
    return true;
}

// An id without an entry, such as a recipe the list left out, counts as not makeable.
bool MakeList::canMake(int equipmentId) const {
    auto found = canMake_.find(equipmentId);
    return found != canMake_.end() && found->second;
}

// The key is used directly as the index into the table, so the order of the names must follow the
// numbering of the sort keys. A key outside 0 to 9 gives nullptr, which the caller has to check
// before using it as text.
const char* MakeList::getLabelName(EquipList::SortKey key) {
    static const char* const kNames[] = {"レア", "種類", "精錬値", "体力", "攻撃力", "防御力", "行動力", "会心力", "入手順", ""};
    return key >= 0 && key <= 9 ? kNames[key] : nullptr;
}

// Sorts first and reloads after, so that the cells are drawn from the new order. The key must be
// stored before the sort because sortDesc reads it from sortKey_.
void MakeList::setSortKey(EquipList::SortKey key) {
    sortKey_ = key;
    std::stable_sort(rows_.begin(), rows_.end(), [this](const auto& a, const auto& b) { return sortDesc(a, b); });
    reloadData(false);
}

void MakeList::reloadData(bool) {
    CSTableView::reloadData();
    // The table keeps its offset over a reload; the list starts from its first row.
    setContentOffset({0, minContainerOffset().y});
}

// Tells whether two rows tie under the key, which sortDesc asks before it compares them. A key
// without a case of its own is treated as rarity, here and in dataComparison; the two switches
// must keep matching cases.
bool MakeList::dataEqual(const EquipmentMasterValueEx& a, const EquipmentMasterValueEx& b, EquipList::SortKey key) {
    switch (key) {
        case EquipList::kSortKind: return a.kind() == b.kind();
        // These two keys have no value in a master row. Neither a tie nor an order is reported for
        // them, so the stable sort leaves the rows in the order they had.
        case EquipList::kSortRefining:
        case EquipList::kSortDate: return false;
        case EquipList::kSortHp: return a.getHpMax() == b.getHpMax();
        case EquipList::kSortAttack: return a.getAttackMax() == b.getAttackMax();
        case EquipList::kSortDefense: return a.getDefenseMax() == b.getDefenseMax();
        case EquipList::kSortSpeed: return a.getSpeedMax() == b.getSpeedMax();
        case EquipList::kSortCritical: return a.getCriticalMax() == b.getCriticalMax();
        case EquipList::kSortEquipmentId: return a.equipment_id() == b.equipment_id();
        default: return a.rarity() == b.rarity();
    }
}

// Strict comparison, true when a goes before b. Values run from high to low, except the equipment
// id, which runs from low to high. Equal values give false both ways, as std::stable_sort
// requires.
bool MakeList::dataComparison(const EquipmentMasterValueEx& a, const EquipmentMasterValueEx& b, EquipList::SortKey key) {
    switch (key) {
        case EquipList::kSortKind: return a.kind() > b.kind();
        case EquipList::kSortRefining:
        case EquipList::kSortDate: return false;
        case EquipList::kSortHp: return a.getHpMax() > b.getHpMax();
        case EquipList::kSortAttack: return a.getAttackMax() > b.getAttackMax();
        case EquipList::kSortDefense: return a.getDefenseMax() > b.getDefenseMax();
        case EquipList::kSortSpeed: return a.getSpeedMax() > b.getSpeedMax();
        case EquipList::kSortCritical: return a.getCriticalMax() > b.getCriticalMax();
        case EquipList::kSortEquipmentId: return a.equipment_id() < b.equipment_id();
        default: return a.rarity() > b.rarity();
    }
}

// Ties are broken by the lower id, so the result does not depend on the previous sort. Under
// rarity, ids 40 and 12 with rarity 3 and id 7 with rarity 2 come out as 12, 40, 7.
bool MakeList::sortDesc(const EquipmentMasterValueEx& a, const EquipmentMasterValueEx& b) const {
    if (dataEqual(a, b, sortKey_)) return a.equipment_id() < b.equipment_id();
    return dataComparison(a, b, sortKey_);
}

// Fills one cell from rows_[index]. The icon node is emptied first, so that a layout filled before
// does not stack a second icon on the old one.
void MakeList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= rows_.size()) return;
    const EquipmentMasterValueEx& row = rows_[index];
    if (engine::Node* place = layout->searchChild("EquipFrame.IconNode")) place->removeAllChildren();
    if (EquipIcon* icon = EquipIcon::create(row.equipment_id(), false, 0)) layout->addChildCenter("EquipFrame.IconNode", icon);
    layout->setLabelString("EquipFrame.NameText", row.name());
    if (row.rarity() >= 1 && row.rarity() <= 3) {
        for (int r = 1; r <= 3; ++r) {
            layout->setVisibleFromNameList({"EquipFrame.RarityIcon0" + std::to_string(r)}, r == row.rarity(), false);
        }
    }
    layout->setLabelString("EquipFrame.KindFrame.KindText", EquipmentKindUtils::getKindContentName(row.kind()));
    layout->setLabelString("EquipFrame.AtkFrame.NumText", secondEntry(row.attack()));
    // Shows as many slot icons as the piece has slots: with slot_num 2, icons 1 and 2 are shown
    // and 3 and 4 hidden.
    for (int slot = 1; slot <= 4; ++slot) {
        layout->setVisibleFromNameList({"EquipFrame.SlotFrame.SlotIcon0" + std::to_string(slot)}, slot <= row.slot_num(), false);
    }
    if (engine::Node* frame = layout->searchChild("EquipFrame")) {
        // Cascading passes the frame's colour down to its children, so one setColor greys the
        // whole row. White is set as well, to undo the grey if the cell held another recipe
        // before.
        frame->setCascadeColor(true);
        frame->setColor(canMake(row.equipment_id()) ? engine::Color3::white() : EngineUtils::kGrayScale);
    }
}

void MakeList::callbackCellTouchShort(size_t index) {
    // Without a tap callback a short tap does nothing at all, not even the fall back to the
    // long-press path for a greyed row.
    if (!_tapCallback || index >= rows_.size()) return;
    const int id = rows_[index].equipment_id();
    if (canMake(id)) {
        _tapCallback(id);
    } else {
        callbackCellTouchLong(index);
    }
}

void MakeList::callbackCellTouchLong(size_t index) {
    if (_longTapCallback && index < rows_.size()) _longTapCallback(rows_[index].equipment_id());
}
