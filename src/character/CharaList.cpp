#include "character/CharaList.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterDetailScene.h"
#include "core/SceneBase.h"
#include "data/ini/SynthesisExpCharacterIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserParty.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"
#include "story/RecollectionManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/EngineUtils.h"
#include "ui/UISound.h"

namespace {

const CharacterMasterValueEx& masterOf(int characterId) {
    return *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
}

int skillKindOf(const UserCharacterValueEx& row) {
    return CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(masterOf(row.character_id()).skill_id())->kind();
}

bool isParty(int uId) { return UserParty::getOrCreate()->isParty(uId); }

// The value a key compares, and whether the higher value comes first.
struct KeyValue {
    long value;
    bool higherFirst;
};

KeyValue keyValue(const UserCharacterValueEx& row, CharaList::SortKey key) {
    const CharacterMasterValueEx& master = masterOf(row.character_id());
    switch (key) {
        case CharaList::kSortRarity: return {master.rarity(), true};
        case CharaList::kSortLevel: return {row.lv(), true};
        case CharaList::kSortElement: return {master.element(), false};
        case CharaList::kSortKind: return {master.kind(), false};
        case CharaList::kSortCost: return {master.cost(), true};
        case CharaList::kSortHp: return {row.total_hp(), true};
        case CharaList::kSortAttack: return {row.total_attack(), true};
        case CharaList::kSortDefense: return {row.total_defense(), true};
        case CharaList::kSortSpeed: return {row.total_speed(), true};
        case CharaList::kSortGetDate: return {row.insert_date(), true};
        case CharaList::kSortSkill: return {skillKindOf(row), false};
        // Covers kSortCharacterId and any value outside the enum: lower character ids first.
        default: return {row.character_id(), false};
    }
}

}  // namespace

void CharaList::showSortStrip(CharaIconSprite* icon, const UserCharacterValueEx& row, SortKey key) {
    const CharacterMasterValueEx& master = masterOf(row.character_id());
    switch (key) {
        case CharaList::kSortElement: icon->showStatus(CharaIconSprite::kStatusElementLevel, row.element_lv(), false); break;
        case CharaList::kSortKind: icon->showStatus(CharaIconSprite::kStatusKind, master.kind(), false); break;
        case CharaList::kSortCost: icon->showStatus(CharaIconSprite::kStatusCost, master.cost(), false); break;
        case CharaList::kSortHp: icon->showStatus(CharaIconSprite::kStatusHp, row.total_hp(), false); break;
        case CharaList::kSortAttack: icon->showStatus(CharaIconSprite::kStatusAttack, row.total_attack(), false); break;
        case CharaList::kSortDefense: icon->showStatus(CharaIconSprite::kStatusDefense, row.total_defense(), false); break;
        case CharaList::kSortSpeed: icon->showStatus(CharaIconSprite::kStatusSpeed, row.total_speed(), false); break;
        case CharaList::kSortSkill: icon->showStatus(CharaIconSprite::kStatusSkillKind, skillKindOf(row), false); break;
        // Rarity, level, acquisition order and character id have no strip of their own and fall
        // back to the level.
        default: icon->showStatus(CharaIconSprite::kStatusLevel, row.lv(), false); break;
    }
}

namespace {

// Rounds up so that a partly filled row still gets a cell: 12 icons need 2 rows, 13 need 3, and
// none need 0.
int rowsFor(size_t count) { return static_cast<int>(std::ceil(static_cast<double>(count) / CharaList::kIconMax)); }

}  // namespace

CharaList* CharaList::create(bool sellLayout, int selectMax, bool recollectionMode) {
    return engine::createObject<CharaList>(sellLayout, selectMax, recollectionMode);
}

CharaList::~CharaList() = default;

