/*
 * Covers the popup that chooses the sort key, the excluded elements and the theme for a character
 * list. Choices stay inside the popup until the add button applies them, which calls the owner's
 * callback and writes the save files. A popup built later reads those files and calls the callback
 * during its creation, so a test must write them before it makes the popup. The last test opens
 * the real box and follows an applied choice into the list's label, order and scroll position.
 */
#include "CharacterTestSupport.h"
#include "character/CharaSortPopup.h"
#include "character/CharacterListScene.h"
#include "character/ThemePullDown.h"
#include "data/master/ThemaMaster.h"
#include "lib/CryptAES.h"
#include "ui/CSSortPopUp.h"
#include "ui/EngineUtils.h"

namespace {

using charatest::CharacterScreenTest;

// What the owner's callback received.
struct Applied {
    CharaList::Elements excluded;
    CharaList::SortKey key = CharaList::kSortCharacterId;
    int theme = 0;
};

class CharaSortPopupTest : public CharacterScreenTest {
protected:
    // The callback may already run inside create() when a save is restored, so the record can hold
    // an entry before this returns. A failed creation is passed on as null for the test to assert
    // on.
    CharaSortPopup* popup(bool themes = true) {
        CharaSortPopup* made = CharaSortPopup::create(
            [this](const CharaList::Elements& excluded, CharaList::SortKey key, int theme) {
                applied.push_back({excluded, key, theme});
            },
            themes);
        if (made) scene->addChild(made);
        frames.step();
        return made;
    }
    void openPopup(CharaSortPopup* p) {
        p->open();
        settle();
    }
    // Cell 0 is the row without a theme, so in this table cell n stands for theme n. The waits let
    // the pull-down open before its cell is looked up and close before the next tap.
    void chooseTheme(CharaSortPopup* p, int cell) {
        tap(p, "background.pull_down");
        settle(0.4f);
        // A fatal assertion returns from the function it stands in, which is why this helper
        // returns void; it ends the helper, not the calling test.
        ASSERT_NE(p->getThemePullDown()->cellAt(cell), nullptr);
        touches.tapNode(p->getThemePullDown()->cellAt(cell)->root());
        settle(0.4f);
    }
    std::vector<Applied> applied;
};

TEST_F(CharaSortPopupTest, FirstUseAppliesNothingUntilThePlayerDoes) {
    ASSERT_FALSE(CSSortPopUp::kCryptAESKey().empty()) << "the development settings hold the sort key";
    CharaSortPopup* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(p->getSortKey(), CharaList::kSortCharacterId);
    // -1 stands for no theme in the popup, the pull-down and the saved text alike.
    EXPECT_EQ(p->getChosenTheme(), -1);
    EXPECT_EQ(readSave(CharaSortPopup::kOtherSortSaveFile), "");
    std::vector<ThemaMasterValue> themes;
    ThemaMaster::getOrCreate()->getValueToVector(themes);
    EXPECT_EQ(p->getThemePullDown()->numberOfCells(), static_cast<int>(themes.size()) + 1)
        << "no theme, then every theme of the table";
}

TEST_F(CharaSortPopupTest, WaterAndLightWithThemeThreeSaveTheirText) {
    CharaSortPopup* p = popup();
    ASSERT_NE(p, nullptr);
    openPopup(p);
    tap(p, "background.water_button");
    tap(p, "background.light_button");
    // The selected colour marks an element that is switched off, as the excluded list below
    // confirms.
    EXPECT_EQ(p->searchChild("background.water_button")->color(), CharaSortPopup::kSelectedColor);
    tap(p, "background.level_button");
    chooseTheme(p, 3);
    EXPECT_EQ(text(p, "background.pull_down.text"), "魔女");
    EXPECT_TRUE(shown(p, "background.pull_down"));
    tap(p, "add_button");
    settle();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].excluded, (CharaList::Elements{PHPDefine::kCharacterElementWater, PHPDefine::kCharacterElementLight}));
    EXPECT_EQ(applied[0].key, CharaList::kSortLevel);
    EXPECT_EQ(applied[0].theme, 3);
    // Each excluded element is written as its number and a colon, then come a comma and the theme:
    // water 2 and light 5 with theme 3 give "2:5:,3". Without elements or a theme, ",-1" is left.
    EXPECT_EQ(readSave(CharaSortPopup::kOtherSortSaveFile), "2:5:,3");
    // The sort key has a file of its own and is stored as the name of its button.
    EXPECT_EQ(readSave(CharaSortPopup::kCharaSortSaveFile), "level_button");
    EXPECT_EQ(CharaSortPopup::makeOtherSaveText({}, -1), ",-1");
}

