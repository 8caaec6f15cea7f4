/*
 * Builds the material grid from the user's stacks and the material master. reloadData(true) copies
 * the stacks into entries_, setSortKey filters and sorts them into shownEntries_, and the table
 * then asks csbDataConvert to fill each row from that list. init only stores the wanted ids, so
 * the grid stays empty until the first reloadData(true). Taps go through callbackIconTouch to the
 * callback the owner has set.
 */
#include "room/MaterialList.h"

#include <algorithm>
#include <string>

#include "data/master/MaterialMaster.h"
#include "data/user/UserMaterial.h"
#include "engine/MainThread.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

namespace {

const MaterialMasterValueEx& masterOf(int materialId) {
    return *MaterialMaster::getOrCreate()->getValueFromPrimaryKey(materialId);
}

// The zero is fixed text: places 0 to 5 give icon_node01 to icon_node06, and the scheme holds for
// up to nine places.
std::string placeName(int i) { return "icon_node0" + std::to_string(i + 1); }

}  // namespace

MaterialList* MaterialList::create(const std::vector<int>& materialIds) {
    return engine::createObject<MaterialList>(materialIds);
}

bool MaterialList::init(const std::vector<int>& materialIds) {
    if (!CSTableView::init(kCellFile, kListSize, true)) return false;
    materialIds_ = materialIds;
    return true;
}

// Sorting by id or by number has no caption and gives an empty string.
const char* MaterialList::getSortLabel(int key) {
    switch (key) {
        case kSortPlant: return "植物";
        case kSortOre: return "鉱石";
        case kSortLiquid: return "液体";
        case kSortRelic: return "遺物";
        case kSortCrystal: return "結晶";
        case kSortRarity: return "レア";
        case kSortKind: return "素材";
        default: return "";
    }
}

// With refetch the stacks are read anew; without it the entries already copied are only filtered,
// sorted and drawn again. Either way the current sort key is kept and the grid returns to its
// first row.
void MaterialList::reloadData(bool refetch) {
    if (refetch) {
        entries_.clear();
        shownEntries_.clear();
        const UserMaterial::Stacks& stacks = UserMaterial::getInstance()->getStacks();
        // Adds one entry per stack and tells whether the material was found, so a material held in
        // two stacks takes two icons.
        auto addStacks = [this, &stacks](int materialId) {
            auto it = stacks.find(materialId);
            if (it == stacks.end()) return false;
            for (const auto& [number, stack] : it->second) entries_.push_back(stack);
            return true;
        };
        if (materialIds_.empty()) {
            for (const auto& [materialId, held] : stacks) addStacks(materialId);
        } else {
            for (int materialId : materialIds_) {
                // A wanted material with no stacks gets a placeholder counting 0, unless its
                // master row has id 0, in which case it is left out.
                if (addStacks(materialId) || masterOf(materialId).material_id() == 0) continue;
                entries_.emplace_back(engine::ValueMap{{"material_id", engine::Value(materialId)}, {"num", engine::Value(0)}});
            }
        }
        shownEntries_ = entries_;
    }
    // The icons of the rows drawn so far belong to entries that may be gone.
    icons_.forgetAll();
    setSortKey(sortKey_);
}

// Keys below kSortMaterialId are compared directly with the master's kind: key 2 keeps only
// materials of kind 2, ordered by id. Larger keys show all entries. Filtering starts from entries_
// each time, so changing the key brings back what an earlier filter hid.
void MaterialList::setSortKey(int key) {
    sortKey_ = key;
    int order = key;
    if (key < kSortMaterialId) {
        shownEntries_.clear();
        for (const UserMaterialValueEx& entry : entries_) {
            if (masterOf(entry.getMaterialId()).kind() == key) shownEntries_.push_back(entry);
        }
        order = kSortMaterialId;
    } else {
        shownEntries_ = entries_;
    }
    std::stable_sort(shownEntries_.begin(), shownEntries_.end(),
                     [order](const UserMaterialValueEx& a, const UserMaterialValueEx& b) { return sortDesc(a, b, order); });
    CSTableView::reloadData();
    // The table keeps its offset over a reload; the grid starts from its first row (the screen
    // puts a place back where it keeps one).
    setContentOffset({0, minContainerOffset().y});
}

