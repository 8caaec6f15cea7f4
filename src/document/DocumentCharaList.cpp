/*
 * Shows characters as rows of icons, either in one flat list or grouped by theme with a caption
 * row before each group. A rebuild reads the master into characters_ and themeMap_; sortList then
 * filters and orders that data into flatList_ or groups_, from which the cells are filled. In
 * grouped mode captionRows_ holds the row number of each caption, in step with groupKeys_, and
 * cell sizes, cell contents and the scroll to a theme depend on it. A change of sort or grouping
 * reuses the data of the last rebuild.
 */
#include "document/DocumentCharaList.h"

#include <algorithm>
#include <functional>

#include "core/SceneBase.h"
#include "data/ini/ItemUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/user/UserCharacterBook.h"
#include "document/DocumentUnknownMark.h"
#include "engine/MainThread.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/LabelEx.h"

namespace {

// Rounds up so that a partly filled last row counts. If kIconMax were 5, 6 characters would take
// (6 + 5 - 1) / 5 = 2 rows, and none would take 0.
int rowsFor(size_t count) {
    return static_cast<int>((count + DocumentCharaList::kIconMax - 1) / DocumentCharaList::kIconMax);
}

// The book counts a character obtained only with a date of its first arrival; a date that does
// not read as one (empty, or the zero date) is none.
bool obtained(int characterId) {
    const auto& rows = UserCharacterBook::getOrCreate()->getValue();
    auto it = rows.find(characterId);
    return it != rows.end() && it->second->getFirstInsertDate() > 0;
}

}  // namespace

bool DocumentCharaList::init() {
    if (!CSTableView::init(CharaList::kCellFile, kListSize, true)) return false;
    setAnchor({0.5f, 0.5f});
    setAnchorIgnoredForPosition(false);
    return true;
}

std::string DocumentCharaList::getSortLabel(int key) { return CharaList::getSortLabel(static_cast<CharaList::SortKey>(key)); }

// ---- order ----

long DocumentCharaList::getCharaDataFromSortKey(const CharacterMasterValueEx& character, int key) {
    // The first entry of the level list stands for the character, both as its level and for the
    // four status values; an empty list counts as level 0.
    const int level = character.lv_list().empty() ? 0 : character.lv_list().front();
    switch (key) {
        case CharaList::kSortLevel: return level;
        case CharaList::kSortElement: return character.element();
        case CharaList::kSortKind: return character.kind();
        case CharaList::kSortCost: return character.cost();
        case CharaList::kSortHp: return character.getStatusFromLevel(level, character.hp());
        case CharaList::kSortAttack: return character.getStatusFromLevel(level, character.attack());
        case CharaList::kSortDefense: return character.getStatusFromLevel(level, character.defense());
        case CharaList::kSortSpeed: return character.getStatusFromLevel(level, character.speed());
        // The book knows no arrival order; the ids decide.
        case CharaList::kSortGetDate: return 0;
        case CharaList::kSortSkill:
            return CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(character.skill_id())->kind();
        case CharaList::kSortCharacterId: return character.character_id();
        default: return character.rarity();
    }
}

bool DocumentCharaList::charaDataEqual(const CharacterMasterValueEx& a, const CharacterMasterValueEx& b, int key) {
    return getCharaDataFromSortKey(a, key) == getCharaDataFromSortKey(b, key);
}

bool DocumentCharaList::charaDataComparison(const CharacterMasterValueEx& a, const CharacterMasterValueEx& b, int key) {
    const long va = getCharaDataFromSortKey(a, key);
    const long vb = getCharaDataFromSortKey(b, key);
    // Element, kind, skill and id run from low to high, every other key from high to low.
    switch (key) {
        case CharaList::kSortElement:
        case CharaList::kSortKind:
        case CharaList::kSortSkill:
        case CharaList::kSortCharacterId: return va < vb;
        default: return va > vb;
    }
}

bool DocumentCharaList::sortDesc(const CharacterMasterValueEx& a, const CharacterMasterValueEx& b, int key) {
    // Ties go to the smaller id, so two different ids never rank as equal, and the date key, where
    // every value is 0, becomes a plain order by id. By rarity, ids 20 and 3 with rarity 5 and id
    // 1 with rarity 4 come out as 3, 20, 1.
    if (charaDataEqual(a, b, key)) return a.character_id() < b.character_id();
    return charaDataComparison(a, b, key);
}

