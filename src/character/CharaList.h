#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/PHPDefine.h"
#include "data/master/CharacterMasterValueEx.h"
#include "data/user/UserCharacterValueEx.h"
#include "ui/CSTableView.h"
#include "ui/CellIcons.h"
#include "ui/CharaIconSprite.h"

// The scrolling grid of the player's characters, six to a row, that the character screens embed:
// the box and pickers, the sell selection and the synthesis material picker. It copies the rows
// (or, in recollection mode, placeholders of the characters with replayable stories), leaves out
// hidden characters and excluded elements, sorts party members first, keeps an ordered selection
// and reports taps by u_id; a long press opens the character's detail. In theme mode the rows
// are grouped under a header per theme.
class CharaList : public CSTableView {
public:
    enum SortKey : int {
        kSortRarity = 0,
        kSortLevel = 1,
        kSortElement = 2,
        kSortKind = 3,
        kSortCost = 4,
        kSortHp = 5,
        kSortAttack = 6,
        kSortDefense = 7,
        kSortSpeed = 8,
        kSortGetDate = 9,
        kSortSkill = 10,
        kSortCharacterId = 11,
    };
    // The centre label of a blocked icon.
    enum IconLabelType : int {
        kLabelInUse = 0,
        kLabelCostOver = 1,
        kLabelSameLine = 2,
        kLabelUnused = 3,
        kLabelLimitMaterial = 4,
        kLabelNone = 5,
    };
    using Elements = std::vector<PHPDefine::CharacterElement>;

    static constexpr int kIconMax = 6;
    static constexpr int kCategoryTag = 99999;
    static constexpr engine::Size kListSize{423.5f, 230};
    static constexpr engine::Size kSellListSize{423.5f, 187};
    static constexpr engine::Size kCellSize{423.5f, 80};
    static constexpr engine::Size kCellCategorySize{423.5f, 40};
    static constexpr const char* kCellFile = "csb/chara/CharaListItemLayer.csb";
    static constexpr const char* kCategoryFile = "csb/chara/CharaListCategoryNameLayer.csb";
    // How long a finger rests on an icon before its detail opens.
    static constexpr float kLongPressSeconds = 1.0f;

    // creation: the cells are drawn at the owner's first reloadData
    static CharaList* create(bool sellLayout, int selectMax, bool recollectionMode);
    bool init(bool sellLayout, int selectMax, bool recollectionMode);
    using CSTableView::init;
    CharaList() = default;
    ~CharaList() override;

    // What a centre label shows; "" for none.
    static std::string labelImage(IconLabelType type);
    static std::string getSortLabel(SortKey key);

    // contents
    void reloadData(bool refetch);
    void setHideUID(const std::vector<int>& uIds);
    void setBlockUID(const std::vector<int>& uIds, IconLabelType type);
    // Taps each, in order, as the player would.
    void setSelectUID(const std::vector<int>& uIds);
    // Toggles the character in the selection; true when it was added.
    bool setSelectIcon(int uId);
    void clearSelect();
    void setLimitCharaId(int characterId);
    void setSortKey(const Elements& excluded, SortKey key, int themeId);
    void changeTheme(bool themeMode);
    // Set by the owning screen; a tap on an icon that is not blocked calls it.
    std::function<void(int uId)> _tapCallback;

    // state
    int getSelectMax() const { return selectMax_; }
    SortKey getSortKey() const { return sortKey_; }
    const std::vector<int>& getSelectUID() const { return selected_; }
    const std::vector<UserCharacterValueEx>& getDisplayList() const { return displayList_; }
    const std::vector<UserCharacterValueEx>& getAllCharacters() const { return allCharacters_; }
    // The characters of the shown theme, sorted; empty for a theme not shown.
    std::vector<UserCharacterValueEx> getThemeCharacters(int themeId) const;
    const std::vector<int>& getThemeIds() const { return themeIds_; }
    const std::vector<int>& getThemeFirstRows() const { return themeFirstRows_; }
    bool isThemeMode() const { return themeMode_; }
    bool isRecollectionMode() const { return recollectionMode_; }
    bool isBlocked(int uId) const { return blocked_.count(uId) != 0; }
    // How many characters are listed (after hiding and the element filter).
    size_t characterCount() const;
    // The icon of the character placed in a drawn cell; null when it is not drawn.
    CharaIconSprite* iconOf(int uId) const;

    // The order of two characters under the key: true when a comes first.
    static bool sortDesc(const UserCharacterValueEx& a, const UserCharacterValueEx& b, SortKey key);
    static bool charaDataEqual(const UserCharacterValueEx& a, const UserCharacterValueEx& b, SortKey key);
    static bool charaDataComparison(const UserCharacterValueEx& a, const UserCharacterValueEx& b, SortKey key);
    // The six icon places of a row cell of the grid's layout, hidden, with its header hidden too.
    static std::vector<engine::Node*> hideCellPlaces(CSLoaderEx* layout);
    // The status strip the key draws on a character's icon (the level for keys without one).
    static void showSortStrip(CharaIconSprite* icon, const UserCharacterValueEx& row, SortKey key);

    // data source
    engine::Size cellSizeForTable(engine::ui::TableView* table) override { return kCellSize; }
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, size_t index) override;
    size_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;

    // icon callbacks
    void callbackIconTouch(engine::Node* sender);
    void callbackIconTouchLong(engine::Node* sender);

private:
    std::vector<UserCharacterValueEx> fetch() const;
    static std::vector<UserCharacterValueEx> recollectionSource();
    void buildThemeGroups();
    void sortList();
    std::vector<UserCharacterValueEx> filtered(const std::vector<UserCharacterValueEx>& rows) const;
    void iconLabel(CharaIconSprite* icon, const UserCharacterValueEx& row);
    void tap(int uId);

    int selectMax_ = 0;
    SortKey sortKey_ = kSortCharacterId;
    std::vector<UserCharacterValueEx> allCharacters_;
    std::vector<UserCharacterValueEx> displayList_;
    std::vector<int> selected_;
    std::vector<int> hidden_;
    std::map<int, IconLabelType> blocked_;
    std::map<int, std::vector<UserCharacterValueEx>> themeGroups_;
    std::map<int, std::vector<UserCharacterValueEx>> shownThemeGroups_;
    int themeRowCount_ = 0;
    std::vector<int> themeIds_;
    std::vector<int> themeFirstRows_;
    bool themeMode_ = false;
    Elements excluded_;
    int chosenTheme_ = 0;
    bool recollectionMode_ = false;
    CellIcons<CharaIconSprite> icons_;
    CharacterMasterValueEx limitCharacter_;
};
