/*
 * Covers the character list and the picker screen around it, from the bare comparison of two rows
 * up to taps that reach the decide callback. The sorting test calls CharaList::sortDesc on rows
 * built by hand, while the others open the picker over a plain screen with its own limit and
 * hidden or blocked ids. Taps on icons build up the selection; deciding closes the picker and
 * hands the u_ids to the fixture, which collects them for the assertions. The expected numbers
 * rest on the fixture's roster of sixteen characters.
 */
#include "CharacterTestSupport.h"
#include "character/CharacterListScene.h"
#include "character/CharacterDetailScene.h"
#include "data/user/UserCharacter.h"
#include "ui/EngineUtils.h"

namespace {

using charatest::CharacterScreenTest;

class CharaListTest : public CharacterScreenTest {
protected:
    // Goes through JSON text, so the row is decoded from named fields. The u_id decides whether
    // the row counts as a party member, and the character id leads to the master data behind
    // rarity and element.
    static UserCharacterValueEx row(int uId, int characterId, int lv = 1, const char* date = "2024-03-01 12:00:00") {
        return UserCharacterValueEx(qfn::JSON::decodeObjectFromString(
            "{\"own_id\": 5700, \"u_id\": " + std::to_string(uId) + ", \"character_id\": " + std::to_string(characterId) +
            ", \"lv\": " + std::to_string(lv) + ", \"insert_date\": \"" + date + "\"}"));
    }
    // The picker over a plain screen, with the decide callback recording what it reports.
    CharacterListScene* picker(CharacterListScene::ShowMode mode, int limit, const CharacterListScene::InitData& data = {}) {
        // The callback keeps a pointer to the fixture and appends one entry per decision, so the
        // size of the record also tells how often the picker reported.
        return pushOverBelow<CharacterListScene>(CharacterListScene::createScene(
            mode, limit, [this](const std::vector<int>& uIds) { decided.push_back(uIds); }, data));
    }
    std::vector<std::vector<int>> decided;
};

TEST_F(CharaListTest, TheOrderOfTwoCharacters) {
    // The roster's party holds u_ids 1 and 2; the master rows are the fixture's.
    const struct {
        const char* what;
        UserCharacterValueEx first, second;
        CharaList::SortKey key;
    } cases[] = {
        {"equal rarity: fire before earth, whatever the id", row(60, 16), row(61, 13), CharaList::kSortRarity},
        {"equal rarity: fire before water", row(60, 2), row(61, 15), CharaList::kSortRarity},
        {"equal rarity and element: the lower character id", row(60, 1), row(61, 16), CharaList::kSortRarity},
        {"equal kind: the lower element", row(60, 16, 1), row(61, 11, 1), CharaList::kSortKind},
        {"equal levels go straight to the id, not the element", row(60, 13, 5), row(61, 16, 5), CharaList::kSortLevel},
        {"the higher level", row(60, 16, 9), row(61, 13, 5), CharaList::kSortLevel},
        {"the later date", row(60, 16, 1, "2024-03-09 00:00:00"), row(61, 1, 1, "2024-03-01 00:00:00"),
         CharaList::kSortGetDate},
        {"key 11: the lower id", row(60, 12), row(61, 13), CharaList::kSortCharacterId},
    };
    // Each pair is asked both ways round. A comparison that answered true for both orders would
    // break the strict ordering that standard sorting requires.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(CharaList::sortDesc(c.first, c.second, c.key));
        EXPECT_FALSE(CharaList::sortDesc(c.second, c.first, c.key));
    }
    // A party member comes first under every key, even against a rarer, stronger character.
    const UserCharacterValueEx member = row(1, 13, 1, "2020-01-01 00:00:00");
    // Chosen to win wherever membership is ignored: level 90 against 1, a date in 2025 against
    // 2020, and character id 12 against 13.
    const UserCharacterValueEx stranger = row(70, 12, 90, "2025-01-01 00:00:00");
    // Walks the keys as consecutive numbers, so a key placed outside these two ends would not be
    // covered here.
    for (int key = CharaList::kSortRarity; key <= CharaList::kSortCharacterId; ++key) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(CharaList::sortDesc(member, stranger, static_cast<CharaList::SortKey>(key)));
        EXPECT_FALSE(CharaList::sortDesc(stranger, member, static_cast<CharaList::SortKey>(key)));
    }
    EXPECT_EQ(CharaList::getSortLabel(CharaList::kSortSpeed), "行動力");
    // The character id order has no name to show, and a number beyond the last key gives the same
    // empty label instead of failing.
    EXPECT_EQ(CharaList::getSortLabel(CharaList::kSortCharacterId), "");
    EXPECT_EQ(CharaList::getSortLabel(static_cast<CharaList::SortKey>(12)), "");
}