TEST_F(CharaSortPopupTest, ARecreatedPopupBringsBackKeyElementsAndTheme) {
    // Both files must be there before popup(), since the saved choice is read while the popup is
    // being built.
    writeSave(CharaSortPopup::kCharaSortSaveFile, "hp_button");
    writeSave(CharaSortPopup::kOtherSortSaveFile, "2:5:,3");
    CharaSortPopup* p = popup();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(applied.size(), 1u) << "one application, with all three";
    EXPECT_EQ(applied[0].key, CharaList::kSortHp);
    EXPECT_EQ(applied[0].excluded, (CharaList::Elements{PHPDefine::kCharacterElementWater, PHPDefine::kCharacterElementLight}));
    EXPECT_EQ(applied[0].theme, 3);
    EXPECT_EQ(readSave(CharaSortPopup::kOtherSortSaveFile), "2:5:,3") << "building the popup writes nothing";
    EXPECT_EQ(p->searchChild("background.light_button")->color(), CharaSortPopup::kSelectedColor);
    EXPECT_EQ(p->searchChild("background.fire_button")->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(p->getThemePullDown()->getSelectIndex(), 3);
    EXPECT_EQ(text(p, "background.pull_down.text"), "魔女");
}

TEST_F(CharaSortPopupTest, ASavedThemeTheTableNoLongerHasLeavesRowZero) {
    // The text excludes no element and names theme 7, which the table does not have; no sort key
    // is saved either.
    writeSave(CharaSortPopup::kOtherSortSaveFile, ",7");
    CharaSortPopup* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getThemePullDown()->getSelectIndex(), -1);
    EXPECT_EQ(p->getChosenTheme(), -1);
    EXPECT_EQ(text(p, "background.pull_down.text"), "－－－");
    EXPECT_TRUE(applied.empty()) << "nothing was restored";
    std::string name;
    // The id is returned and the name comes back through the argument, so the caller gets a text
    // to show even when no theme is chosen.
    EXPECT_EQ(p->getThemePullDown()->getThemeId(name), -1);
    EXPECT_EQ(name, ThemePullDown::kUnselectedName);
}

TEST_F(CharaSortPopupTest, ResetAndCancelLeaveTheListAsItWas) {
    CharaSortPopup* p = popup();
    ASSERT_NE(p, nullptr);
    openPopup(p);
    tap(p, "background.fire_button");
    chooseTheme(p, 1);
    tap(p, "reset_button");
    EXPECT_EQ(p->searchChild("background.fire_button")->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(p->getChosenTheme(), -1);
    EXPECT_EQ(text(p, "background.pull_down.text"), "－－－");
    tap(p, "cancel_button");
    settle();
    // Reset clears the choices within the popup and cancel closes it; neither reaches the owner or
    // the save file.
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(readSave(CharaSortPopup::kOtherSortSaveFile), "");
}

TEST_F(CharaSortPopupTest, WithoutThePullDownAndTheRecordsScreensDisabledKey) {
    CharaSortPopup* p = popup(false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getThemePullDown(), nullptr);
    EXPECT_FALSE(shown(p, "background.thema"));
    EXPECT_FALSE(shown(p, "background.pull_down"));
    // Setting the key from code applies it at once, without an opened popup or the add button.
    p->setSortKey(CharaList::kSortAttack);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied.back().key, CharaList::kSortAttack);
    EXPECT_TRUE(shown(p, "background.atk_button_selected"));
    p->setButtonEnable(CharaList::kSortAttack, false);
    ASSERT_EQ(applied.size(), 2u) << "disabling the current key falls back and reapplies";
    EXPECT_EQ(applied.back().key, CharaList::kSortCharacterId);
    EXPECT_FALSE(enabled(p, "background.atk_button"));
}

// The box's own popup: the list follows what the player applies.
TEST_F(CharaSortPopupTest, TheBoxSortsByTheAppliedKeyAndJumpsToTheTheme) {
    auto* box = open<CharacterListScene>("chara-list", {{"mode", engine::Value(0)}, {"limit", engine::Value(0)}});
    ASSERT_NE(box, nullptr);
    // The box starts in character id order, whose label is empty.
    EXPECT_EQ(text(box->getLayout(), "sort_item_frame.text"), "");
    tap(box->getLayout(), "sort_button");
    settle();
    CharaSortPopup* p = box->getSortPopup();
    ASSERT_TRUE(p->isOpen());
    tap(p, "background.rarity_button");
    chooseTheme(p, 2);
    tap(p, "add_button");
    settle();
    EXPECT_EQ(text(box->getLayout(), "sort_item_frame.text"), "レアリティ");
    CharaList* list = box->getList();
    EXPECT_EQ(list->getSortKey(), CharaList::kSortRarity);
    ASSERT_TRUE(list->isThemeMode());
    const std::vector<int> themes = list->getThemeIds();
    ASSERT_EQ(themes, (std::vector<int>{1, 2, 3}));
    // Theme 2's header at the top of the view: theme 1 above it is a header and two rows.
    ASSERT_EQ(list->getThemeFirstRows()[1], 3);
    // One header of 40 and two icon rows of 80 lie above theme 2, 200 in all. The view height less
    // the content height is the offset that shows the top of the list. With a view of 300 and a
    // content of 600, say, that is -300 + 200 = -100. An offset above 0 would scroll past the end,
    // hence the min.
    const float expected = 40 * 1 + 80 * (3 - 1) + (list->viewSize().height - list->containerSize().height);
    EXPECT_NEAR(list->contentOffset().y, std::min(0.0f, expected), 0.5f);
    shoot("box-theme");
}

}  // namespace
