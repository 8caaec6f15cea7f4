/*
 * Drives the material list of the `warehouse` account by taps and compares what it shows with the
 * account's holdings. A material is held as one total, while the grid cuts it into stacks of at
 * most 999, so tests compare (id, count) pairs through entriesOf and countsOf. Sorting goes
 * through the popup, which also writes the choice to a save file that the next list reads. Screen
 * changes take frames, so a test steps until the switch is over before it reads or taps again.
 */
#include "RoomTestSupport.h"
#include "data/ini/ItemUtils.h"
#include "data/user/UserMaterial.h"
#include "room/MaterialDetailScene.h"
#include "room/MaterialListScene.h"
#include "room/MaterialSortPopup.h"
#include "room/WarehouseScene.h"
#include "ui/EngineUtils.h"

namespace {

using roomtest::RoomScreenTest;

class MaterialListTest : public RoomScreenTest {
protected:
    // Gives a new screen on a second call, which the filter test relies on to see the saved sort
    // read back.
    MaterialListScene* list() { return open<MaterialListScene>("material-list"); }
    // The icon of a shown entry, its row scrolled into sight.
    MaterialIcon* icon(MaterialList* grid, int shownIndex) { return iconOf(grid, shownIndex); }
    // Picks a button in the sort popup and confirms it. The choice takes effect with add_button,
    // and the settles let the popup come up and go away, since taps and reads in between would
    // meet a moving screen.
    void sortBy(MaterialListScene* screen, const std::string& button) {
        tap(screen->getLayout(), "sort_button");
        settle();
        tap(screen->getSortPopup(), button);
        tap(screen->getSortPopup(), "add_button");
        settle();
    }
};

// Full stacks come before the remainder whatever the key: 2000 of 5901 are 999, 999 and 2, and
// 2500 of 5903 are 999, 999 and 502.
TEST_F(MaterialListTest, AMaterialPast999ShowsItsFullStacksFirstUnderEveryKey) {
    MaterialListScene* screen = list();
    ASSERT_NE(screen, nullptr);
    MaterialList* grid = screen->getList();
    shootRoom("material-list");
    EXPECT_EQ(text(screen->getLayout(), "info_frame.title"), "素材数");
    // The label adds up pieces, not stacks, so it is far above the 13 entries in the grid.
    EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), "6,735") << "every material's count";
    EXPECT_FALSE(shown(screen->getLayout(), "info_frame.now"));
    EXPECT_TRUE(shown(screen->getLayout(), "sell_button"));
    EXPECT_EQ(grid->getShownEntries().size(), 13u);
    EXPECT_EQ(grid->numberOfCellsInTableView(grid), 3u) << "13 stacks, six to a row";
    // Two full rows take 12 of the 13 stacks, so the third row has one icon in its first node and
    // the others stay empty.
    CSLoaderEx* last = support::ScreenSteps(frames, touches).row(grid, 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->searchChild("icon_node01")->children().size(), 1u);
    for (const char* empty : {"icon_node02", "icon_node06"}) EXPECT_TRUE(last->searchChild(empty)->children().empty()) << empty;

    for (int key : {100, 101, 102, 103, 1}) {
        SCOPED_TRACE(key);
        grid->setSortKey(key);
        EXPECT_EQ(countsOf(grid, 5901), (std::vector<int>{999, 999, 2}));
        // Key 1 narrows the list to a kind, as key 2 does for ore, so 5903 is checked just under
        // the keys that order the whole list.
        if (key != 1) {
            EXPECT_EQ(countsOf(grid, 5903), (std::vector<int>{999, 999, 502}));
        }
    }
    grid->setSortKey(100);
    // Key 100 orders by material id, so a full stack of 5901 leads and the single piece of 5908
    // ends the list.
    EXPECT_EQ(entriesOf(grid).front(), (std::pair<int, int>{5901, 999}));
    EXPECT_EQ(entriesOf(grid).back(), (std::pair<int, int>{5908, 1}));
    EXPECT_EQ(countOn(icon(grid, 0)), "999");
    EXPECT_EQ(countOn(icon(grid, 2)), "2");
    grid->setSortKey(102);
    EXPECT_EQ(entriesOf(grid).front().first, 5904) << "rarity 4 first, the lower id of the two";
    grid->setSortKey(103);
    // Index 3 rather than 1, because the three stacks of 5901 take the places before it.
    EXPECT_EQ(entriesOf(grid)[3].first, 5907) << "the plants, then the ores";
    EXPECT_EQ(entriesOf(grid)[4].first, 5902);
}