TEST_F(CharaListTest, RowsAndThemeSections) {
    CharacterListScene::InitData data;
    // Nine of the sixteen hidden: seven left, of which theme 1 holds five.
    data.hideUid = {3, 4, 6, 8, 10, 12, 14, 15, 16};
    // The u_ids left are 1, 2, 5, 7, 9, 11 and 13.
    CharacterListScene* screen = picker(CharacterListScene::kShowModeSelect, 3, data);
    ASSERT_NE(screen, nullptr);
    CharaList* list = screen->getList();
    ASSERT_EQ(list->characterCount(), 7u);
    EXPECT_EQ(list->numberOfCellsInTableView(list), 2u) << "seven characters make two rows of six";
    const std::vector<int> order = uIdsOf(list->getDisplayList());
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{1, 2, 11, 5}))
        << "the party first (1, 2), then by character id (1, 14, 15, 15, 16)";
    EXPECT_EQ(order.back(), 9);

    // Theme 1 of the whole box: ten characters; with three others hidden, seven.
    list->setHideUID({11, 12, 13});
    // The hide list set just before replaces the first one. If both were in force, 1, 2, 5, 7 and
    // 9 would be left, too few for the seven expected in theme 1.
    list->setSortKey({}, CharaList::kSortCharacterId, 1);
    ASSERT_TRUE(list->isThemeMode());
    EXPECT_EQ(list->getThemeIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list->getThemeCharacters(1).size(), 7u);
    // Each theme starts with a header row, followed by its characters six to a row. Theme 1 takes
    // rows 0 to 2, theme 2 has its header at 3 and icons at 4, theme 3 its header at 5 and icons
    // at 6, which makes the seven rows below.
    EXPECT_EQ(list->getThemeFirstRows(), (std::vector<int>{0, 3, 5})) << "theme 1 takes a header and two rows";
    EXPECT_EQ(list->numberOfCellsInTableView(list), 7u) << "theme 2: 1 + 1, theme 3: 1 + 1";
    const std::vector<int> witches = uIdsOf(list->getThemeCharacters(3));
    // A character with two themes is listed under both, so the section sizes need not add up to
    // the number of characters.
    EXPECT_NE(std::find(witches.begin(), witches.end(), 5), witches.end()) << "the two-theme character";
    const std::vector<int> first = uIdsOf(list->getThemeCharacters(1));
    EXPECT_NE(std::find(first.begin(), first.end(), 5), first.end()) << "...is in both sections";
    for (int theme : list->getThemeIds()) {
        const std::vector<int> ids = uIdsOf(list->getThemeCharacters(theme));
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 9), ids.end()) << "a character without a theme is in none";
    }
    // Row 3 is theme 2's header and row 4 its icons; the two kinds of row differ in height, so the
    // size has to be looked up per index.
    EXPECT_EQ(list->tableCellSizeForIndex(list, 3).height, CharaList::kCellCategorySize.height);
    EXPECT_EQ(list->tableCellSizeForIndex(list, 4).height, CharaList::kCellSize.height);

    // Every element switched off: an empty grid.
    list->setSortKey({PHPDefine::kCharacterElementFire, PHPDefine::kCharacterElementWater,
                      PHPDefine::kCharacterElementThunder, PHPDefine::kCharacterElementEarth,
                      PHPDefine::kCharacterElementLight, PHPDefine::kCharacterElementDark},
                     CharaList::kSortLevel, 0);
    // The elements passed are the ones left out, not the ones kept. With all six excluded there is
    // not even an empty row.
    EXPECT_EQ(list->numberOfCellsInTableView(list), 0u);
}

