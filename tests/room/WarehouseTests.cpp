#include "RoomTestSupport.h"
#include "equipment/CardListScene.h"
#include "equipment/EquipListScene.h"
#include "room/MaterialListScene.h"
#include "room/UseItemListScene.h"
#include "room/WarehouseScene.h"
#include "room/WarehouseSceneTable.h"
#include "frame/HeaderEx.h"

namespace {

using roomtest::RoomScreenTest;

class WarehouseTest : public RoomScreenTest {
protected:
    WarehouseScene* warehouse() { return open<WarehouseScene>("warehouse"); }
    CSLoaderEx* menuRow(WarehouseScene* screen, size_t index) {
        return support::ScreenSteps(frames, touches).row(screen->getTable(), index);
    }
    void tapRow(WarehouseScene* screen, size_t index) {
        waitForSwitch();
        settle();
        support::ScreenSteps(frames, touches).tapRow(screen->getTable(), index);
        frames.step();
    }
    template <class T>
    T* arrive() {
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (screen = running<T>()) && screen->getLayout() && waitForSwitch(); }));
        return screen;
    }
    // The warehouse stands once: one layout, one header, one table.
    static void expectBuiltOnce(WarehouseScene* screen) {
        auto count = [screen](auto match) { return support::SceneQuery::findAll(match, screen).size(); };
        EXPECT_EQ(count([](engine::Node* n) { return dynamic_cast<WarehouseSceneTable*>(n) != nullptr; }), 1u);
        EXPECT_EQ(count([](engine::Node* n) { return dynamic_cast<HeaderEx*>(n) != nullptr; }), 1u);
        EXPECT_EQ(count([](engine::Node* n) { return n->name() == "LandWarehouseSceneLayer"; }), 1u);
    }
};

TEST_F(WarehouseTest, TheBoxesWithASizeShowTheirCountsAndTheOthersOnlyTheirNames) {
    WarehouseScene* screen = warehouse();
    ASSERT_NE(screen, nullptr);
    shootRoom("warehouse");
    const struct {
        const char* name1;
        const char* name2;
        const char* now;
        const char* line;
        const char* max;
    } rows[] = {
        {"装備", "", "498", "/", "500"},
        {"アバター", "", "0", "/", "500"},
        {"", "素材", "", "", ""},
        {"", "重要アイテム", "", "", ""},
        {"", "カード", "", "", ""},
    };
    ASSERT_EQ(screen->getTable()->numberOfCellsInTableView(screen->getTable()), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CSLoaderEx* row = menuRow(screen, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "background.name1"), rows[i].name1);
        EXPECT_EQ(text(row, "background.name2"), rows[i].name2);
        EXPECT_EQ(text(row, "background.now"), rows[i].now);
        EXPECT_EQ(text(row, "background.line"), rows[i].line);
        EXPECT_EQ(text(row, "background.max"), rows[i].max);
    }
}

TEST_F(WarehouseTest, TheEquipmentAndAvatarBoxesPopBackToTheSameWarehouse) {
    WarehouseScene* screen = warehouse();
    ASSERT_NE(screen, nullptr);
    menuRow(screen, 0);
    tapRow(screen, 0);
    EquipListScene* box = arrive<EquipListScene>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMode(), EquipListScene::kShowModeWarehouse);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), std::pair<int, int>{5, 1}), sounds.end()) << "the row's tap sound";
    settle();
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return running<WarehouseScene>() == screen && waitForSwitch(); }));
    expectBuiltOnce(screen);

    tapRow(screen, 1);
    ASSERT_TRUE(stepUntil([&] { return running<charatest::BelowScreen>() && waitForSwitch(); }));
    ASSERT_EQ(makers.count("avatar-list"), 1);
    EXPECT_TRUE(makers.calls.back().args.at("warehouse").asBool());
    SceneBase::_sceneReplaceScene = true;
    running<charatest::BelowScreen>()->popSwitchScene(kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([&] { return running<WarehouseScene>() == screen && waitForSwitch(); }));
    expectBuiltOnce(screen);
    EXPECT_EQ(text(menuRow(screen, 0), "background.now"), "498");
}

TEST_F(WarehouseTest, MaterialsItemsAndCardsReplaceItAndTheirReturnsOpenItAgain) {
    WarehouseScene* screen = warehouse();
    ASSERT_NE(screen, nullptr);
    menuRow(screen, 4);
    const struct {
        size_t row;
        std::function<CSLoaderEx*()> arrived;
        const char* back;
    } cases[] = {
        {2, [this] { auto* s = arrive<MaterialListScene>(); return s ? s->getLayout() : nullptr; }, "return_button"},
        {3, [this] { auto* s = arrive<UseItemListScene>(); return s ? s->getLayout() : nullptr; }, "return_button"},
        {4, [this] { auto* s = arrive<CardListScene>(); return s ? s->getLayout() : nullptr; }, "ReturnButton"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        menuRow(screen, c.row);
        tapRow(screen, c.row);
        CSLoaderEx* layout = c.arrived();
        ASSERT_NE(layout, nullptr);
        settle();
        tap(layout, c.back);
        WarehouseScene* again = arrive<WarehouseScene>();
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, screen) << "a new warehouse";
        expectBuiltOnce(again);
        screen = again;
    }
    EXPECT_EQ(makers.count("land"), 0);
    settle();
    tap(screen->getLayout(), "return_button");
    ASSERT_TRUE(stepUntil([&] { return makers.count("land") == 1; })) << "the land map comes with its own issue";
}

}  // namespace