// The mode must be stored before fetch(), which picks its source by it. The rows are prepared here
// but not drawn, and hidden_ is still empty, so nothing is left out yet.
bool CharaList::init(bool sellLayout, int selectMax, bool recollectionMode) {
    selectMax_ = selectMax;
    recollectionMode_ = recollectionMode;
    if (!CSTableView::init(kCellFile, sellLayout ? kSellListSize : kListSize, true)) return false;
    setAnchor({0.5f, 0.5f});
    // Makes position() refer to the anchor point; csbDataConvert() counts on this when it works
    // out the corner of the view.
    setAnchorIgnoredForPosition(false);
    allCharacters_ = fetch();
    buildThemeGroups();
    sortList();
    return true;
}

std::string CharaList::labelImage(IconLabelType type) {
    switch (type) {
        case kLabelInUse: return "image/icon/thumbnail_font09.png";
        case kLabelCostOver: return "image/icon/thumbnail_font03.png";
        case kLabelSameLine: return "image/icon/thumbnail_font012.png";
        case kLabelUnused: return "image/icon/thumbnail_font010.png";
        case kLabelLimitMaterial: return "image/icon/thumbnail_font06.png";
        // kLabelNone ends here. The empty path makes iconLabel() add no sprite, so such a blocked
        // icon is greyed without a label.
        default: return "";
    }
}

std::string CharaList::getSortLabel(SortKey key) {
    // Indexed by SortKey, so the entries must stay in the order of the enum; a new key needs an
    // entry here and a new upper bound in the check below.
    static const char* const kLabels[] = {"レアリティ", "レベル", "属性",   "種族",   "コスト", "体力",
                                          "攻撃力",     "防御力", "行動力", "入手順", "スキル", ""};
    return key >= 0 && key <= kSortCharacterId ? kLabels[key] : "";
}

// ---- the source ----

std::vector<UserCharacterValueEx> CharaList::fetch() const {
    if (recollectionMode_) return recollectionSource();
    std::vector<UserCharacterValueEx> rows;
    UserCharacter::getOrCreate()->getValueToVector(rows);
    return rows;
}

std::vector<UserCharacterValueEx> CharaList::recollectionSource() {
    std::vector<CharacterQuestMasterValueEx> quests;
    CharacterQuestMaster::getOrCreate()->getValueToVector(quests);
    const RecollectionManager* replay = RecollectionManager::getOrCreate();
    std::vector<UserCharacterValueEx> rows;
    for (const auto& quest : quests) {
        // A quest whose stage has no conversation data at index 0 is left out.
        if (replay->getConversationData(quest.stage_id(), 0).empty()) continue;
        std::vector<CharacterMasterValueEx> line =
            CharacterMaster::getOrCreate()->getCharacterListFromCharacterRootId(quest.character_root_id());
        // A line without master rows has no one to show.
        if (line.empty()) continue;
        const CharacterMasterValueEx* lowest = &line.front();
        for (const auto& master : line) {
            // The strict comparison keeps the first of equals: rarities 4, 3, 3 choose the second
            // entry. The pointer stays valid because line is not changed while it is in use.
            if (master.rarity() < lowest->rarity()) lowest = &master;
        }
        UserCharacterValueEx placeholder;
        placeholder.setMasterData(*lowest);
        rows.push_back(placeholder);
    }
    return rows;
}

// A character with several themes is copied into each of their groups, so it can appear more than
// once in theme mode. The groups hold copies, so this has to run again whenever allCharacters_
// changes. The map keeps them in ascending theme id.
void CharaList::buildThemeGroups() {
    themeGroups_.clear();
    for (const auto& row : allCharacters_) {
        for (int themeId : masterOf(row.character_id()).thema_id_list()) themeGroups_[themeId].push_back(row);
    }
}

// ---- order ----

bool CharaList::charaDataEqual(const UserCharacterValueEx& a, const UserCharacterValueEx& b, SortKey key) {
    return keyValue(a, key).value == keyValue(b, key).value;
}

