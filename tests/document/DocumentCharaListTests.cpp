/*
 * Checks the character book against values worked out afresh from the master tables: which rows it
 * lists, how a sort key orders them, which icons are silhouettes and how themes split the list
 * into captioned groups. Tests open the screen through book() and then change the list in one of
 * two ways: through the sort popup, with openSort, chooseTheme and apply in that order, or by
 * calling callbackSortPopup directly. Either way the result is read back from the
 * DocumentCharaList that the screen hands out. Row counts assume six icons to a row.
 */
#include "DocumentTestSupport.h"
#include "character/CharaSortPopup.h"
#include "character/ThemePullDown.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ThemaMaster.h"
#include "document/DocumentCharaList.h"
#include "document/DocumentItemListScene.h"

namespace {

using doctest::DocumentScreenTest;

// Keeps the order of the rows, so a comparison with the result checks the sorting as well as the
// membership.
std::vector<int> idsOf(const std::vector<CharacterMasterValueEx>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.character_id());
    return ids;
}

class DocumentCharaListTest : public DocumentScreenTest {
protected:
    // Kind 5 is the character book; the same scene class shows other books for other kinds.
    DocumentItemListScene* book() { return open<DocumentItemListScene>("document-list", {{"kind", engine::Value(5)}}); }
    // The ASSERT ends only this helper, so after a failure the calling test runs on with the popup
    // closed.
    void openSort(DocumentItemListScene* screen) {
        tap(screen->getLayout(), "sort_button");
        settle();
        ASSERT_TRUE(screen->getSortPopup()->isOpen());
    }
    // The pull-down's cell of a theme: none first, then the themes in the table's order.
    static int cellOfTheme(int themeId) {
        // The cell follows from the row's place in the table, not from the id: with ids 2, 4, 7 in
        // that order, theme 4 is found at i = 1 and so has cell 2.
        std::vector<ThemaMasterValue> themes;
        ThemaMaster::getOrCreate()->getValueToVector(themes);
        for (size_t i = 0; i < themes.size(); ++i) {
            if (themes[i].thema_id() == themeId) return static_cast<int>(i) + 1;
        }
        // Theme 0, or an id the table lacks, falls through to the cell that stands for no theme.
        return 0;
    }
    void chooseTheme(CharaSortPopup* p, int themeId) {
        tap(p, "background.pull_down");
        // The cell is looked up after the pull-down has had time to open, and the second wait lets
        // the choice finish before the caller taps the popup's own buttons.
        settle(0.4f);
        ASSERT_NE(p->getThemePullDown()->cellAt(cellOfTheme(themeId)), nullptr);
        touches.tapNode(p->getThemePullDown()->cellAt(cellOfTheme(themeId))->root());
        settle(0.4f);
    }
    // Choices made in the popup reach the list through this button, so checks on the list belong
    // after it.
    void apply(CharaSortPopup* p) {
        tap(p, "add_button");
        settle();
    }
    // The character's icon in the flat list, its row scrolled into sight.
    CharaIconSprite* iconInSight(DocumentCharaList* list, int characterId) {
        const auto& rows = list->getFlatList();
        // Dividing the position by the icons per row gives the table row: at six per row, position
        // 13 is in row 2. This holds for the flat list alone, since caption rows shift the
        // numbering of a grouped one.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].character_id() != characterId) continue;
            support::ScreenSteps(frames, touches).row(list, i / DocumentCharaList::kIconMax);
            return list->iconOf(characterId);
        }
        return nullptr;
    }
    static std::vector<int> allIds() {
        std::vector<int> ids;
        for (const auto& [id, row] : CharacterMaster::getOrCreate()->getValue()) ids.push_back(id);
        return ids;
    }
};