// Ties under the key fall back to the lower id, then to the larger stack. By rarity, two stacks of
// 999 and 20 of one material stand together with the 999 first. Entries equal in everything give
// false both ways, as std::stable_sort requires of its comparison.
bool MaterialList::sortDesc(const UserMaterialValueEx& a, const UserMaterialValueEx& b, int key) {
    if (dataEqual(a, b, key)) {
        // Stacks of one material: the full ones first.
        if (a.getMaterialId() == b.getMaterialId()) return a.getNum() > b.getNum();
        return a.getMaterialId() < b.getMaterialId();
    }
    return dataComparison(a, b, key);
}

// Has to treat the same keys as dataComparison; a key handled in only one of them would break the
// tie rules in sortDesc.
bool MaterialList::dataEqual(const UserMaterialValueEx& a, const UserMaterialValueEx& b, int key) {
    switch (key) {
        case kSortNum: return a.getNum() == b.getNum();
        case kSortRarity: return masterOf(a.getMaterialId()).rarity() == masterOf(b.getMaterialId()).rarity();
        case kSortKind: return masterOf(a.getMaterialId()).kind() == masterOf(b.getMaterialId()).kind();
        default: return a.getMaterialId() == b.getMaterialId();
    }
}

// Number and rarity run from high to low, kind and id from low to high.
bool MaterialList::dataComparison(const UserMaterialValueEx& a, const UserMaterialValueEx& b, int key) {
    switch (key) {
        case kSortNum: return a.getNum() > b.getNum();
        case kSortRarity: return masterOf(a.getMaterialId()).rarity() > masterOf(b.getMaterialId()).rarity();
        case kSortKind: return masterOf(a.getMaterialId()).kind() < masterOf(b.getMaterialId()).kind();
        default: return a.getMaterialId() < b.getMaterialId();
    }
}

size_t MaterialList::numberOfCellsInTableView(engine::ui::TableView*) {
    // Rounds up to whole rows: 13 entries give (13 + 5) / 6 = 3 rows, 12 give 2 and none give 0.
    return (shownEntries_.size() + kIconNum - 1) / kIconNum;
}

void MaterialList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    // This layout may have held another row before, so its icons are forgotten before the places
    // are emptied below.
    icons_.forget(layout);
    for (int i = 0; i < kIconNum; ++i) {
        const std::string name = placeName(i);
        engine::Node* place = layout->searchChild(name);
        if (!place) continue;
        place->removeAllChildren();
        // Row 2, place 3 is entry 2 * 6 + 3 = 15. In a last row that isn't full, the remaining
        // places have already been emptied and stay blank.
        const size_t n = index * kIconNum + static_cast<size_t>(i);
        if (n >= shownEntries_.size()) continue;
        const UserMaterialValueEx& entry = shownEntries_[n];
        MaterialIcon* icon = MaterialIcon::create(entry.getMaterialId());
        if (!icon) continue;
        icon->setTag(static_cast<int>(n));
        icon->setAnchor({0.5f, 0.5f});
        layout->addChildCenter(name, icon);
        icon->showNum(entry.getNum());
        icons_.add(layout, icon);
        // The touch area is the list's visible rectangle in world space, so it is set only when
        // the list has a parent; the list should be attached before it is loaded.
        if (parent()) icon->setTouchArea(viewRectInWorld());
        if (materialIds_.empty() || entry.getNum() != 0) {
            // The id is copied for the callback, since entry refers into shownEntries_, which the
            // next sort or reload replaces.
            const int materialId = entry.getMaterialId();
            icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this, materialId](engine::Node*) { callbackIconTouch(materialId); });
        } else {
            icon->setColor(EngineUtils::kGrayScale);
        }
    }
}

void MaterialList::callbackIconTouch(int materialId) {
    // The callback may leave the screen or redraw the grid; the touched icon must not be pulled
    // out from under its own touch handler, so it runs once the touch is done.
    engine::Handle<MaterialList> self(this);
    engine::postToMainThread([self, materialId] {
        // The callback is read when the posted task runs, so one set or cleared in the meantime
        // takes effect.
        if (self->touchCallback_) self->touchCallback_(materialId);
    });
}
