#include "RoomTestSupport.h"
#include "data/ini/ItemUtils.h"
#include "data/user/UserItem.h"
#include "room/ItemDetailScene.h"
#include "room/UseItemListScene.h"
#include "room/WarehouseScene.h"

namespace {

using roomtest::RoomScreenTest;

class UseItemListTest : public RoomScreenTest {
protected:
    UseItemListScene* items() { return open<UseItemListScene>("item-list"); }
    ItemDetailScene* detailShown() {
        ItemDetailScene* detail = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (detail = running<ItemDetailScene>()) && detail->getLayout() && waitForSwitch(); }));
        return detail;
    }
    static void hold(const std::string& rows) {
        UserItem::getInstance()->setValue(qfn::JSON::decodeObjectFromString("{\"item\": {" + rows + "}}"), "item");
    }
    static std::string row(int n, int itemId, int num) {
        return "\"" + std::to_string(n) + "\": {\"own_id\": 5950, \"item_id\": " + std::to_string(itemId) +
               ", \"num\": " + std::to_string(num) + ", \"last_insert_date\": \"2024-06-01 12:00:00\"}";
    }
};

TEST_F(UseItemListTest, ItemsPast999ShowAsStacksWithTheirTotal) {
    UseItemListScene* screen = items();
    ASSERT_NE(screen, nullptr);
    shootRoom("item-list");
    UseItemList* list = screen->getList();
    EXPECT_EQ(entriesOf(list), (std::vector<std::pair<int, int>>{
                                   {5901, 999}, {5901, 999}, {5901, 502}, {5902, 999}, {5903, 999}, {5903, 1}}))
        << "2,500 as 999, 999, 502; 999 as one; 1,000 as 999 and 1";
    EXPECT_EQ(list->numberOfCellsInTableView(list), 1u);
    EXPECT_EQ(text(screen->getLayout(), "info_frame.title"), "アイテム数");
    EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), "4,499");
    for (const char* hidden : {"sort_button", "sort_item_frame", "sell_button", "info_frame.now", "info_frame.text"}) {
        EXPECT_FALSE(shown(screen->getLayout(), hidden)) << hidden;
    }
    EXPECT_EQ(countOn(iconOf(list, 2)), "502");
    EXPECT_EQ(countOn(iconOf(list, 5)), "1");
}

TEST_F(UseItemListTest, RowsFollowTheNumberOfStacks) {
    const struct {
        const char* name;
        std::string rows;
        size_t tableRows;
        const char* total;
    } cases[] = {
        {"no items", "", 0, "0"},
        {"seven items", row(1, 1, 1) + "," + row(2, 2, 2) + "," + row(3, 3, 3) + "," + row(4, 5901, 4) + "," +
                            row(5, 5902, 5) + "," + row(6, 5903, 6) + "," + row(7, 4, 7), 2, "28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.rows);
        UseItemListScene* screen = items();
        ASSERT_NE(screen, nullptr);
        UseItemList* list = screen->getList();
        EXPECT_EQ(list->numberOfCellsInTableView(list), c.tableRows);
        EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), c.total);
        if (c.tableRows == 2) {
            CSLoaderEx* second = support::ScreenSteps(frames, touches).row(list, 1);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->searchChild("icon_node01")->children().size(), 1u);
            for (int i = 2; i <= 6; ++i) {
                EXPECT_TRUE(second->searchChild("icon_node0" + std::to_string(i))->children().empty()) << i;
            }
        }
    }
}

TEST_F(UseItemListTest, EveryIconOfAnItemOpensItsDetail) {
    UseItemListScene* screen = items();
    ASSERT_NE(screen, nullptr);
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        tapIcon(screen->getList(), index);
        ItemDetailScene* detail = detailShown();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getId(), 5901);
        EXPECT_EQ(text(detail->getLayout(), "NameFrame.Text"), "スタミナドリンク");
        EXPECT_EQ(text(detail->getLayout(), "ProfileFrame.Text"), "行動力を少し回復する。");
        EXPECT_EQ(text(detail->getLayout(), "StoryFrame.Text"), "苦いが効く。");
        EXPECT_FALSE(shown(detail->getLayout(), "UseButton"));
        EXPECT_TRUE(hasChildImage(detail->getLayout()->searchChild("ImageNode"), "image/item/5901/detail.png"));
        if (index == 0) shootRoom("item-detail");
        settle();
        if (index == 1) {
            tap(detail->getLayout(), "ReturnButton");
        } else {
            touches.back();
        }
        ASSERT_TRUE(stepUntil([&] { return running<UseItemListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
        settle();
    }
    tap(screen->getLayout(), "return_button");
    WarehouseScene* warehouse = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (warehouse = running<WarehouseScene>()) && warehouse->getLayout(); }));
}

TEST_F(UseItemListTest, AnItemTheMasterLacksShowsEmptyTexts) {
    ItemDetailScene* detail = open<ItemDetailScene>("item-detail", {{"item_id", engine::Value(5999)}});
    ASSERT_NE(detail, nullptr);
    for (const char* path : {"NameFrame.Text", "ProfileFrame.Text", "StoryFrame.Text"}) EXPECT_EQ(text(detail->getLayout(), path), "") << path;
    EXPECT_FALSE(shown(detail->getLayout(), "UseButton"));

    // The reward routine reaches the item's detail by its name.
    ItemUtils::pushDetailScene(std::to_string(PHPDefine::kItemUtilKindItem) + ":5902:1");
    ASSERT_TRUE(stepUntil([&] {
        ItemDetailScene* pushed = running<ItemDetailScene>();
        return pushed && pushed != detail && pushed->getLayout();
    }));
    EXPECT_EQ(text(running<ItemDetailScene>()->getLayout(), "NameFrame.Text"), "精錬の槌");
}

}  // namespace