std::vector<CharacterMasterValueEx> DocumentCharaList::filteredAndSorted(const std::vector<CharacterMasterValueEx>& rows) const {
    std::vector<CharacterMasterValueEx> out;
    for (const auto& row : rows) {
        // The list names the elements to leave out, so an empty one keeps every character.
        if (std::find(excluded_.begin(), excluded_.end(), row.element()) == excluded_.end()) out.push_back(row);
    }
    const int key = sortKey_;
    std::stable_sort(out.begin(), out.end(),
                     [key](const CharacterMasterValueEx& a, const CharacterMasterValueEx& b) { return sortDesc(a, b, key); });
    return out;
}

void DocumentCharaList::sortList() {
    groups_.clear();
    groupKeys_.clear();
    captionRows_.clear();
    groupedRows_ = 0;
    if (!grouping_) {
        flatList_ = filteredAndSorted(characters_);
        return;
    }
    for (const auto& [themeId, rows] : themeMap_) {
        std::vector<CharacterMasterValueEx> shown = filteredAndSorted(rows);
        // A theme with nothing left after the filter gets no caption. With kIconMax at 5, groups
        // of 7 and 3 characters put captions at rows 0 and 3: the first takes 1 + 2 rows, the
        // second 1 + 1, and groupedRows_ ends at 5.
        if (shown.empty()) continue;
        groupKeys_.push_back(themeId);
        captionRows_.push_back(groupedRows_);
        groupedRows_ += 1 + rowsFor(shown.size());
        groups_[themeId] = std::move(shown);
    }
}

// ---- contents ----

void DocumentCharaList::reloadData(bool rebuild) {
    if (rebuild) {
        CharacterMaster::getOrCreate()->getValueToVector(characters_);
        themeMap_.clear();
        for (const auto& character : characters_) {
            // A character with several themes is stored under each of them and so can appear in
            // several groups; one without a theme shows only in the flat list.
            for (int themeId : character.thema_id_list()) themeMap_[themeId].push_back(character);
        }
    }
    // The rows must be worked out before the table reloads, since it takes its row count and cell
    // sizes from them. The offset follows last, because it depends on the new container height.
    sortList();
    CSTableView::reloadData();
    setContentOffset({0, minContainerOffset().y});
}

void DocumentCharaList::changeTheme(bool grouping) {
    grouping_ = grouping;
    reloadData(false);
}

void DocumentCharaList::setSortKey(const CharaList::Elements& excluded, int key, int themeId) {
    sortKey_ = static_cast<CharaList::SortKey>(key);
    excluded_ = excluded;
    theme_ = themeId;
    // A theme id above 0 turns grouping on and scrolls to that group; 0 or less gives the flat
    // list from its top.
    grouping_ = themeId > 0;
    reloadData(false);
    sortList();
    reloadData(false);
    if (themeId <= 0) return;
    auto it = std::find(groupKeys_.begin(), groupKeys_.end(), themeId);
    // The filter may have removed the whole group; the list then stays at its top.
    if (it == groupKeys_.end()) return;
    const int k = static_cast<int>(it - groupKeys_.begin());
    const int c = captionRows_[static_cast<size_t>(k)];
    // Above the wanted caption lie k captions and c - k icon rows. Their height is added to the
    // offset that shows the top of the list, which moves the caption to the upper edge. For a
    // caption at row 3 with k = 1, that is one caption and two icon rows.
    const float y = kCellCategorySize.height * k + kCellSize.height * (c - k) + (viewSize().height - containerSize().height);
    // A group near the end cannot come further up than the list's bottom allows.
    setContentOffset({0, std::min(y, maxContainerOffset().y)});
}

bool DocumentCharaList::isCaptionRow(size_t row) const {
    return grouping_ && std::find(captionRows_.begin(), captionRows_.end(), static_cast<int>(row)) != captionRows_.end();
}

CharaIconSprite* DocumentCharaList::iconOf(int characterId) const {
    // The search goes depth first and passes over hidden nodes with all they contain. It sees only
    // icons in cells that exist now, so a character without such an icon gives null, and one shown
    // in several groups gives the first icon found.
    std::function<CharaIconSprite*(const engine::Node*)> find = [&](const engine::Node* node) -> CharaIconSprite* {
        for (engine::Node* child : node->children()) {
            if (!child->isVisible()) continue;
            auto* icon = dynamic_cast<CharaIconSprite*>(child);
            if (icon && icon->tag() == characterId) return icon;
            if (CharaIconSprite* found = find(child)) return found;
        }
        return nullptr;
    };
    return find(this);
}

// ---- cells ----

engine::Size DocumentCharaList::tableCellSizeForIndex(engine::ui::TableView*, size_t row) {
    return isCaptionRow(row) ? kCellCategorySize : kCellSize;
}