bool CharaList::charaDataComparison(const UserCharacterValueEx& a, const UserCharacterValueEx& b, SortKey key) {
    const KeyValue va = keyValue(a, key);
    const KeyValue vb = keyValue(b, key);
    return va.higherFirst ? va.value > vb.value : va.value < vb.value;
}

// Party members come first whatever the key. Ties on rarity, kind or cost are split by element,
// then ties on any key by character id. Two copies of one character that tie on the key compare
// equal, which gives std::sort the strict ordering it requires.
bool CharaList::sortDesc(const UserCharacterValueEx& a, const UserCharacterValueEx& b, SortKey key) {
    const bool partyA = isParty(a.u_id());
    const bool partyB = isParty(b.u_id());
    if (partyA != partyB) return partyA;
    if (!charaDataEqual(a, b, key)) return charaDataComparison(a, b, key);
    if (key == kSortRarity || key == kSortKind || key == kSortCost) {
        const int elementA = masterOf(a.character_id()).element();
        const int elementB = masterOf(b.character_id()).element();
        if (elementA != elementB) return elementA < elementB;
    }
    return a.character_id() < b.character_id();
}

// Drops the excluded elements and sorts what is left. It works on a new vector, so the source rows
// stay complete and a later, looser filter can bring characters back without a refetch.
std::vector<UserCharacterValueEx> CharaList::filtered(const std::vector<UserCharacterValueEx>& rows) const {
    std::vector<UserCharacterValueEx> out;
    for (const auto& row : rows) {
        const int element = masterOf(row.character_id()).element();
        if (std::find(excluded_.begin(), excluded_.end(), element) == excluded_.end()) out.push_back(row);
    }
    const SortKey key = sortKey_;
    std::sort(out.begin(), out.end(),
              [key](const UserCharacterValueEx& a, const UserCharacterValueEx& b) { return sortDesc(a, b, key); });
    return out;
}

// Rebuilds the plain list and the theme layout together, so either mode can be shown without
// sorting again. themeIds_ and themeFirstRows_ run in parallel: entry k of the second is the cell
// index of the header of theme k. Groups of 7 and 2 characters take 1+2 and 1+1 cells, so the
// first rows are 0 and 3 and themeRowCount_ is 5.
void CharaList::sortList() {
    displayList_ = filtered(allCharacters_);
    shownThemeGroups_.clear();
    themeIds_.clear();
    themeFirstRows_.clear();
    themeRowCount_ = 0;
    for (const auto& [themeId, rows] : themeGroups_) {
        std::vector<UserCharacterValueEx> shown = filtered(rows);
        // A theme emptied by the filter gets no header and no entry in the parallel lists.
        if (shown.empty()) continue;
        themeIds_.push_back(themeId);
        themeFirstRows_.push_back(themeRowCount_);
        themeRowCount_ += 1 + rowsFor(shown.size());
        shownThemeGroups_[themeId] = std::move(shown);
    }
}

std::vector<UserCharacterValueEx> CharaList::getThemeCharacters(int themeId) const {
    auto it = shownThemeGroups_.find(themeId);
    return it == shownThemeGroups_.end() ? std::vector<UserCharacterValueEx>() : it->second;
}

size_t CharaList::characterCount() const { return displayList_.size(); }

// ---- contents ----

void CharaList::reloadData(bool refetch) {
    if (refetch) {
        allCharacters_ = fetch();
        // Hidden ids are taken out only after a fetch. With refetch false, the rows keep the
        // hiding of the last fetch, which is why setHideUID() asks for a refetch.
        std::erase_if(allCharacters_, [this](const UserCharacterValueEx& row) {
            return std::find(hidden_.begin(), hidden_.end(), row.u_id()) != hidden_.end();
        });
        buildThemeGroups();
    }
    // Forgets the icons of the old cells before the table replaces them, so iconOf() cannot hand
    // out one from the previous drawing.
    icons_.forgetAll();
    sortList();
    CSTableView::reloadData();
    // The table keeps its offset over a reload; the grid starts from its first row (callers that
    // keep a position restore it after).
    setContentOffset({0, minContainerOffset().y});
}