TEST_F(DocumentCharaListTest, TheBookListsEveryCharacterAndTheSortPopupLacksLevelAndArrival) {
    DocumentItemListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "info_frame.title"), "キャラクター数");
    // An undated row adds to this number although its icon is drawn as a silhouette.
    EXPECT_EQ(text(layout, "info_frame.now"), "9") << "every book row, the undated one too";
    EXPECT_EQ(text(layout, "info_frame.max"), std::to_string(allIds().size()));
    EXPECT_EQ(text(layout, "sort_item_frame.text"), "");
    DocumentCharaList* list = screen->getCharaList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(idsOf(list->getFlatList()), allIds()) << "no key: ascending ids";
    EXPECT_FALSE(list->isGrouping());
    // Adding 5 before dividing rounds up, so a part-filled last row counts: 13 characters give 18
    // / 6 = 3 rows, 12 give 17 / 6 = 2.
    EXPECT_EQ(list->numberOfCellsInTableView(list), (allIds().size() + 5) / 6);
    CharaSortPopup* p = screen->getSortPopup();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(enabled(p, "background.level_button"));
    EXPECT_FALSE(enabled(p, "background.get_date_button"));
    EXPECT_TRUE(enabled(p, "background.rarity_button"));
}

// Every key against its column: ascending for element, kind, skill and no key, descending for
// the rest, and ascending ids among equal values either way.
TEST_F(DocumentCharaListTest, EachKeyOrdersByItsValueWithEqualValuesByAscendingId) {
    // Follows skill_id into the skill table, so each character in the fixture needs a skill row
    // there.
    auto skillKind = [](const CharacterMasterValueEx& c) {
        return static_cast<long>(CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(c.skill_id())->kind());
    };
    // Stats are compared at the first level the character lists, or at level 0 when it lists none.
    auto level = [](const CharacterMasterValueEx& c) { return c.lv_list().empty() ? 0 : c.lv_list().front(); };
    // The value function gives the number the sorted rows are judged by. Key 9 gives 0 for every
    // row, which turns every pair into a tie and so demands plain ascending ids. Key 12 has no
    // label and is expected to order by rarity, as key 0 does.
    const struct {
        int key;
        const char* label;
        bool ascending;
        std::function<long(const CharacterMasterValueEx&)> value;
    } cases[] = {
        {0, "レアリティ", false, [](const auto& c) { return static_cast<long>(c.rarity()); }},
        {2, "属性", true, [](const auto& c) { return static_cast<long>(c.element()); }},
        {3, "種族", true, [](const auto& c) { return static_cast<long>(c.kind()); }},
        {4, "コスト", false, [](const auto& c) { return static_cast<long>(c.cost()); }},
        {5, "体力", false, [&](const auto& c) { return static_cast<long>(c.getStatusFromLevel(level(c), c.hp())); }},
        {6, "攻撃力", false, [&](const auto& c) { return static_cast<long>(c.getStatusFromLevel(level(c), c.attack())); }},
        {7, "防御力", false, [&](const auto& c) { return static_cast<long>(c.getStatusFromLevel(level(c), c.defense())); }},
        {8, "行動力", false, [&](const auto& c) { return static_cast<long>(c.getStatusFromLevel(level(c), c.speed())); }},
        {9, "入手順", false, [](const auto&) { return 0L; }},
        {10, "スキル", true, skillKind},
        {11, "", true, [](const auto& c) { return static_cast<long>(c.character_id()); }},
        {12, "", false, [](const auto& c) { return static_cast<long>(c.rarity()); }},
    };
    DocumentItemListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    DocumentCharaList* list = screen->getCharaList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The empty set leaves no element out and theme 0 asks for no grouping, so only the key
        // varies between the cases.
        screen->callbackSortPopup({}, c.key, 0);
        EXPECT_EQ(text(screen->getLayout(), "sort_item_frame.text"), c.label);
        const auto& rows = list->getFlatList();
        // The full row count matters because the loop below compares neighbours and would pass
        // silently on a short or empty list.
        ASSERT_EQ(rows.size(), allIds().size());
        int ties = 0;
        for (size_t i = 1; i < rows.size(); ++i) {
            const long a = c.value(rows[i - 1]);
            const long b = c.value(rows[i]);
            if (a == b) {
                ++ties;
                EXPECT_LT(rows[i - 1].character_id(), rows[i].character_id());
            } else {
                // Unequal neighbours must step in the key's direction. For rarity, 5 before 3
                // makes a < b false, which equals ascending = false; 3 before 5 would fail.
                EXPECT_EQ(a < b, c.ascending) << rows[i - 1].character_id() << " before " << rows[i].character_id();
            }
        }
        // Without a tie the id rule above would go untested. Key 11 is exempt because its value is
        // the id itself, which no two rows share.
        if (c.key != 11) EXPECT_GT(ties, 0) << "the fixture has equal values to order";
    }
}

