/*
 * Builds the evolution grid in stages: rebuild sorts the user's characters into sections, sortList
 * filters and orders them and lays out cells_, and csbDataConvert fills each recycled table cell
 * from its cells_ entry. The row lists are pointers into rows_, so they hold only until the next
 * rebuild. iconSections_ records the section of each drawn icon, because a character with both
 * kinds of route is drawn twice under the same tag.
 */
#include "character/CharaEvolutionList.h"

#include <algorithm>

#include "character/CharacterDetailScene.h"
#include "core/SceneBase.h"
#include "data/master/CharacterMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserParty.h"
#include "engine/MainThread.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/EngineUtils.h"
#include "ui/SystemUtils.h"
#include "ui/UISound.h"

namespace {

const CharacterMasterValueEx& masterOf(int characterId) {
    return *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
}

int routeCount(const std::string& targets) {
    std::vector<int> ids;
    // The targets are ids joined by colons, so "101:102" counts as two routes.
    SystemUtils::convertStringToVectorInt(ids, targets, ":");
    return static_cast<int>(ids.size());
}

// Whether any route of the kind passes the material check.
bool anyRoutePasses(int characterId, int routes, bool derivation) {
    for (int j = 0; j < routes; ++j) {
        // Routes are addressed by their index in the target list, and the first one that passes
        // settles the answer.
        if (CharacterMaster::getOrCreate()->cheackEvolution(characterId, j, derivation, nullptr, nullptr, nullptr)) {
            return true;
        }
    }
    return false;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Rounds up: 7 icons give (7 + 5) / 6 = 2 rows, 6 give 1 and none give 0.
int rowsFor(size_t count) { return static_cast<int>((count + CharaEvolutionList::kIconMax - 1) / CharaEvolutionList::kIconMax); }

}  // namespace

bool CharaEvolutionList::init() {
    if (!CSTableView::init(kCellFile, kListSize)) return false;
    setAnchor({0.5f, 0.5f});
    setAnchorIgnoredForPosition(false);
    // The first load has to refetch, as no rows have been gathered yet.
    reloadData(true);
    return true;
}

// ---- the source ----

void CharaEvolutionList::rebuild() {
    // The pointer lists are emptied before rows_ is refilled, since refilling leaves their old
    // pointers dangling.
    evolutionRows_.clear();
    derivationRows_.clear();
    evolutionByTheme_.clear();
    derivationByTheme_.clear();
    levelShort_.clear();
    noEvolutionMaterial_.clear();
    noDerivationMaterial_.clear();
    const std::vector<int> invasion = UserInvasion::getOrCreate()->getCharaList();
    rows_.clear();
    // rows_ must be complete before any pointer is taken below; adding to it later could move its
    // elements.
    UserCharacter::getOrCreate()->getValueToVector(rows_);
    for (const UserCharacterValueEx& row : rows_) {
        // Characters in the invasion list are left out of both sections.
        if (contains(invasion, row.u_id())) continue;
        const CharacterMasterValueEx& master = masterOf(row.character_id());
        const bool evolution = !master.evolution_character_ids().empty();
        const bool derivation = !master.evolution_derivation_character_ids().empty();
        if (!evolution && !derivation) continue;
        // A character below its top level stays in the list; the record only greys its icon.
        if (row.lv() < master.max_lv()) levelShort_.push_back(row.u_id());
        if (evolution) {
            // The check is made separately for each kind of route, so a character can lack
            // materials in one section and not in the other.
            if (!anyRoutePasses(row.character_id(), routeCount(master.evolution_character_ids()), false)) {
                noEvolutionMaterial_.push_back(row.u_id());
            }
            evolutionRows_.push_back(&row);
        }
        if (derivation) {
            if (!anyRoutePasses(row.character_id(), routeCount(master.evolution_derivation_character_ids()), true)) {
                noDerivationMaterial_.push_back(row.u_id());
            }
            derivationRows_.push_back(&row);
        }
        // A character with two themes is filed under both, and so appears in two groups of the
        // same section.
        for (int themeId : master.thema_id_list()) {
            if (evolution) evolutionByTheme_[themeId].push_back(&row);
            if (derivation) derivationByTheme_[themeId].push_back(&row);
        }
    }
}

bool CharaEvolutionList::isLevelShort(int uId) const { return contains(levelShort_, uId); }

bool CharaEvolutionList::isMaterialShort(int uId, CateType section) const {
    return contains(section == kCateEvolution ? noEvolutionMaterial_ : noDerivationMaterial_, uId);
}

// ---- order ----

bool CharaEvolutionList::sortDesc(const UserCharacterValueEx& a, const UserCharacterValueEx& b, CharaList::SortKey key) {
    const UserParty* parties = UserParty::getOrCreate();
    const bool partyA = parties->isParty(a.u_id());
    const bool partyB = parties->isParty(b.u_id());
    // Party membership outranks the key: a party member of low rarity still comes before a
    // non-member of high rarity.
    if (partyA != partyB) return partyA;
    // A key the list does not know orders as the rarity.
    const CharaList::SortKey compared = key > CharaList::kSortCharacterId ? CharaList::kSortRarity : key;
    // Two rows with equal keys and the same character id compare false both ways, as std::sort
    // requires, and their mutual order is unspecified.
    if (CharaList::charaDataEqual(a, b, compared)) return a.character_id() < b.character_id();
    return CharaList::charaDataComparison(a, b, compared);
}

CharaEvolutionList::Rows CharaEvolutionList::filtered(const Rows& rows) const {
    Rows out;
    for (const UserCharacterValueEx* row : rows) {
        const int element = masterOf(row->character_id()).element();
        // excluded_ names the elements to hide, so an empty list lets every row through.
        if (std::find(excluded_.begin(), excluded_.end(), element) == excluded_.end()) out.push_back(row);
    }
    // The lambda takes a copy of the key, as sortDesc is static and cannot reach the member.
    const CharaList::SortKey key = sortKey_;
    std::sort(out.begin(), out.end(),
              [key](const UserCharacterValueEx* a, const UserCharacterValueEx* b) { return sortDesc(*a, *b, key); });
    return out;
}

void CharaEvolutionList::addSectionCells(int section, const Rows& shown, const std::map<int, Rows>& shownByTheme) {
    if (!themeMode_) {
        // A section with nothing to show gets no header either.
        if (shown.empty()) return;
        cells_.push_back({section, kCellSection, 0, 0});
        // With 8 characters the section yields its header and icon rows 0 and 1.
        for (int i = 0; i < rowsFor(shown.size()); ++i) cells_.push_back({section, kCellIcons, 0, i});
        return;
    }
    if (shownByTheme.empty()) return;
    cells_.push_back({section, kCellSection, 0, 0});
    for (const auto& [themeId, rows] : shownByTheme) {
        cells_.push_back({section, kCellTheme, themeId, 0});
        // Row numbers start again at 0 under each theme, so csbDataConvert needs themeId as well
        // to find the characters.
        for (int i = 0; i < rowsFor(rows.size()); ++i) cells_.push_back({section, kCellIcons, themeId, i});
    }
}

void CharaEvolutionList::sortList() {
    shownEvolution_ = filtered(evolutionRows_);
    shownDerivation_ = filtered(derivationRows_);
    shownEvolutionByTheme_.clear();
    shownDerivationByTheme_.clear();
    for (const auto& [themeId, rows] : evolutionByTheme_) {
        Rows shown = filtered(rows);
        // Dropping groups that the filter has emptied keeps their theme headers out of the table.
        if (!shown.empty()) shownEvolutionByTheme_[themeId] = std::move(shown);
    }
    for (const auto& [themeId, rows] : derivationByTheme_) {
        Rows shown = filtered(rows);
        if (!shown.empty()) shownDerivationByTheme_[themeId] = std::move(shown);
    }
    // The cells are laid out last, from the filtered lists, with the evolution section first.
    cells_.clear();
    addSectionCells(kCateEvolution, shownEvolution_, shownEvolutionByTheme_);
    addSectionCells(kCateDerivation, shownDerivation_, shownDerivationByTheme_);
}

// ---- contents ----

void CharaEvolutionList::reloadData(bool refetch) {
    // Without a refetch the gathered rows and the level and material marks stay as they were; only
    // filter, order and layout are redone.
    if (refetch) rebuild();
    sortList();
    // The records of drawn icons are cleared before the table redraws, as drawing the cells fills
    // them again.
    icons_.forgetAll();
    iconSections_.clear();
    CSTableView::reloadData();
    // Every reload, even a mere change of order, gives up the previous scroll position.
    setContentOffset({0, minContainerOffset().y});
}

void CharaEvolutionList::changeTheme(bool) { reloadData(false); }

void CharaEvolutionList::setSortKey(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId) {
    sortKey_ = key;
    excluded_ = excluded;
    chosenTheme_ = themeId;
    // A positive theme id switches on the grouping by theme; zero or less gives the flat sections.
    themeMode_ = themeId > 0;
    // The fields above must be set by now, because the reload reads them.
    reloadData(false);
}

// ---- cells ----

engine::Size CharaEvolutionList::tableCellSizeForIndex(engine::ui::TableView*, size_t index) {
    // Both kinds of header use the low category size; an index past the end falls back to the icon
    // row's size.
    if (index < cells_.size() && cells_[index].type != kCellIcons) return kCellCategorySize;
    return kCellSize;
}

void CharaEvolutionList::forgetIcons(engine::Node* place) {
    // The entries are keyed by node pointer, so they must go before the children they point to are
    // removed.
    for (engine::Node* child : place->children()) iconSections_.erase(child);
    place->removeAllChildren();
}

void CharaEvolutionList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= cells_.size()) return;
    // The layout may have served another row before, so its places are hidden and its old icons
    // forgotten and removed before anything new is drawn.
    const std::vector<engine::Node*> places = CharaList::hideCellPlaces(layout);
    engine::Node* header = layout->childByTag(kCategoryTag);
    icons_.forget(layout);
    for (engine::Node* place : places) {
        if (place) forgetIcons(place);
    }

    const CellData& cell = cells_[index];
    if (cell.type != kCellIcons) {
        // The header is made on first need and found by its tag when the layout is used again.
        if (!header) {
            header = CSLoaderEx::createNode(kCategoryFile);
            if (!header) return;
            header->setAnchor({0.5f, 0.5f});
            header->setPosition(kCellCategorySize.width / 2, kCellCategorySize.height / 2);
            layout->addChild(header, 0, kCategoryTag);
        }
        header->setVisible(true);
        if (auto* loader = dynamic_cast<CSLoaderEx*>(header)) {
            loader->setLabelString("frame.text", cell.type == kCellSection
                                                     ? std::string(kCategoryName[cell.section == kCateEvolution ? 0 : 1])
                                                     : ThemaMaster::getOrCreate()->getValueFromPrimaryKey(cell.themeId)->name());
        }
        return;
    }

    const CateType section = cell.section == kCateEvolution ? kCateEvolution : kCateDerivation;
    const Rows* rows = &getShownRows(section);
    if (themeMode_) {
        const std::map<int, Rows>& byTheme = section == kCateEvolution ? shownEvolutionByTheme_ : shownDerivationByTheme_;
        auto it = byTheme.find(cell.themeId);
        // A theme with no group in this section leaves the cell blank.
        if (it == byTheme.end()) return;
        rows = &it->second;
    }
    const engine::Rect touchArea = viewRectInWorld();
    for (int i = 0; i < kIconMax; ++i) {
        engine::Node* place = places[static_cast<size_t>(i)];
        // The index runs on across rows: row 1, place 2 is character 1 * 6 + 2 = 8. Places past
        // the end of the last row stay hidden.
        const size_t n = static_cast<size_t>(cell.row * kIconMax + i);
        if (!place || n >= rows->size()) continue;
        const UserCharacterValueEx& row = *(*rows)[n];
        CharaIconSprite* icon = CharaIconSprite::create(row.character_id(), row.lock_flg() != 0, 0);
        if (!icon) continue;
        // The tag carries the u_id, which iconOf and both touch handlers read back.
        icon->setTag(row.u_id());
        icon->setAnchor({0.5f, 0.5f});
        icon->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
        place->addChild(icon);
        icons_.add(layout, icon);
        // Without this entry callbackIconTouch ignores the icon and the sectioned iconOf cannot
        // find it.
        iconSections_[icon] = section;
        icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackIconTouch(sender); });
        icon->setKeepTouchCallbackFunc([this](engine::Node* sender) { callbackIconTouchLong(sender); }, kLongPressSeconds);
        iconLabel(icon, row, section);
        icon->setTouchArea(touchArea);
        place->setVisible(true);
    }
}