void CharaList::setHideUID(const std::vector<int>& uIds) {
    hidden_ = uIds;
    reloadData(true);
}

// Adds to the blocks already set; an id given again takes the new label. Nothing is redrawn here,
// so the icons change at the next reload.
void CharaList::setBlockUID(const std::vector<int>& uIds, IconLabelType type) {
    for (int uId : uIds) blocked_[uId] = type;
}

void CharaList::setSelectUID(const std::vector<int>& uIds) {
    for (int uId : uIds) tap(uId);
}

bool CharaList::setSelectIcon(int uId) {
    bool added = false;
    auto it = std::find(selected_.begin(), selected_.end(), uId);
    if (it == selected_.end()) {
        // A full selection refuses the new id and returns false; nothing already chosen is pushed
        // out.
        if (static_cast<int>(selected_.size()) < selectMax_) {
            selected_.push_back(uId);
            added = true;
        }
    } else {
        selected_.erase(it);
    }
    // The numbers on other icons can change too: removing the second of three turns the third into
    // number 2. The grid is therefore redrawn, and the offset is saved first because reloadData()
    // goes back to the first row.
    const engine::Vec2 offset = contentOffset();
    reloadData(false);
    setContentOffset(offset);
    return added;
}

void CharaList::clearSelect() { selected_.clear(); }

// Keeps a copy of the master row for iconLabel(), which marks matching materials from the next
// reload on.
void CharaList::setLimitCharaId(int characterId) { limitCharacter_ = masterOf(characterId); }

void CharaList::setSortKey(const Elements& excluded, SortKey key, int themeId) {
    sortKey_ = key;
    excluded_ = excluded;
    chosenTheme_ = themeId;
    // Theme ids start at 1 here; a lower value means no theme was chosen and brings back the plain
    // grid.
    themeMode_ = themeId >= 1;
    reloadData(false);
    sortList();
    reloadData(false);
    if (themeId < 1) return;
    auto it = std::find(themeIds_.begin(), themeIds_.end(), themeId);
    // The chosen theme may have been filtered away; the grid then stays at its first row.
    if (it == themeIds_.end()) return;
    const int k = static_cast<int>(it - themeIds_.begin());
    const float contentHeight = containerSize().height;
    // The first two terms are the height above the header of theme k: k headers plus the icon rows
    // between them. The last term turns this into an offset from the bottom. With first rows 0 and
    // 3, k = 1 gives 40 + 160 = 200; a view of 187 and a content of 560 give 200 + 187 - 560 =
    // -173.
    const float y = kCellCategorySize.height * k + kCellSize.height * (themeFirstRows_[k] - k) +
                    (viewSize().height - contentHeight);
    // Capped at 0, the offset that shows the end of the content, for a theme too near the end to
    // be scrolled to the top.
    setContentOffset({0, std::min(0.0f, y)});
}

void CharaList::changeTheme(bool themeMode) {
    themeMode_ = themeMode;
    reloadData(false);
}

// ---- cells ----

engine::Size CharaList::tableCellSizeForIndex(engine::ui::TableView*, size_t index) {
    if (themeMode_ && std::find(themeFirstRows_.begin(), themeFirstRows_.end(), static_cast<int>(index)) !=
                          themeFirstRows_.end()) {
        return kCellCategorySize;
    }
    return kCellSize;
}

size_t CharaList::numberOfCellsInTableView(engine::ui::TableView*) {
    return themeMode_ ? static_cast<size_t>(themeRowCount_) : static_cast<size_t>(rowsFor(displayList_.size()));
}

