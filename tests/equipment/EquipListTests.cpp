/*
 * Tests the icon grid on its own, without the scene that normally surrounds it, together with the
 * popup that picks its sort key. The fixture builds a list, puts it into the test scene and
 * collects the u_ids its tap and hold callbacks report. Order is read from the rows, and marks
 * from the images of the sprites under an icon. Changes that redraw icons are followed by a frame
 * step before the icons are read, and the selection and sort key can be read at once.
 */
#include "EquipmentTestSupport.h"
#include "equipment/EquipSortPopup.h"

namespace {

using equiptest::EquipmentScreenTest;

// Whether a sprite of that image lies anywhere under the node.
bool hasImage(engine::Node* node, const std::string& image) {
    // A null node counts as having no image. A missing icon therefore fails a check that expects
    // an image but passes one that expects none.
    if (!node) return false;
    for (engine::Node* child : node->children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->texture()) {
            const std::string& path = sprite->texture()->path();
            // Compares the end of the path, so a bare file name matches in whatever folder it
            // lies. The length is tested first because the start position is an unsigned
            // difference: with 30 and 18 characters the comparison starts at 12, but a path
            // shorter than the name would wrap around.
            if (path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0) return true;
        }
        // Searches depth first, and also below a sprite whose own image did not match, since marks
        // can be nested in other sprites.
        if (hasImage(child, image)) return true;
    }
    return false;
}

class EquipListTest : public EquipmentScreenTest {
protected:
    // Filter and restriction are fixed when the list is created, so a test that needs others makes
    // another list. The callbacks are set and the list is in the scene before it loads, and one
    // frame has run before it is returned.
    EquipList* grid(EquipList::Filter filter = EquipList::kFilterNone, int restriction = 0) {
        EquipList* made = EquipList::create(false, filter, restriction);
        if (!made) return nullptr;
        made->setPosition(20, 20);
        made->_tapCallback = [this](int uId) { tapped.push_back(uId); };
        made->_longTapCallback = [this](int uId) { held.push_back(uId); };
        scene->addChild(made);
        made->reloadData(true);
        frames.step();
        return made;
    }
    // The u_ids in the list's order under the key.
    std::vector<int> orderUnder(EquipList* list, EquipList::SortKey key) {
        // Setting the key reorders the rows at once, so they can be read without a frame in
        // between.
        list->setSortKey(key);
        return uIdsOf(list->getRows());
    }
    // Filled by the callbacks in the order of the touches. A test that uses a list for several
    // cases has to clear both vectors itself.
    std::vector<int> tapped;
    std::vector<int> held;
};

// The fixture's pieces, u_id: master (rarity, kind), refining value; 1 and 4 are worn.
//   1: 5801 (3, 2) 5   2: 5802 (3, 2) 10   3: 5803 (1, 7) 9   4: 5804 (2, 9) 2
//   5: 5805 (2, 10) 3  6: 5806 (1, 3) 0    7: 5804 (2, 9) 1   8: 5803 (1, 7) 12
TEST_F(EquipListTest, WornPiecesComeFirstAndEachKeyBreaksItsTies) {
    EquipList* list = grid();
    ASSERT_NE(list, nullptr);
    // Read before any key is set, since the loop below leaves its last key behind.
    EXPECT_EQ(list->getSortKey(), EquipList::kSortEquipmentId) << "key 9 after construction";
    const struct {
        EquipList::SortKey key;
        std::vector<int> first;  // the order up to the last two, which tie on everything
        const char* why;
    } cases[] = {
        {EquipList::kSortRarity, {1, 4, 2, 7, 5, 6}, "equal rarity by lower kind (5806's 3 before 5803's 7), then id"},
        {EquipList::kSortRefining, {1, 4, 8, 2, 3, 5, 7, 6}, "higher refining first"},
        {EquipList::kSortHp, {1, 4, 5, 2}, "higher hp first"},
        {EquipList::kSortEquipmentId, {1, 4, 2}, "lower id first"},
        {EquipList::kSortSpeed, {4, 1}, "two worn pieces ordered by the key: 5804's speed 8 over 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<int> order = orderUnder(list, c.key);
        // Asserted so that the slice below stays inside the vector; the longest expectation covers
        // all eight pieces.
        ASSERT_EQ(order.size(), 8u);
        // Under refining, the worn 1 and 4 lead although they are only at 5 and 2; then come 8 at
        // 12, 2 at 10, 3 at 9, 5 at 3, 7 at 1 and 6 at 0.
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<long>(c.first.size())), c.first);
    }
    // Under hp, 5804 and 5806 both have 0: the tie goes straight to the lower id, not to rarity.
    const std::vector<int> hp = orderUnder(list, EquipList::kSortHp);
    EXPECT_EQ(std::vector<int>(hp.end() - 2, hp.end()), (std::vector<int>{7, 6}));
    const std::vector<int> kind = orderUnder(list, EquipList::kSortKind);
    EXPECT_EQ(kind.front(), 1);
    // Places 0 and 1 belong to the two worn pieces, so index 2 is the first one placed purely by
    // the key.
    EXPECT_EQ(kind[2], 2) << "5802 (kind 2) before 5806 (kind 3)";
    EXPECT_EQ(EquipList::getLabelName(EquipList::kSortRefining), "精錬値");
    // Key 9 is the default and has no label, which is why a freshly opened box shows an empty sort
    // text.
    EXPECT_EQ(EquipList::getLabelName(EquipList::kSortEquipmentId), "");
}