size_t DocumentCharaList::numberOfCellsInTableView(engine::ui::TableView*) {
    return grouping_ ? static_cast<size_t>(groupedRows_) : static_cast<size_t>(rowsFor(flatList_.size()));
}

void DocumentCharaList::csbDataConvert(CSLoaderEx* layout, size_t row) {
    if (!layout) return;
    std::vector<engine::Node*> slots;
    for (int i = 0; i < kIconMax; ++i) {
        engine::Node* slot = layout->searchChild("icon_node0" + std::to_string(i + 1));
        // A null slot is kept in the vector too, so that a position in it still matches the icon's
        // column. Slots start hidden and empty, because a reused cell may hold icons or a caption
        // from its former row.
        slots.push_back(slot);
        if (!slot) continue;
        slot->setVisible(false);
        slot->removeAllChildren();
    }
    engine::Node* caption = layout->childByTag(kCategoryTag);
    if (caption) caption->setVisible(false);

    const std::vector<CharacterMasterValueEx>* characters = &flatList_;
    int iconRow = static_cast<int>(row);
    if (grouping_) {
        size_t k = 0;
        bool found = false;
        // The last caption at or before the row decides the group. With captions at rows 0 and 3,
        // row 4 belongs to the second group and is its icon row 4 - 3 - 1 = 0.
        for (size_t g = 0; g < captionRows_.size(); ++g) {
            if (captionRows_[g] <= static_cast<int>(row)) {
                k = g;
                found = true;
            }
        }
        if (!found) return;
        if (captionRows_[k] == static_cast<int>(row)) {
            // A cell makes its caption node on first need and keeps it under the tag; later fills
            // only hide it or show it with another name.
            if (!caption) {
                caption = CSLoaderEx::createNode(CharaList::kCategoryFile);
                if (!caption) return;
                caption->setAnchor({0.5f, 0.5f});
                caption->setPosition(kCellCategorySize.width / 2, kCellCategorySize.height / 2);
                layout->addChild(caption, 0, kCategoryTag);
            }
            caption->setVisible(true);
            if (auto* loader = dynamic_cast<CSLoaderEx*>(caption)) {
                loader->setLabelString("frame.text", ThemaMaster::getOrCreate()->getValueFromPrimaryKey(groupKeys_[k])->name());
            }
            return;
        }
        characters = &groups_[groupKeys_[k]];
        iconRow = static_cast<int>(row) - captionRows_[k] - 1;
    }

    for (int i = 0; i < kIconMax; ++i) {
        engine::Node* slot = slots[static_cast<size_t>(i)];
        if (!slot) continue;
        // With kIconMax at 5, icon row 1 and column 2 give entry 7. Columns past the end of the
        // group are skipped and their slots stay hidden.
        const size_t n = static_cast<size_t>(iconRow * kIconMax + i);
        if (n >= characters->size()) continue;
        const int characterId = (*characters)[n].character_id();
        CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0);
        if (!icon) continue;
        // The tag carries the character id to the touch callback and lets iconOf find the icon.
        icon->setTag(characterId);
        icon->setAnchor({0.5f, 0.5f});
        const engine::Vec2 centre{slot->contentSize().width / 2, slot->contentSize().height / 2};
        icon->setPosition(centre);
        slot->addChild(icon);
        if (parent()) icon->setTouchArea(viewRectInWorld());
        // An icon gets its touch callback only for an obtained character; the others are darkened
        // and marked instead.
        if (obtained(characterId)) {
            icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackIconTouch(sender); });
        } else {
            DocumentUnknownMark::darken(icon);
            // The mark hangs on the slot and not on the icon, so the icon's scale is multiplied
            // into the height it is made for.
            if (LabelEx* mark = DocumentUnknownMark::createLabel(icon->contentSize().height * icon->scale())) {
                mark->setPosition(centre);
                slot->addChild(mark);
            }
        }
        slot->setVisible(true);
    }
}

void DocumentCharaList::callbackIconTouch(engine::Node* sender) {
    if (!sender) return;
    // The id is copied out now, since the posted task runs later and must not depend on the icon
    // still being there.
    const int characterId = sender->tag();
    // The detail opens once the icon's own touch handler is done with the icon.
    engine::Handle<DocumentCharaList> self(this);
    engine::postToMainThread([self, characterId] {
        SceneBase::pushSwitchScene(ItemUtils::kCharacterDetailScreen, {{"character_id", engine::Value(characterId)}},
                                   kTransitionAnimationLoading);
    });
}