TEST_F(DocumentCharaListTest, AnUndatedBookRowIsASilhouetteAndAnObtainedCharacterOpensItsDetail) {
    const struct {
        int characterId;
        bool obtained;
    } cases[] = {{1, true}, {5609, true}, {5604, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characterId);
        // A detail double covers the book; each case opens it again.
        DocumentItemListScene* screen = book();
        ASSERT_NE(screen, nullptr);
        DocumentCharaList* list = screen->getCharaList();
        CharaIconSprite* icon = iconInSight(list, c.characterId);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(black(icon), !c.obtained);
        // The count starts at the icon's parent, so a mark placed beside the icon is found too.
        EXPECT_EQ(questionMarks(icon->parent()), c.obtained ? 0 : 1);
        // The maker's count grows over the cases, so each case compares with the count just before
        // its own tap.
        const int before = makers.count(ItemUtils::kCharacterDetailScreen);
        touches.tapNode(icon);
        // Silhouettes need this wait as well: a detail opened by mistake gets time to show up in
        // the count.
        settle(0.2f);
        EXPECT_EQ(makers.count(ItemUtils::kCharacterDetailScreen), before + (c.obtained ? 1 : 0));
        // For a silhouette the last recorded argument would belong to an earlier case, so it is
        // read only where a detail should have opened.
        if (c.obtained) EXPECT_EQ(lastArg(ItemUtils::kCharacterDetailScreen, "character_id"), c.characterId);
    }
}

TEST_F(DocumentCharaListTest, ChoosingAThemeGroupsTheListAndScrollsItsCaptionToTheTop) {
    DocumentItemListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    openSort(screen);
    CharaSortPopup* p = screen->getSortPopup();
    tap(p, "background.rarity_button");
    chooseTheme(p, 2);
    apply(p);
    DocumentCharaList* list = screen->getCharaList();
    ASSERT_TRUE(list->isGrouping());
    EXPECT_EQ(text(screen->getLayout(), "sort_item_frame.text"), "レアリティ");
    // Every theme some character lists, ascending, each a caption row and its icon rows.
    std::map<int, int> members;
    for (const auto& [id, row] : CharacterMaster::getOrCreate()->getValue()) {
        // A character counts once for each theme it lists, so the group sizes can add up to more
        // than the number of characters.
        for (int theme : row->thema_id_list()) ++members[theme];
    }
    std::vector<int> keys;
    std::vector<int> captions;
    int rows = 0;
    for (const auto& [theme, n] : members) {
        keys.push_back(theme);
        // A caption's index is the number of rows before it. Groups of 7 and 2 members have their
        // captions at 0 and 3, since 7 members need 1 + 12 / 6 = 3 rows, and the total comes to 5.
        captions.push_back(rows);
        rows += 1 + (n + 5) / 6;
    }
    EXPECT_EQ(list->getGroupKeys(), keys);
    EXPECT_EQ(list->getCaptionRows(), captions);
    EXPECT_EQ(list->numberOfCellsInTableView(list), static_cast<size_t>(rows));
    // Row 0 is the first group's caption, 40 high, and row 1 its first row of icons, 80 high.
    EXPECT_EQ(list->tableCellSizeForIndex(list, 0).height, 40);
    EXPECT_EQ(list->tableCellSizeForIndex(list, 1).height, 80);
    // Theme 2's caption stands at the top of the view.
    const size_t k = static_cast<size_t>(std::find(keys.begin(), keys.end(), 2) - keys.begin());
    // Guards the index into captions below, as find gives the end when no character lists theme 2.
    ASSERT_LT(k, keys.size());
    frames.step();
    engine::ui::TableCell* caption = list->cellAtIndex(static_cast<size_t>(captions[k]));
    ASSERT_NE(caption, nullptr);
    // Positions grow upwards, so the caption's top edge is its y plus its height of 40. In a view
    // 600 high with an offset of -360, a caption at y 920 gives 920 + 40 - 360 = 600, the top of
    // the view.
    EXPECT_FLOAT_EQ(caption->position().y + 40 + list->contentOffset().y, list->viewSize().height);
    CSLoaderEx* row = CSTableView::layoutOf(caption);
    ASSERT_NE(row, nullptr);
    auto* header = dynamic_cast<CSLoaderEx*>(row->childByTag(DocumentCharaList::kCategoryTag));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(text(header, "frame.text"), "旅人");
    shootDocument("chara-book-themes");

    // Rarity order inside each group.
    for (const auto& [theme, group] : list->getGroups()) {
        for (size_t i = 1; i < group.size(); ++i) EXPECT_GE(group[i - 1].rarity(), group[i].rarity());
    }

    // No theme: the flat list again.
    openSort(screen);
    chooseTheme(p, 0);
    apply(p);
    EXPECT_FALSE(list->isGrouping());
    EXPECT_EQ(list->numberOfCellsInTableView(list), (allIds().size() + 5) / 6);
    // With the captions gone, row 0 is a row of icons again.
    EXPECT_EQ(list->tableCellSizeForIndex(list, 0).height, 80);
}

