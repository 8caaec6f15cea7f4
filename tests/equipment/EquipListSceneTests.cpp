/*
 * Opens the equipment list in its different modes and follows the player's way out of it and back:
 * to the detail screen, the sell list, the home scene or a character's detail. Screens asked for
 * by name are recorded by makers, which lets a test check the name and arguments of a scene
 * change, while requests are read from the scripted server. Returning is a matter of the same
 * instance running again with no switching scene left, so the tests keep the first pointer and
 * compare against it.
 */
#include "EquipmentTestSupport.h"
#include "data/user/UserCharacter.h"
#include "equipment/EquipDetailScene.h"
#include "equipment/EquipListScene.h"
#include "equipment/EquipSortPopup.h"

namespace {

using equiptest::EquipmentScreenTest;

class EquipListSceneTest : public EquipmentScreenTest {
protected:
    // Opens the list as the running scene, whereas the helpers for a picker and a character push
    // theirs over a scene below. With no arguments it is the home box without a restriction.
    EquipListScene* box(int mode = 0, int restriction = 0) {
        return open<EquipListScene>("equip-list", {{"mode", engine::Value(mode)}, {"restriction", engine::Value(restriction)}});
    }
    // The character detail of a u_id, with the real equipment picker behind its equipment button.
    CharacterDetailScene* characterDetail(int uId) {
        return pushOverBelow<CharacterDetailScene>(SceneFactory::createScene("chara-detail", {{"u_id", engine::Value(uId)}}));
    }
    // Goes through the character screen's own button, so the mode and the kind restriction are the
    // ones that screen hands over. A timeout does not stop the helper, and callers assert on the
    // result.
    EquipListScene* pickerFrom(CharacterDetailScene* detail) {
        tap(detail->getLayout(), "equip.select_button");
        EquipListScene* picker = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (picker = running<EquipListScene>()) && picker->getList(); }));
        settle();
        return picker;
    }
    // Reads the equipment_id stored for the character; 0 means nothing is worn.
    int wornBy(int characterUId) { return UserCharacter::getOrCreate()->getValueFromPrimaryKey(characterUId)->equipment_id(); }
};