std::vector<engine::Node*> CharaList::hideCellPlaces(CSLoaderEx* layout) {
    std::vector<engine::Node*> places;
    for (int i = 0; i < kIconMax; ++i) {
        engine::Node* place = layout->searchChild("icon_node0" + std::to_string(i + 1));
        // A missing place is kept as null, so index i always means the same column and the result
        // always has kIconMax entries.
        places.push_back(place);
        if (place) place->setVisible(false);
    }
    if (engine::Node* header = layout->childByTag(kCategoryTag)) header->setVisible(false);
    return places;
}

// Fills one cell for its index. A cell layout may still hold what it showed before, so the places
// and the header are hidden first and then shown again as needed.
void CharaList::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout) return;
    const std::vector<engine::Node*> places = hideCellPlaces(layout);
    engine::Node* header = layout->childByTag(kCategoryTag);

    const std::vector<UserCharacterValueEx>* rows = &displayList_;
    int iconRow = static_cast<int>(index);
    if (themeMode_) {
        // Finds the last theme whose header is at or above this cell. With first rows 0, 3 and 5,
        // cell 3 is the header of theme 1, and cell 4 belongs to the same theme with iconRow 4 - 3
        // - 1 = 0.
        size_t k = 0;
        bool found = false;
        for (size_t t = 0; t < themeFirstRows_.size(); ++t) {
            if (themeFirstRows_[t] <= static_cast<int>(index)) {
                k = t;
                found = true;
            }
        }
        if (!found) return;
        if (themeFirstRows_[k] == static_cast<int>(index)) {
            // The header is created once per layout and found again by its tag, so a later header
            // row in the same layout changes just the text.
            if (!header) {
                header = CSLoaderEx::createNode(kCategoryFile);
                if (!header) return;
                header->setContentSize(kCellCategorySize);
                header->setAnchor({0.5f, 0.5f});
                header->setPosition(kCellCategorySize.width / 2, kCellCategorySize.height / 2);
                layout->addChild(header, 0, kCategoryTag);
            }
            header->setVisible(true);
            if (auto* loader = dynamic_cast<CSLoaderEx*>(header)) {
                loader->setLabelString("frame.text", ThemaMaster::getOrCreate()->getValueFromPrimaryKey(themeIds_[k])->name());
            }
            // Icons left from an earlier use of this layout are unregistered before their nodes
            // are removed.
            icons_.forget(layout);
            for (engine::Node* place : places) {
                if (place) place->removeAllChildren();
            }
            return;
        }
        rows = &shownThemeGroups_[themeIds_[k]];
        iconRow = static_cast<int>(index) - themeFirstRows_[k] - 1;
    }

    icons_.forget(layout);
    for (int i = 0; i < kIconMax; ++i) {
        engine::Node* place = places[static_cast<size_t>(i)];
        if (!place) continue;
        place->removeAllChildren();
        // Position in the sorted rows: icon row 2, column 3 is entry 15. Past the end, the place
        // stays empty and hidden.
        const size_t n = static_cast<size_t>(iconRow * kIconMax + i);
        if (n >= rows->size()) continue;
        const UserCharacterValueEx& row = (*rows)[n];
        auto it = std::find(selected_.begin(), selected_.end(), row.u_id());
        // Selection order counted from 1; 0 stands for not selected.
        const int number = it == selected_.end() ? 0 : static_cast<int>(it - selected_.begin()) + 1;
        CharaIconSprite* icon = CharaIconSprite::create(
            UiDataProvider::OwnedCharacter{row.character_id(), row.lock_flg(), row.limit_num(), row.new_flag()}, number);
        if (!icon) continue;
        icon->setTag(row.u_id());
        icon->setAnchor({0.5f, 0.5f});
        icon->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
        place->addChild(icon);
        icons_.add(layout, icon);
        iconLabel(icon, row);
        // Gives the icon the visible rectangle of the list, in world coordinates, as its touch
        // area. This needs a parent, so the owner should attach the list before its first reload;
        // without one the area is not set.
        if (parent()) {
            const engine::Size& view = viewSize();
            const engine::Vec2 corner = parent()->toWorldSpace(
                {position().x - view.width * anchor().x, position().y - view.height * anchor().y});
            icon->setTouchArea({corner.x, corner.y, view.width, view.height});
        }
        icon->setKeepTouchCallbackFunc([this](engine::Node* sender) { callbackIconTouchLong(sender); }, kLongPressSeconds);
        // A blocked icon gets no short tap but keeps the long press, so its detail can still be
        // opened.
        if (!isBlocked(row.u_id())) {
            icon->setTouchCallbackFunc(TouchBase::ShortTouch, [this](engine::Node* sender) { callbackIconTouch(sender); });
        }
        place->setVisible(true);
    }
}

