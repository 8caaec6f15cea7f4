/*
 * Runs the books for equipment, materials, items and avatars through the same checks, driven by
 * the table in kinds(): the counts in the info frame, one icon per master id, a silhouette for an
 * id the player lacks and a detail screen for one obtained. Tests open a book by its kind number,
 * find an icon with slotOf and iconIn, and read from makers which detail was opened. Two more
 * tests cover books with nothing to list and the ways back to the hub.
 */
#include "DocumentTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "document/DocumentItemListScene.h"
#include "document/ItemList.h"
#include "ui/BaseIconSprite.h"

namespace {

using doctest::DocumentScreenTest;

class DocumentItemListTest : public DocumentScreenTest {
protected:
    DocumentItemListScene* book(int kind) { return open<DocumentItemListScene>("document-list", {{"kind", engine::Value(kind)}}); }
    // The slot of the id's icon in the drawn rows, scrolled into sight.
    engine::Node* slotOf(ItemList* list, int id) {
        const auto& ids = list->getIds();
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it == ids.end()) return nullptr;
        const size_t n = static_cast<size_t>(it - ids.begin());
        CSLoaderEx* row = support::ScreenSteps(frames, touches).row(list, n / ItemList::kIconNum);
        // The id's position splits into a row and a slot numbered from 1: with six icons per row,
        // position 8 is in row 1, slot icon_node03. The literal 0 in the name fits slot numbers up
        // to 9.
        return row ? row->searchChild("icon_node0" + std::to_string(n % ItemList::kIconNum + 1)) : nullptr;
    }
    // A null slot gives null, so a call chained onto slotOf needs only one check at the end. The
    // search covers direct children and stops at the first icon.
    static BaseIconSprite* iconIn(engine::Node* slot) {
        if (!slot) return nullptr;
        for (engine::Node* child : slot->children()) {
            if (auto* icon = dynamic_cast<BaseIconSprite*>(child)) return icon;
        }
        return nullptr;
    }
};

// kind, title, the ids `documents` has in that book, one id it lacks, its detail screen and id name.
struct Kind {
    int kind;
    const char* title;
    std::vector<int> owned;
    int lacking;
    const char* detail;
    const char* argument;
    // A function and not a stored list, because kinds() builds its table once while a test may
    // empty a master; the ids are read when they are asked for.
    std::function<std::vector<int>()> masterIds;
};
// Collects the keys in the order of the master's map, which the tests then expect as the order of
// the icons.
template <class Master>
std::vector<int> idsOf() {
    std::vector<int> ids;
    for (const auto& [id, row] : Master::getOrCreate()->getValue()) ids.push_back(id);
    return ids;
}
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {6, "装備数", {1, 3, 5801, 6101, 6205}, 2, ItemUtils::kEquipmentDetailScreen, "equipment_id", idsOf<EquipmentMaster>},
        {7, "素材数", {1, 12, 5902, 5905}, 2, ItemUtils::kMaterialDetailScreen, "material_id", idsOf<MaterialMaster>},
        {8, "アイテム数", {2, 5901, 6801}, 1, ItemUtils::kItemDetailScreen, "item_id", idsOf<ItemMaster>},
        {9, "アバター数", {1, 6802}, 2, ItemUtils::kAvatarDetailScreen, "avatar_id", idsOf<AvatarMaster>},
    };
    return all;
}

TEST_F(DocumentItemListTest, EachBookCountsItsKindAndListsEveryMasterId) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.kind);
        DocumentItemListScene* screen = book(k.kind);
        ASSERT_NE(screen, nullptr);
        if (k.kind == 8) shootDocument("item-book");
        CSLoaderEx* layout = screen->getLayout();
        EXPECT_EQ(text(layout, "info_frame.title"), k.title);
        // The list of owned ids doubles as the expected count, so a row added to the fixture's
        // book must be added there too.
        EXPECT_EQ(text(layout, "info_frame.now"), std::to_string(k.owned.size()));
        EXPECT_EQ(text(layout, "info_frame.max"), std::to_string(k.masterIds().size()));
        EXPECT_FALSE(shown(layout, "sort_button"));
        EXPECT_FALSE(shown(layout, "sort_item_frame"));
        ItemList* list = screen->getItemList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getIds(), k.masterIds()) << "every id of the master, ascending";
        // Rounded up to whole rows of six: 7 ids give 12 / 6 = 2 rows.
        EXPECT_EQ(list->numberOfCellsInTableView(list), (k.masterIds().size() + 5) / 6);
    }
}

