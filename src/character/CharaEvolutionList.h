#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "character/CharaList.h"
#include "data/user/UserCharacterValueEx.h"
#include "ui/CSTableView.h"
#include "ui/CellIcons.h"

class CharaIconSprite;

// The evolution selection's grid, six icons a row, in two sections: the characters that have an
// evolution route and those that have a derivation route (a character with both is in both). A
// character that cannot take any route yet (below its top level, or no route's materials at
// hand) is grey with the evolution marks; the others blink in their rarity's frame. In theme mode
// each section is grouped under a header per theme. Taps report the u_id and its section.
class CharaEvolutionList : public CSTableView {
public:
    enum CateType : int { kCateEvolution = 0, kCateDerivation = 1 };
    // One table row: its section, what it is (0 an icon row, 1 the section header, 2 a theme
    // header), its theme (0 outside theme mode) and its row within the section or theme.
    struct CellData {
        int section = 0;
        int type = 0;
        int themeId = 0;
        int row = 0;
        bool operator==(const CellData&) const = default;
    };
    enum CellType : int { kCellIcons = 0, kCellSection = 1, kCellTheme = 2 };
    using Rows = std::vector<const UserCharacterValueEx*>;
    using TapCallback = std::function<void(int uId, int section)>;

    static constexpr int kIconMax = 6;
    static constexpr int kCategoryTag = 99999;
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kCellSize{423.5f, 80};
    static constexpr engine::Size kCellCategorySize{423.5f, 40};
    static constexpr const char* kCellFile = "csb/chara/CharaListItemLayer.csb";
    static constexpr const char* kCategoryFile = "csb/chara/CharaListCategoryNameLayer.csb";
    static constexpr const char* kCategoryName[2] = {"進化可能キャラクター", "進化派生可能キャラクター"};
    static constexpr float kLongPressSeconds = 1.0f;

    static CharaEvolutionList* create() { return engine::createObject<CharaEvolutionList>(); }
    bool init() override;
    using CSTableView::init;
    CharaEvolutionList() = default;

    // contents
    void reloadData(bool refetch);
    void sortList();
    void changeTheme(bool themeMode);
    void setSortKey(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId);
    CharaList::SortKey getSortKey() const { return sortKey_; }
    // The key's caption; a key above 11 has none.
    static std::string getSortLabel(CharaList::SortKey key) { return CharaList::getSortLabel(key); }
    TapCallback _tapCallback;

    // state
    const Rows& getEvolutionRows() const { return evolutionRows_; }
    const Rows& getDerivationRows() const { return derivationRows_; }
    const Rows& getShownRows(CateType section) const {
        return section == kCateEvolution ? shownEvolution_ : shownDerivation_;
    }
    const std::vector<CellData>& getCells() const { return cells_; }
    bool isThemeMode() const { return themeMode_; }
    bool isLevelShort(int uId) const;
    bool isMaterialShort(int uId, CateType section) const;
    // The icon of the character drawn in the section; null when none is drawn. The first form
    // looks in either section.
    CharaIconSprite* iconOf(int uId) const { return icons_.find(uId); }
    CharaIconSprite* iconOf(int uId, CateType section) const;

    // The order of two characters under the key (party members first, ties by character id).
    static bool sortDesc(const UserCharacterValueEx& a, const UserCharacterValueEx& b, CharaList::SortKey key);

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return cells_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    // icons
    void callbackIconTouch(engine::Node* sender);
    void callbackIconTouchLong(engine::Node* sender);

private:
    void rebuild();
    Rows filtered(const Rows& rows) const;
    void addSectionCells(int section, const Rows& shown, const std::map<int, Rows>& shownByTheme);
    void iconLabel(CharaIconSprite* icon, const UserCharacterValueEx& row, CateType section);
    void forgetIcons(engine::Node* place);

    CharaList::SortKey sortKey_ = CharaList::kSortCharacterId;
    std::vector<UserCharacterValueEx> rows_;
    Rows evolutionRows_;
    Rows derivationRows_;
    std::map<int, Rows> evolutionByTheme_;
    std::map<int, Rows> derivationByTheme_;
    Rows shownEvolution_;
    Rows shownDerivation_;
    std::map<int, Rows> shownEvolutionByTheme_;
    std::map<int, Rows> shownDerivationByTheme_;
    std::map<const engine::Node*, CateType> iconSections_;
    std::vector<CellData> cells_;
    bool themeMode_ = false;
    CharaList::Elements excluded_;
    int chosenTheme_ = 0;
    std::vector<int> levelShort_;
    std::vector<int> noEvolutionMaterial_;
    std::vector<int> noDerivationMaterial_;
    CellIcons<CharaIconSprite> icons_;
};