TEST_F(CharaListTest, ASelectionOfThreeInTapOrder) {
    CharacterListScene* screen = picker(CharacterListScene::kShowModeSelect, 3);
    ASSERT_NE(screen, nullptr);
    CharaList* list = screen->getList();
    EXPECT_TRUE(shown(screen->getLayout(), "decision_button"));
    for (int uId : {9, 5, 7, 11}) tapIcon(list, uId);
    EXPECT_EQ(list->getSelectUID(), (std::vector<int>{9, 5, 7})) << "a fourth tap changes nothing";
    EXPECT_EQ(iconOf(list, 11)->getBadgeNumber(), 0);
    EXPECT_EQ(sounds.size(), 4u) << "every tap sounds";

    // Tapping a chosen icon takes it out again and closes the gap, so the badges always give the
    // position in the selection, counted from 1.
    tapIcon(list, 9);
    EXPECT_EQ(list->getSelectUID(), (std::vector<int>{5, 7}));
    EXPECT_EQ(iconOf(list, 5)->getBadgeNumber(), 1) << "the rest renumbered";
    EXPECT_EQ(iconOf(list, 7)->getBadgeNumber(), 2);
    // With one place free again, the icon refused before is accepted and joins at the end, which
    // gives 5, 7, 11.
    tapIcon(list, 11);
    tap(screen->getLayout(), "decision_button");
    ASSERT_TRUE(backBelow());
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0], (std::vector<int>{5, 7, 11}));
}

TEST_F(CharaListTest, ALimitOfOneDecidesOnTheFirstTap) {
    CharacterListScene* screen = picker(CharacterListScene::kShowModeSelect, 1);
    ASSERT_NE(screen, nullptr);
    // With a limit of one there is nothing to collect, so the button is hidden and the tap itself
    // decides.
    EXPECT_FALSE(shown(screen->getLayout(), "decision_button"));
    tapIcon(screen->getList(), 7);
    EXPECT_TRUE(screen->getList()->getSelectUID().empty()) << "select max 1 never selects";
    ASSERT_TRUE(backBelow());
    EXPECT_EQ(decided, (std::vector<std::vector<int>>{{7}}));
}

TEST_F(CharaListTest, ABlockedIconIsGreyLabelledAndDeafButItsDetailOpens) {
    CharacterListScene::InitData data;
    data.addBlockUid(7, CharaList::kLabelCostOver);
    data.addBlockUid(8, CharaList::kLabelSameLine);
    CharacterListScene* screen = picker(CharacterListScene::kShowModeSelect, 3, data);
    ASSERT_NE(screen, nullptr);
    CharaList* list = screen->getList();
    CharaIconSprite* icon = iconOf(list, 7);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->color(), EngineUtils::kGrayScale);
    // The reason given when blocking picks the image laid over the icon: cost over shows one
    // label, the same line another.
    EXPECT_TRUE(hasChildImage(icon, "image/icon/thumbnail_font03.png"));
    EXPECT_TRUE(hasChildImage(iconOf(list, 8), "image/icon/thumbnail_font012.png"));
    EXPECT_NE(iconOf(list, 9)->color(), EngineUtils::kGrayScale);
    tapIcon(list, 7);
    EXPECT_TRUE(list->getSelectUID().empty());
    EXPECT_TRUE(sounds.empty()) << "a blocked icon has no tap at all";

    // Blocking takes away the tap but not the long press, so the player can still look at a
    // character that cannot be chosen.
    holdIcon(list, 7);
    EXPECT_TRUE(stepUntil([] { return running<CharacterDetailScene>() != nullptr; }));
    CharacterDetailScene* detail = running<CharacterDetailScene>();
    EXPECT_EQ(detail->getCharacter().u_id(), 7);
    EXPECT_FALSE(detail->isEditable()) << "a list choosing three opens the detail to look only";
}

}  // namespace