TEST_F(DocumentItemListTest, AnObtainedIdOpensItsDetailAndAnotherIsASilhouette) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.kind);
        DocumentItemListScene* screen = book(k.kind);
        ASSERT_NE(screen, nullptr);
        // The missing id is tried first, while the count of this detail screen is still 0. Each
        // kind has a detail screen of its own, so earlier kinds do not add to it.
        engine::Node* lackingSlot = slotOf(screen->getItemList(), k.lacking);
        BaseIconSprite* lacking = iconIn(lackingSlot);
        ASSERT_NE(lacking, nullptr);
        EXPECT_TRUE(black(lacking));
        EXPECT_EQ(questionMarks(lackingSlot), 1);
        touches.tapNode(lacking);
        settle(0.2f);
        EXPECT_EQ(makers.count(k.detail), 0) << "a silhouette opens nothing";

        // The obtained icons are inspected before one of them is tapped, because the detail then
        // takes the book's place in front.
        for (int id : k.owned) {
            SCOPED_TRACE(id);
            engine::Node* slot = slotOf(screen->getItemList(), id);
            BaseIconSprite* icon = iconIn(slot);
            ASSERT_NE(icon, nullptr);
            EXPECT_FALSE(black(icon));
            EXPECT_EQ(questionMarks(slot), 0);
        }
        const int before = makers.count(k.detail);
        BaseIconSprite* owned = iconIn(slotOf(screen->getItemList(), k.owned.front()));
        ASSERT_NE(owned, nullptr);
        touches.tapNode(owned);
        EXPECT_TRUE(stepUntil([&] { return makers.count(k.detail) == before + 1; }));
        EXPECT_EQ(lastArg(k.detail, k.argument), k.owned.front());
        // The switch has to end before the next kind's book is opened.
        waitForSwitch();
    }
}

TEST_F(DocumentItemListTest, AnEmptyMasterShowsNoneOfNoneAndAKindWithoutABookNothing) {
    play("documents-empty");
    // The account and the table are both changed before the book opens, so the screen is built
    // from an empty book and an empty master.
    ItemMaster::getOrCreate()->delValue();
    DocumentItemListScene* screen = book(PHPDefine::kItemUtilKindItem);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "info_frame.now"), "0");
    EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), "0");
    EXPECT_EQ(screen->getItemList()->numberOfCellsInTableView(screen->getItemList()), 0u);

    // The ring kind has no book: the screen still opens and has a list, but without a title or
    // rows.
    screen = book(PHPDefine::kItemUtilKindRing);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "info_frame.title"), "");
    EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), "0");
    EXPECT_EQ(screen->getItemList()->numberOfCellsInTableView(screen->getItemList()), 0u);
}

TEST_F(DocumentItemListTest, ReturnAndTheBackKeyLeadToTheHub) {
    DocumentItemListScene* screen = book(PHPDefine::kItemUtilKindEquipment);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "return_button");
    DocumentScene* hub = nullptr;
    // The condition assigns hub anew on each step and reaches waitForSwitch only once the hub and
    // its layout are there. The layout is tested separately because the hub can be running without
    // one until its tables arrive.
    EXPECT_TRUE(stepUntil([&] { return (hub = running<DocumentScene>()) && hub->getLayout() && waitForSwitch(); }));
    // The back key is tried from a newly opened book, as the return button has already left the
    // first one.
    screen = book(PHPDefine::kItemUtilKindAvatar);
    ASSERT_NE(screen, nullptr);
    touches.back();
    EXPECT_TRUE(stepUntil([&] { return (hub = running<DocumentScene>()) && hub->getLayout() && waitForSwitch(); }));
}

}  // namespace