TEST_F(EquipListTest, RowsFillSixPlacesAndTheIconsCarryTheirMarks) {
    EquipList* list = grid();
    ASSERT_NE(list, nullptr);
    // Hiding one of eight pieces leaves seven, one more than a row holds. That gives two cells,
    // the second with a single icon.
    list->setHideID({8});
    frames.step();
    ASSERT_EQ(list->getRows().size(), 7u);
    ASSERT_EQ(list->numberOfCellsInTableView(list), 2u);
    CSLoaderEx* second = CSTableView::layoutOf(list->cellAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(shown(second, "IconNode01"));
    // The unused places of the last row must be hidden one by one, as a row's layout always has
    // six.
    for (int i = 2; i <= 6; ++i) EXPECT_FALSE(shown(second, "IconNode0" + std::to_string(i))) << i;

    EquipIcon* worn = iconOf(list, 1);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(hasImage(worn, "image/chara/1/_turn.png")) << "Alto's portrait";
    EXPECT_TRUE(hasImage(worn, "thumbnail_font015.png")) << "the equipped mark";
    // The strip along the icon follows the sort key, so the same icon is read again below under
    // refining.
    EXPECT_TRUE(hasImage(worn, "thumbnail_font07.png")) << "key 9 shows the attack strip";
    EXPECT_TRUE(hasImage(iconOf(list, 3), BaseIconSprite::kNewImage)) << "a new piece nobody wears";
    EXPECT_TRUE(hasImage(iconOf(list, 2), "thumbnail_font039.png")) << "made by slot enchanting";
    EXPECT_FALSE(hasImage(iconOf(list, 1), "thumbnail_font039.png"));
    EXPECT_TRUE(iconOf(list, 2)->getLockFlag());
    list->setSortKey(EquipList::kSortRefining);
    // The new key takes a frame to reach the icons, so without this step the old strip would still
    // be read.
    frames.step();
    EXPECT_TRUE(hasImage(iconOf(list, 1), "thumbnail_font028.png")) << "the refining strip";
}

// Each filter gets its own list. The ids are sorted before comparing, because this test is about
// which pieces are offered and not about their order.
TEST_F(EquipListTest, TheFiltersOfRefiningAndSlotEnchanting) {
    EquipList* refining = grid(EquipList::kFilterRefining);
    ASSERT_NE(refining, nullptr);
    std::vector<int> ids = uIdsOf(refining->getRows());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 6, 7})) << "lv 9 stays; 10 and 12 go";
    EquipList* enchant = grid(EquipList::kFilterSlotEnchant);
    ASSERT_NE(enchant, nullptr);
    ids = uIdsOf(enchant->getRows());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 6, 8})) << "only masters with a slot_enchant_id";
}