void CharaEvolutionList::iconLabel(CharaIconSprite* icon, const UserCharacterValueEx& row, CateType section) {
    // A key outside this range draws no strip, although sortDesc still orders by a substitute for
    // keys above it.
    if (sortKey_ >= CharaList::kSortRarity && sortKey_ <= CharaList::kSortCharacterId) {
        CharaList::showSortStrip(icon, row, sortKey_);
    }
    if (UserParty::getOrCreate()->isParty(row.u_id())) icon->showParty();
    const bool levelShort = isLevelShort(row.u_id());
    const bool materialShort = isMaterialShort(row.u_id(), section);
    // Only a character at its top level with a payable route in this very section blinks; the same
    // character may be grey in the other section.
    if (!levelShort && !materialShort) {
        icon->showFlashing(masterOf(row.character_id()).rarity());
        return;
    }
    icon->setColor(EngineUtils::kGrayScale);
    icon->showEvolution(levelShort, materialShort);
}

CharaIconSprite* CharaEvolutionList::iconOf(int uId, CateType section) const {
    for (const auto& [node, placed] : iconSections_) {
        // The tag alone is ambiguous for a character with both routes, so the section must match
        // too. In theme mode several icons can match, and the first in the map's pointer order is
        // returned.
        if (placed == section && node->tag() == uId) {
            return dynamic_cast<CharaIconSprite*>(const_cast<engine::Node*>(node));
        }
    }
    return nullptr;
}

// ---- touches ----

void CharaEvolutionList::callbackIconTouch(engine::Node* sender) {
    if (!sender) return;
    auto it = iconSections_.find(sender);
    // An icon no longer recorded as drawn has no section to report.
    if (it == iconSections_.end()) return;
    // The id and section are read now, as the icon may be gone by the time the posted call runs.
    const int uId = sender->tag();
    const int section = it->second;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    // The tap may replace the screen; the icon under the touch must outlive its own handler.
    engine::Handle<CharaEvolutionList> self(this);
    // The captured handle keeps the list alive until then, and the callback is looked up only at
    // that moment, so one cleared in between is not run.
    engine::postToMainThread([self, uId, section] {
        if (self->_tapCallback) self->_tapCallback(uId, section);
    });
}

void CharaEvolutionList::callbackIconTouchLong(engine::Node* sender) {
    if (!sender) return;
    // The row is copied, so the scene is created from a local value and not from a reference into
    // the user data.
    const UserCharacterValueEx row = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(sender->tag());
    // If no scene can be made, the long press does nothing.
    if (engine::Scene* detail = CharacterDetailScene::createScene(row, true)) {
        SceneBase::pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}