TEST_F(DocumentCharaListTest, AnElementLeftOutLeavesTheFlatListEveryGroupAndEmptiedCaptions) {
    DocumentItemListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    DocumentCharaList* list = screen->getCharaList();
    auto fire = [](const CharacterMasterValueEx& c) { return c.element() == PHPDefine::kCharacterElementFire; };
    screen->callbackSortPopup({PHPDefine::kCharacterElementFire}, CharaList::kSortCharacterId, 0);
    EXPECT_TRUE(std::none_of(list->getFlatList().begin(), list->getFlatList().end(), fire));
    // The smaller size proves that the filter removed something; none_of alone would also pass if
    // the book had no character of fire.
    EXPECT_LT(list->getFlatList().size(), allIds().size());

    // Theme 4 lists only a character of fire.
    ASSERT_EQ(CharacterMaster::getOrCreate()->getValueFromPrimaryKey(4)->element(), PHPDefine::kCharacterElementFire);
    screen->callbackSortPopup({}, CharaList::kSortCharacterId, 1);
    // The check after the second choice reads this same reference, so getGroupKeys has to give
    // access to the list's own vector; a copy would still hold theme 4.
    const auto& keys = list->getGroupKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), 4), keys.end());
    const size_t rowsWithFire = list->numberOfCellsInTableView(list);

    openSort(screen);
    // One tap on the element's button has to leave it out, and getExcluded must then hold exactly
    // this element.
    tap(screen->getSortPopup(), "background.fire_button");
    chooseTheme(screen->getSortPopup(), 1);
    apply(screen->getSortPopup());
    ASSERT_TRUE(list->isGrouping());
    EXPECT_EQ(list->getExcluded(), (CharaList::Elements{PHPDefine::kCharacterElementFire}));
    EXPECT_EQ(std::find(keys.begin(), keys.end(), 4), keys.end()) << "the emptied group is gone";
    EXPECT_EQ(list->getGroups().count(4), 0u);
    for (const auto& [theme, group] : list->getGroups()) {
        SCOPED_TRACE(theme);
        // An empty group would satisfy none_of, so emptiness is ruled out separately.
        EXPECT_FALSE(group.empty());
        EXPECT_TRUE(std::none_of(group.begin(), group.end(), fire));
    }
    // Theme 4 alone took two rows, a caption and one row for its single character, and both must
    // be gone.
    EXPECT_LT(list->numberOfCellsInTableView(list), rowsWithFire);
    // No caption row reads the gone theme's name.
    for (size_t r = 0; r < list->numberOfCellsInTableView(list); ++r) {
        if (!list->isCaptionRow(r)) continue;
        // Each caption is scrolled in before its text is read, so the check also covers rows
        // outside the first view.
        CSLoaderEx* row = support::ScreenSteps(frames, touches).row(list, r);
        ASSERT_NE(row, nullptr);
        auto* header = dynamic_cast<CSLoaderEx*>(row->childByTag(DocumentCharaList::kCategoryTag));
        ASSERT_NE(header, nullptr);
        EXPECT_NE(text(header, "frame.text"), ThemaMaster::getOrCreate()->getValueFromPrimaryKey(4)->name());
    }
}

}  // namespace