void CharaList::iconLabel(CharaIconSprite* icon, const UserCharacterValueEx& row) {
    // These four keys would draw the level strip, which says nothing for a placeholder row, so the
    // icon is left plain.
    if (recollectionMode_ && (sortKey_ == kSortRarity || sortKey_ == kSortLevel || sortKey_ == kSortGetDate ||
                              sortKey_ == kSortCharacterId)) {
        return;
    }
    showSortStrip(icon, row, sortKey_);
    if (isParty(row.u_id())) icon->showParty();
    auto addLabel = [icon](IconLabelType type) {
        const std::string image = labelImage(type);
        if (image.empty()) return;
        if (engine::Sprite* label = engine::Sprite::create(image)) {
            label->setAnchor({0.5f, 0.5f});
            label->setPosition(icon->contentSize().width / 2, icon->contentSize().height / 2);
            icon->addChild(label);
        }
    };
    // A block takes precedence: the material mark below is not considered for a blocked icon.
    if (auto it = blocked_.find(row.u_id()); it != blocked_.end()) {
        icon->setColor(EngineUtils::kGrayScale);
        addLabel(it->second);
        return;
    }
    // A character id of 0 means setLimitCharaId() has not set a base, so no materials are marked.
    if (limitCharacter_.character_id() == 0) return;
    const CharacterMasterValueEx& master = masterOf(row.character_id());
    if (master.character_root_id() == limitCharacter_.character_root_id()) {
        addLabel(kLabelLimitMaterial);
    } else if (limitCharacter_.evolution_character_ids().empty() && master.rarity() == limitCharacter_.rarity() &&
               SynthesisExpCharacterIni::getOrCreate()->getLimit(row.character_id()) != 0) {
        addLabel(kLabelLimitMaterial);
    }
}

CharaIconSprite* CharaList::iconOf(int uId) const { return icons_.find(uId); }

// ---- touches ----

void CharaList::callbackIconTouch(engine::Node* sender) {
    if (!sender) return;
    // Read now, because the icon may be gone by the time the posted tap runs.
    const int uId = sender->tag();
    // The grid is redrawn by the tap; the icon that was touched must not be pulled out from
    // under its own touch handler.
    engine::Handle<CharaList> self(this);
    engine::postToMainThread([self, uId] { self->tap(uId); });
}

void CharaList::tap(int uId) {
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    // Checked again here because setSelectUID() comes in without passing an icon, and a block may
    // be set between a touch and its posted tap.
    if (isBlocked(uId)) return;
    // With a maximum below 2 there is no selection to keep, and the tap is just reported.
    // Otherwise the toggle comes first, so the callback sees the selection as it is after the tap.
    if (selectMax_ >= 2) setSelectIcon(uId);
    if (_tapCallback) _tapCallback(uId);
}

void CharaList::callbackIconTouchLong(engine::Node* sender) {
    // Placeholder rows do not come from the player's own characters, so there is no owned row to
    // look up by the tag.
    if (!sender || recollectionMode_) return;
    const UserCharacterValueEx row = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(sender->tag());
    if (engine::Scene* detail = CharacterDetailScene::createScene(row, selectMax_ == 1)) {
        SceneBase::pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}
