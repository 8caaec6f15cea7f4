#pragma once

#include <map>
#include <string>
#include <vector>

#include "character/CharaList.h"
#include "data/master/CharacterMasterValueEx.h"
#include "ui/CSTableView.h"

class CharaIconSprite;

// The book of characters: every character of the master table, six to a row, sorted by one of
// the character sort keys, with elements left out, and (once a theme is chosen) grouped under a
// caption per party theme. A character the player has ever obtained opens its detail; the others
// are silhouettes with a "?".
class DocumentCharaList : public CSTableView {
public:
    static constexpr engine::Size kListSize = CharaList::kListSize;
    static constexpr engine::Size kCellSize = CharaList::kCellSize;
    static constexpr engine::Size kCellCategorySize = CharaList::kCellCategorySize;
    static constexpr engine::Size kSellListSize = CharaList::kSellListSize;
    static constexpr int kIconMax = CharaList::kIconMax;
    static constexpr int kCategoryTag = CharaList::kCategoryTag;

    static DocumentCharaList* create() { return engine::createObject<DocumentCharaList>(); }
    bool init() override;
    DocumentCharaList() = default;

    // contents
    virtual CharaList::SortKey getSortKey() const { return sortKey_; }
    // `rebuild`: reads the master rows and the theme map again; always sorts and redraws.
    virtual void reloadData(bool rebuild);
    void sortList();
    void changeTheme(bool grouping);
    void setSortKey(const CharaList::Elements& excluded, int key, int themeId);
    static std::string getSortLabel(int key);

    // order
    // The value a key compares of a character.
    static long getCharaDataFromSortKey(const CharacterMasterValueEx& character, int key);
    static bool charaDataEqual(const CharacterMasterValueEx& a, const CharacterMasterValueEx& b, int key);
    static bool charaDataComparison(const CharacterMasterValueEx& a, const CharacterMasterValueEx& b, int key);
    // True when a comes first under the key: ascending for element, kind, skill and no key,
    // descending for the others; equal values by ascending character id.
    static bool sortDesc(const CharacterMasterValueEx& a, const CharacterMasterValueEx& b, int key);

    // state
    const std::vector<CharacterMasterValueEx>& getFlatList() const { return flatList_; }
    const std::map<int, std::vector<CharacterMasterValueEx>>& getGroups() const { return groups_; }
    const std::vector<int>& getGroupKeys() const { return groupKeys_; }
    const std::vector<int>& getCaptionRows() const { return captionRows_; }
    bool isGrouping() const { return grouping_; }
    int getTheme() const { return theme_; }
    const CharaList::Elements& getExcluded() const { return excluded_; }
    bool isCaptionRow(size_t row) const;
    // The icon of a character in a drawn row, or null.
    CharaIconSprite* iconOf(int characterId) const;

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    virtual engine::Size tableCellSizeForIndex(engine::ui::TableView* table, size_t row) override;
    size_t numberOfCellsInTableView(engine::ui::TableView*) override;
    void csbDataConvert(CSLoaderEx* layout, size_t row) override;

    virtual void callbackIconTouch(engine::Node* sender);

private:
    std::vector<CharacterMasterValueEx> filteredAndSorted(const std::vector<CharacterMasterValueEx>& rows) const;

    CharaList::SortKey sortKey_ = CharaList::kSortCharacterId;
    std::vector<CharacterMasterValueEx> characters_;
    std::map<int, std::vector<CharacterMasterValueEx>> themeMap_;
    std::vector<CharacterMasterValueEx> flatList_;
    std::map<int, std::vector<CharacterMasterValueEx>> groups_;
    std::vector<int> groupKeys_;
    std::vector<int> captionRows_;
    int groupedRows_ = 0;
    bool grouping_ = false;
    int theme_ = 0;
    CharaList::Elements excluded_;
};