TEST_F(MaterialListTest, TheKindFilterShowsOneKindByIdAndComesBackWithTheScreen) {
    MaterialListScene* screen = list();
    ASSERT_NE(screen, nullptr);
    sortBy(screen, "background.ore_button");
    // The 1200 pieces of 5906 show as 999 and 201, so two ores make three entries.
    EXPECT_EQ(entriesOf(screen->getList()), (std::vector<std::pair<int, int>>{{5902, 5}, {5906, 999}, {5906, 201}}));
    EXPECT_EQ(text(screen->getLayout(), "sort_item_frame.text"), "鉱石");
    // The save holds the button's name, not the numeric key; the next screen turns it back into
    // key 2.
    EXPECT_EQ(readSave(MaterialSortPopup::kSortSaveFile), "ore_button");

    MaterialListScene* again = list();
    ASSERT_NE(again, nullptr);
    // Must be another object, or the filter could simply have stayed in the old screen instead of
    // coming from the save.
    ASSERT_NE(again, screen);
    EXPECT_EQ(again->getList()->getSortKey(), 2) << "the saved filter as it opens";
    EXPECT_EQ(text(again->getLayout(), "sort_item_frame.text"), "鉱石");
    EXPECT_EQ(again->getList()->getShownEntries().size(), 3u);

    // No button chosen: by material id again, without a caption.
    sortBy(again, "background.ore_button_selected");
    EXPECT_EQ(again->getList()->getSortKey(), 100);
    EXPECT_EQ(text(again->getLayout(), "sort_item_frame.text"), "");
    EXPECT_EQ(again->getList()->getShownEntries().size(), 13u);
}

TEST_F(MaterialListTest, ATapOpensTheDetailAndTheReturnTheWarehouse) {
    MaterialListScene* screen = list();
    ASSERT_NE(screen, nullptr);
    // The icon is found by id, as its position depends on the sort in force.
    tapIcon(screen->getList(), indexOf(screen->getList(), 5904));
    MaterialDetailScene* detail = nullptr;
    // Waits for the layout as well as the scene, since the checks below read labels from it.
    ASSERT_TRUE(stepUntil([&] { return (detail = running<MaterialDetailScene>()) && detail->getLayout(); }));
    EXPECT_EQ(detail->getId(), 5904);
    EXPECT_EQ(text(detail->getLayout(), "NameFrame.Text"), "古代の歯車");
    EXPECT_EQ(text(detail->getLayout(), "ProfileFrame.Text"), "古代文明の機械の部品。");
    EXPECT_EQ(text(detail->getLayout(), "StoryFrame.Text"), "今も少しだけ回り続けている。");
    EXPECT_FALSE(shown(detail->getLayout(), "UseButton"));
    EXPECT_TRUE(hasChildImage(detail->getLayout()->searchChild("ImageNode"), "image/material/5904/detail.png"));
    shootRoom("material-detail");
    settle();
    touches.back();
    // The very same list must run again, which shows the detail was pushed over it and did not
    // replace it. The null _sceneInstance marks the end of the switch.
    ASSERT_TRUE(stepUntil([&] { return running<MaterialListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    settle();
    tap(screen->getLayout(), "return_button");
    WarehouseScene* warehouse = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (warehouse = running<WarehouseScene>()) && warehouse->getLayout(); }));
}