// Follows the home box into a new piece and back, then on to the sell list.
TEST_F(EquipListSceneTest, TheHomeBoxShowsEveryPieceAndItsButtons) {
    EquipListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "SellButton"));
    EXPECT_TRUE(shown(layout, "equip_return_button"));
    EXPECT_FALSE(shown(layout, "ReturnButton"));
    EXPECT_FALSE(shown(layout, "RemoveButton"));
    EXPECT_EQ(text(layout, "InfoFrame.NowNumText"), "8");
    EXPECT_EQ(text(layout, "InfoFrame.MaxNumText"), "500");
    EXPECT_EQ(text(layout, "SortItemFrame.Text"), "");
    shootEquipment("box");

    tapIcon(screen->getList(), 3);
    EquipDetailScene* detail = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (detail = running<EquipDetailScene>()) && detail->getLayout(); }));
    // Icons are tapped by u_id and not by position, so this holds whatever order the list is in.
    EXPECT_EQ(detail->getUId(), 3);
    ASSERT_TRUE(stepUntil([&] { return !server->received(kNewConf).empty(); })) << "opening a new piece clears its mark";
    EXPECT_EQ(sent(kNewConf)["u_id"].asInt(), 3);
    tap(detail->getLayout(), "ReturnButton");
    // The mark is read in the table after the return, when the request sent by the detail screen
    // has had its answer.
    ASSERT_TRUE(stepUntil([&] { return running<EquipListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    settle();
    EXPECT_FALSE(UserEquipment::getOrCreate()->getValueFromPrimaryKey(3)->new_flag());

    tap(layout, "SellButton");
    settle(1.0f);
    // Selling is checked by the scene name that was asked for. The count is asserted first because
    // the next line reads the last recorded call.
    ASSERT_EQ(makers.count("equip-sell"), 1) << "the sell list comes with its own issue; its name is asked";
    // A warehouse argument of 0 tells the sell list that it was opened from the box.
    EXPECT_EQ(makers.calls.back().args.at("warehouse").asInt(), 0);
}

// Home modes 0, 4 and 5 replace the scene and go back to home, while modes 1, 2 and 3 are pushed
// and pop back to the scene below.
TEST_F(EquipListSceneTest, TheReturnButtonOfEachMode) {
    const struct {
        int mode;
        bool home;
        // A picker is pushed over a fresh screen, so each follows a home case, which replaces the
    // screen below.
    } cases[] = {{1, false}, {0, true}, {2, false}, {4, true}, {3, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Cleared for each case, so the count of 1 below belongs to this case and not to an
        // earlier home case.
        makers.calls.clear();
        EquipListScene* screen =
            c.home ? box(c.mode)
                   : pushOverBelow<EquipListScene>(EquipListScene::createScene(static_cast<EquipListScene::ShowMode>(c.mode), {}, 0));
        ASSERT_NE(screen, nullptr);
        // The button for taking equipment off belongs to mode 3 alone, the picker of a character.
        EXPECT_EQ(shown(screen->getLayout(), "RemoveButton"), c.mode == 3);
        touches.back();
        frames.step();
        if (c.home) {
            ASSERT_TRUE(stepUntil([&] { return makers.count("home") == 1; }));
            EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 2) << "the equipment view";
        } else {
            EXPECT_TRUE(backBelow());
        }
    }
}

// The number shown follows the filter in this mode: of eight owned pieces, u_id 2 at 10 and u_id 8
// at 12 drop out and six are counted. The maximum is still that of the whole box.
TEST_F(EquipListSceneTest, TheRefiningPickerCountsOnlyWhatItOffers) {
    EquipListScene* screen = box(4);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"), "6") << "pieces at 10 and 12 are not offered";
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.MaxNumText"), "500");
}

// Runs the whole path of equipping: the character's button, the picker, a refused piece, a look at
// its detail, and a piece that is accepted and sent.
TEST_F(EquipListSceneTest, TheCharacterDetailPicksThroughModeThree) {
    // Raika (kind 2) wears nothing.
    CharacterDetailScene* detail = characterDetail(3);
    ASSERT_NE(detail, nullptr);
    EquipListScene* picker = pickerFrom(detail);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMode(), EquipListScene::kShowModeCharacter);
    // The restriction is the character's own kind, 2 for Raika, and it decides which icons turn
    // grey.
    EXPECT_EQ(picker->getTypeRestriction(), 2);
    EXPECT_EQ(iconOf(picker->getList(), 1)->color(), EngineUtils::kGrayScale) << "a sword of kind 3";
    shootEquipment("picker");

    // Lilith's dagger: any kind may wear it, but she does; a tap does nothing, a hold shows it.
    tapIcon(picker->getList(), 4);
    settle();
    // The picker still being on top is half of the proof; the empty record of equip requests is
    // the other half.
    EXPECT_EQ(running<EquipListScene>(), picker);
    EXPECT_TRUE(server->received(kEquipConf).empty());
    holdIcon(picker->getList(), 4);
    EquipDetailScene* piece = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (piece = running<EquipDetailScene>()) && piece->getLayout(); }));
    EXPECT_EQ(piece->getUId(), 4);
    settle();
    // Uses the back key where other tests tap the return button, and it must lead to the picker,
    // not past it to the character.
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return running<EquipListScene>() == picker && SwitchScene::_sceneInstance == nullptr; }));
    settle();

    tapIcon(picker->getList(), 5);
    ASSERT_TRUE(stepUntil([&] { return running<CharacterDetailScene>() == detail && SwitchScene::_sceneInstance == nullptr; }));
    // Exactly one request: neither the tap on the dagger nor the visit to its detail may have sent
    // any.
    ASSERT_EQ(server->received(kEquipConf).size(), 1u);
    EXPECT_EQ(sent(kEquipConf)["character_id"].asInt(), 3);
    EXPECT_EQ(sent(kEquipConf)["equipment_id"].asInt(), 5);
    settle();
    EXPECT_EQ(wornBy(3), 5);
    EXPECT_EQ(text(detail->getLayout(), "equip.name.text"), "大地の戦槌") << "the detail redraws the weapon";
    // The hammer has four slots, and this character had no weapon before, so all four icons have
    // to be drawn anew.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(shown(detail->getLayout(), "equip.slot.slot0" + std::to_string(slot)));
}