// selectIcon() answers whether the piece is chosen afterwards, so it gives false both for a piece
// just removed and for one refused at the limit. The size of the selection tells the two apart.
TEST_F(EquipListTest, TheSelectionHoldsTenAndRenumbersItsBadges) {
    EquipList* list = grid();
    ASSERT_NE(list, nullptr);
    for (int uId : {1, 2, 3}) EXPECT_TRUE(list->selectIcon(uId));
    EXPECT_EQ(iconOf(list, 3)->getBadgeNumber(), 3);
    EXPECT_FALSE(list->selectIcon(2)) << "a second tap removes";
    EXPECT_EQ(iconOf(list, 3)->getBadgeNumber(), 2) << "the later ones move up";
    // 1 and 3 are still chosen, so these eight fill the ten places. The ids from 101 up have no
    // piece in the fixture; the selection takes them all the same, as it keeps numbers and not
    // rows.
    for (int uId : {4, 5, 6, 7, 8, 101, 102, 103}) EXPECT_TRUE(list->selectIcon(uId));
    ASSERT_EQ(list->getSelection().size(), 10u);
    EquipIcon* before = iconOf(list, 1);
    EXPECT_FALSE(list->selectIcon(104)) << "an eleventh is refused";
    EXPECT_EQ(list->getSelection().size(), 10u);
    // The same pointer means the icon was not rebuilt, which a refused tap has no reason to cause.
    EXPECT_EQ(list->iconOf(1), before) << "and nothing is redrawn";
    EXPECT_FALSE(list->selectIcon(101));
    EXPECT_TRUE(list->selectIcon(104)) << "a freed place takes the next";
}

// A restriction of 3 lets through pieces for kind 3 and pieces for kind 0, which anyone may wear.
// The rest are drawn grey and answer neither a tap nor a hold.
TEST_F(EquipListTest, ARestrictionGreysThePiecesOfOtherKinds) {
    EquipList* list = grid(EquipList::kFilterNone, 3);
    ASSERT_NE(list, nullptr);
    const struct {
        int uId;
        bool grey;
        const char* what;
    } cases[] = {
        {4, false, "character_kind 0"},
        {2, false, "character_kind 3"},
        {5, true, "character_kind 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EquipIcon* icon = iconOf(list, c.uId);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->color() == EngineUtils::kGrayScale, c.grey);
        EXPECT_EQ(hasImage(icon, "thumbnail_font034.png"), c.grey) << "the kind badge of kind 2";
        // Both vectors are shared by the cases, so a touch reported for the piece before would
        // otherwise be counted again.
        tapped.clear();
        held.clear();
        tapIcon(list, c.uId);
        frames.step();
        EXPECT_EQ(tapped.size(), c.grey ? 0u : 1u);
        holdIcon(list, c.uId);
        EXPECT_EQ(held.size(), c.grey ? 0u : 1u);
    }
}

// Two popups are built one after the other to show that the choice lives in the save file and not
// in the popup that made it.
TEST_F(EquipListTest, TheSortPopupSharesOneSaveAndFallsBackWhenItsKeyIsDisabled) {
    std::vector<EquipList::SortKey> applied;
    auto make = [&] {
        EquipSortPopup* popup = EquipSortPopup::create([&](EquipList::SortKey key) { applied.push_back(key); });
        if (popup) scene->addChild(popup);
        return popup;
    };
    EquipSortPopup* first = make();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(applied.empty()) << "nothing saved yet";
    first->open();
    settle();
    tap(first, "background.refining_button");
    tap(first, "add_button");
    settle();
    ASSERT_EQ(applied, std::vector<EquipList::SortKey>{EquipList::kSortRefining});
    // The file holds the name of the button and not the number of the key, so renaming a button in
    // the layout affects saved choices.
    EXPECT_EQ(readSave(EquipSortPopup::kSortSaveFile), "refining_button");

    applied.clear();
    EquipSortPopup* second = make();
    ASSERT_NE(second, nullptr);
    // The callback runs inside create(), before the caller has the pointer. A handler must
    // therefore not rely on the popup already being stored.
    EXPECT_EQ(applied, std::vector<EquipList::SortKey>{EquipList::kSortRefining}) << "applied while it is built";
    second->setButtonEnable(EquipList::kSortRefining, false);
    // Switching off the key in use reports the replacement through the same callback, so the list
    // follows without a call of its own.
    EXPECT_EQ(applied.back(), EquipList::kSortEquipmentId) << "the recipe list's disabled key falls back to 9";
    EXPECT_FALSE(enabled(second, "background.refining_button"));
    // A button exists in a plain and a selected form, and both have to be off or the disabled key
    // could still be reached.
    EXPECT_FALSE(enabled(second, "background.refining_button_selected"));
    second->setSortKey(EquipList::kSortDate);
    EXPECT_EQ(applied.back(), EquipList::kSortDate);
    // Setting a key from code moves the popup's own choice as well, so it matches what was just
    // reported.
    EXPECT_EQ(second->getAppliedChoice(), "date_button");
}

}  // namespace