TEST_F(MaterialListTest, TheRewardRoutineOpensTheMaterialDetailToo) {
    MaterialListScene* screen = list();
    ASSERT_NE(screen, nullptr);
    // The text is split by colons into the kind first and the material id second, so this one
    // leads to material 5902.
    ItemUtils::pushDetailScene(std::to_string(PHPDefine::kItemUtilKindMaterial) + ":5902:3");
    MaterialDetailScene* detail = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (detail = running<MaterialDetailScene>()) && detail->getLayout(); }));
    EXPECT_EQ(text(detail->getLayout(), "NameFrame.Text"), "星鉄鉱");
    settle();
    tap(detail->getLayout(), "ReturnButton");
    ASSERT_TRUE(stepUntil([&] { return running<MaterialListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
}

// Kept as the list has always done: the place stays when the number of entries changed and the
// list starts from its top when it did not.
TEST_F(MaterialListTest, ComingBackKeepsThePlaceOnlyWhenTheNumberOfEntriesChanged) {
    MaterialListScene* screen = list();
    ASSERT_NE(screen, nullptr);
    MaterialList* grid = screen->getList();
    const float top = grid->minContainerOffset().y;
    // Offset 0 is the far end from the top, and the two must differ or the checks below could not
    // tell a kept place from a reset one.
    ASSERT_LT(top, 0) << "three rows do not fit the view";
    // Scrolls to offset 0, covers the list with a detail, runs `meanwhile` while the list is
    // hidden and goes back, so that a change of data is met on return.
    auto leaveAndComeBack = [&](const std::function<void()>& meanwhile) {
        grid->setContentOffset({0, 0});
        SceneBase::_sceneReplaceScene = true;
        SceneBase::pushSwitchScene(MaterialDetailScene::createScene(5901), kTransitionAnimationLoading);
        ASSERT_TRUE(stepUntil([&] { return running<MaterialDetailScene>() && waitForSwitch(); }));
        meanwhile();
        settle();
        touches.back();
        ASSERT_TRUE(stepUntil([&] { return running<MaterialListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    };
    leaveAndComeBack([] {});
    EXPECT_FLOAT_EQ(grid->contentOffset().y, grid->minContainerOffset().y) << "the same 13 entries: from the top";
    // 5908 has a single stack of one, so emptying it takes the grid from 13 entries to 12, and
    // from three rows to two.
    leaveAndComeBack([] { UserMaterial::getInstance()->setNum(5908, 0); });
    EXPECT_EQ(grid->getShownEntries().size(), 12u);
    EXPECT_FLOAT_EQ(grid->contentOffset().y, 0) << "one entry fewer: the place kept";
}

TEST_F(MaterialListTest, ThePickerHandsBackAnOwnedMaterialAndGreysOneNotOwned) {
    std::vector<int> picked;
    // The ids come unordered and include 5999 so that sorting and leaving out can both be seen in
    // the result. The callback writes to `picked`, which therefore has to outlive the picker.
    MaterialListScene* picker = pushOverBelow<MaterialListScene>(MaterialListScene::createScene(
        MaterialListScene::kShowModePicker, [&](int materialId) { picked.push_back(materialId); }, {5909, 5999, 5902}));
    ASSERT_NE(picker, nullptr);
    MaterialList* grid = picker->getList();
    EXPECT_EQ(entriesOf(grid), (std::vector<std::pair<int, int>>{{5902, 5}, {5909, 0}}))
        << "by id under the list's key; the id the master lacks left out";
    for (const char* hidden : {"sell_button", "sort_button", "sort_item_frame"}) EXPECT_FALSE(shown(picker->getLayout(), hidden)) << hidden;
    EXPECT_EQ(picker->getSortPopup(), nullptr);

    MaterialIcon* unowned = icon(grid, 1);
    ASSERT_NE(unowned, nullptr);
    EXPECT_EQ(countOn(unowned), "0");
    EXPECT_EQ(unowned->color(), EngineUtils::kGrayScale);
    // A greyed icon still takes the tap, but neither calls back nor closes the picker.
    tapIcon(grid, 1);
    settle();
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(running<MaterialListScene>(), picker);
    // Called directly because the buttons are hidden here and no tap could reach them.
    picker->callbackSellButton();
    picker->callbackSortButton();
    settle();
    EXPECT_EQ(running<MaterialListScene>(), picker) << "no sale and no sorting in the picker";

    // Choosing an owned material closes the picker by itself; no return button is tapped. The
    // callback must have run exactly once.
    tapIcon(grid, 0);
    ASSERT_TRUE(backBelow());
    EXPECT_EQ(picked, std::vector<int>{5902});
}

}  // namespace