TEST_F(EquipListSceneTest, RemoveHandsZeroToTheCharacterAndClosesThePicker) {
    // Alto wears the mithril sword.
    CharacterDetailScene* detail = characterDetail(1);
    ASSERT_NE(detail, nullptr);
    EquipListScene* picker = pickerFrom(detail);
    ASSERT_NE(picker, nullptr);
    tap(picker->getLayout(), "RemoveButton");
    ASSERT_TRUE(stepUntil([&] { return running<CharacterDetailScene>() == detail && SwitchScene::_sceneInstance == nullptr; }));
    // The request gets a wait of its own, so the test does not depend on whether the picker closes
    // before or after it is recorded.
    ASSERT_TRUE(stepUntil([&] { return !server->received(kEquipConf).empty(); }));
    EXPECT_EQ(sent(kEquipConf)["equipment_id"].asInt(), 0);
    settle();
    EXPECT_EQ(wornBy(1), 0);
    EXPECT_EQ(text(detail->getLayout(), "equip.name.text"), "");
}

// The choice made in one list must reach another list that is built afterwards, here one in a
// different mode.
TEST_F(EquipListSceneTest, AChosenKeySortsTheNextList) {
    EquipListScene* first = box();
    ASSERT_NE(first, nullptr);
    tap(first->getLayout(), "SortButton");
    settle();
    tap(first->getSortPopup(), "background.refining_button");
    // Picking a key in the popup is one tap and applying it is another, so the label and the sort
    // key are read after both.
    tap(first->getSortPopup(), "add_button");
    settle();
    EXPECT_EQ(text(first->getLayout(), "SortItemFrame.Text"), "精錬値");
    EXPECT_EQ(first->getList()->getSortKey(), EquipList::kSortRefining);

    EquipListScene* next = box(4);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getList()->getSortKey(), EquipList::kSortRefining) << "the saved choice, as it opens";
    EXPECT_EQ(text(next->getLayout(), "SortItemFrame.Text"), "精錬値");
    // Worn pieces lead, 1 (refined to 5) and 4 (to 2), then the rest from high to low: 3 at 9, 5
    // at 3, 7 at 1 and 6 at 0. Pieces 2 and 8 are filtered out in this mode.
    EXPECT_EQ(uIdsOf(next->getList()->getRows()), (std::vector<int>{1, 4, 3, 5, 7, 6}));
}

// Locking changes a row of the table while the list waits below, and the refreshed list must not
// jump back to its start.
TEST_F(EquipListSceneTest, ReturningFromALockKeepsTheScrollPosition) {
    EquipListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    EquipList* list = screen->getList();
    // The minimum offset is one end of the scroll range, so half of it puts the list midway, where
    // a reset to either end would show.
    const float low = list->minContainerOffset().y;
    list->setContentOffset({0, low / 2});
    holdIcon(list, 8);
    EquipDetailScene* detail = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (detail = running<EquipDetailScene>()) && detail->getLayout(); }));
    // Taken after the hold, so any scrolling done to reach the icon is already part of the
    // position to be kept.
    const engine::Vec2 offset = list->contentOffset();
    tap(detail->getLayout(), "LockButton");
    ASSERT_TRUE(stepUntil([&] { return !server->received(kLockConf).empty(); }));
    // Leaving waits until the client is idle, so the lock has been answered before the list is
    // shown again.
    ASSERT_TRUE(waitForIdle());
    settle();
    tap(detail->getLayout(), "ReturnButton");
    ASSERT_TRUE(stepUntil([&] { return running<EquipListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    EXPECT_EQ(list->contentOffset().y, offset.y);
    EXPECT_TRUE(UserEquipment::getOrCreate()->getValueFromPrimaryKey(8)->lock_flg());
}

}  // namespace
