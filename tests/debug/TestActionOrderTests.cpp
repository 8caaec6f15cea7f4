/*
 * Checks two simulators of battle turn order by pressing their buttons and comparing the projected
 * order with the icons on screen. In the first, a press changes the projection and animates the
 * strip, so the tests wait for the animation before comparing the two. Random deaths are drawn
 * from the shared engine stream, which a test can script in advance to choose the victim. The
 * second simulator is checked through its entry list, which shrinks with each update until a
 * restart rebuilds it.
 */
#include <algorithm>

#include "DebugTestSupport.h"
#include "debug/ActionOrderSprite_a.h"
#include "debug/TestActionOrderScene.h"
#include "debug/TestActionOrderScene2.h"
#include "engine/RandomSource.h"

namespace {

using debugtest::DebugScreenTest;

class TestActionOrderTest : public DebugScreenTest {
protected:
    TestActionOrderScene* openSimulator() { return open<TestActionOrderScene>(TestActionOrderScene::kScreenName); }
    static std::vector<int> numbersOf(const std::vector<CharaActionOrder>& order) {
        std::vector<int> numbers;
        for (const CharaActionOrder& entry : order) numbers.push_back(entry.number);
        return numbers;
    }
    // The numbers the strip's icons show, right to left.
    static std::vector<int> stripOf(const TestActionOrderScene* simulator) {
        std::vector<int> numbers;
        // Reads the number from the icon itself, not from the image record beside it, so the
        // comparison covers what is drawn.
        for (const CharaActionOrderImage& image : simulator->getImages()) numbers.push_back(image.icon->getCharaId());
        return numbers;
    }
    // Makes the next living-number draw pick `number`.
    static void scriptDeath(const TestActionOrderScene* simulator, int number) {
        // The draw picks an index into the living list, not a character number. If that list runs
        // from 1 to 6, number 3 is index 2 in a range of 0 to 5. The number must be among the
        // living, since otherwise the index falls one past that range.
        const std::vector<int>& living = simulator->getLiving();
        const auto index = std::find(living.begin(), living.end(), number) - living.begin();
        engine::RandomSource::shared().script({engine::RandomSource::outputFor(index, 0, static_cast<int64_t>(living.size()) - 1)});
    }
    void press(TestActionOrderScene* simulator, int tag) {
        tapItem(itemByTag(simulator, tag));
        // Lets the strip's animation finish, so that callers read icons at rest and the next press
        // does not land in the middle of a move.
        settle(1.2f);
    }
};

TEST_F(TestActionOrderTest, TheFirstProjectionAndItsStrip) {
    TestActionOrderScene* simulator = openSimulator();
    ASSERT_NE(simulator, nullptr);
    const std::vector<CharaActionOrder>& order = simulator->getProjection();
    // The waits below explain this order: 3 and 6 act every 10, 1 and 4 every 20, 2 and 5 every
    // 30, and equal waits go to the lower number. The turn of 6 at 40 would be the fourteenth, so
    // it is cut off.
    EXPECT_EQ(numbersOf(order), (std::vector<int>{3, 6, 1, 3, 4, 6, 2, 3, 5, 6, 1, 3, 4}));
    std::vector<float> waits;
    for (const CharaActionOrder& entry : order) waits.push_back(entry.wait);
    EXPECT_EQ(waits, (std::vector<float>{10, 10, 20, 20, 20, 20, 30, 30, 30, 30, 40, 40, 40}));
    EXPECT_EQ(stripOf(simulator), numbersOf(order));
    ASSERT_EQ(simulator->getSlots().size(), 13u);
    // Slot 0 is the right-hand one, at x = 528, and each following slot lies one icon width
    // further left.
    EXPECT_EQ(simulator->getSlots()[0], (engine::Vec2{568 - 40, 160}));
    EXPECT_FLOAT_EQ(simulator->getSlots()[0].x - simulator->getSlots()[1].x, simulator->getImages()[0].icon->contentSize().width);
    shoot("test-action-order");
}

TEST_F(TestActionOrderTest, ADeathRemovesTheCharacterFromEveryLaterProjectionAndShrinksItsIcons) {
    TestActionOrderScene* simulator = openSimulator();
    ASSERT_NE(simulator, nullptr);
    // Scripted before the tap, as the tap makes the draw.
    scriptDeath(simulator, 3);
    std::vector<ActionOrderSprite_a*> threes;
    for (const CharaActionOrderImage& image : simulator->getImages()) {
        if (image.number == 3) threes.push_back(image.icon);
    }
    // One icon for each of the turns at 10, 20, 30 and 40.
    ASSERT_EQ(threes.size(), 4u);
    // Keeps the icon alive once the strip lets go of it, so its scale and parent can still be
    // read.
    engine::Handle<ActionOrderSprite_a> held(threes[0]);
    tapItem(itemByTag(simulator, TestActionOrderScene::kTagDeath));
    // Half a second falls within the shrinking; the further second below takes it past the end.
    settle(0.5f);
    EXPECT_LT(held->scaleX(), 1.0f) << "shrinking";
    settle(1.0f);
    EXPECT_EQ(held->parent(), nullptr) << "gone once shrunk";
    EXPECT_TRUE(simulator->getStates().at(3).dead);
    const std::vector<int> order = numbersOf(simulator->getProjection());
    EXPECT_EQ(std::count(order.begin(), order.end(), 3), 0);
    // The strip stays full, because later turns of the survivors fill the places left by the dead
    // character.
    EXPECT_EQ(order.size(), 13u);
    EXPECT_EQ(stripOf(simulator), order);
    press(simulator, TestActionOrderScene::kTagTopFinishes);
    const std::vector<int> later = numbersOf(simulator->getProjection());
    EXPECT_EQ(std::count(later.begin(), later.end(), 3), 0) << "in every later projection";
    EXPECT_EQ(stripOf(simulator), later);
}

TEST_F(TestActionOrderTest, TheTopFinishingMovesTheStripOnBySlot) {
    TestActionOrderScene* simulator = openSimulator();
    ASSERT_NE(simulator, nullptr);
    press(simulator, TestActionOrderScene::kTagTopFinishes);
    // The leading 3 drops out, the rest move up one place, and the turn of 6 at 40 now fits at the
    // end.
    EXPECT_EQ(numbersOf(simulator->getProjection()), (std::vector<int>{6, 1, 3, 4, 6, 2, 3, 5, 6, 1, 3, 4, 6}));
    EXPECT_EQ(stripOf(simulator), numbersOf(simulator->getProjection()));
    for (size_t i = 0; i < simulator->getImages().size(); ++i) {
        // Positions are compared as well as numbers, since icons in the right order could still
        // have stopped short of their slots.
        EXPECT_EQ(simulator->getImages()[i].icon->position(), simulator->getSlots()[i]) << i;
    }
}

TEST_F(TestActionOrderTest, TheUnbuiltButtonsDoNothingAndTheResetStartsAgain) {
    TestActionOrderScene* simulator = openSimulator();
    ASSERT_NE(simulator, nullptr);
    press(simulator, TestActionOrderScene::kTagTopFinishes);
    const std::vector<int> before = numbersOf(simulator->getProjection());
    for (int tag : {TestActionOrderScene::kTagInsertSkillCharge, TestActionOrderScene::kTagInsertBoth}) {
        press(simulator, tag);
        EXPECT_EQ(numbersOf(simulator->getProjection()), before) << tag;
        EXPECT_EQ(running<TestActionOrderScene>(), simulator);
    }
    tapItem(itemByTag(simulator, TestActionOrderScene::kTagReset));
    // A single frame is enough for the new screen to be running, so the reset does not pass
    // through the loading animation.
    frames.step();
    TestActionOrderScene* again = running<TestActionOrderScene>();
    ASSERT_NE(again, nullptr);
    // The old pointer is used for comparison alone, as its screen has been replaced.
    EXPECT_NE(again, simulator) << "a new screen, at once";
    EXPECT_EQ(numbersOf(again->getProjection()), (std::vector<int>{3, 6, 1, 3, 4, 6, 2, 3, 5, 6, 1, 3, 4}));
}

TEST_F(TestActionOrderTest, AnInsertedActionAppearsOnceInEveryLaterProjectionAndNeverDies) {
    TestActionOrderScene* simulator = openSimulator();
    ASSERT_NE(simulator, nullptr);
    press(simulator, TestActionOrderScene::kTagInsertTop);
    settle(1.2f);  // the combined step that follows the insertion
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const std::vector<int> order = numbersOf(simulator->getProjection());
        // The inserted action carries the number 0, which no character uses.
        EXPECT_EQ(std::count(order.begin(), order.end(), 0), 1);
        EXPECT_EQ(stripOf(simulator), order);
        const std::vector<int>& living = simulator->getLiving();
        EXPECT_EQ(std::count(living.begin(), living.end(), 0), 0) << "never among those that can die";
        // Even rounds finish the top and odd rounds kill, so four of the six characters die and
        // the projection does not run empty. The deaths are left unscripted: whichever living
        // character is drawn, the checks hold.
        press(simulator, round % 2 ? TestActionOrderScene::kTagDeath : TestActionOrderScene::kTagTopFinishes);
    }
}

TEST_F(TestActionOrderTest, WithEveryoneDeadTheDeathButtonsDoNothing) {
    TestActionOrderScene* simulator = openSimulator();
    ASSERT_NE(simulator, nullptr);
    for (int i = 0; i < TestActionOrderScene::kCharacterCount; ++i) press(simulator, TestActionOrderScene::kTagDeath);
    EXPECT_TRUE(simulator->getLiving().empty());
    EXPECT_TRUE(simulator->getProjection().empty());
    // With nobody left there is no number to draw and no top to finish or insert before, so each
    // of these buttons has to cope with empty lists.
    for (int tag : {TestActionOrderScene::kTagDeath, TestActionOrderScene::kTagFinishAndDeath, TestActionOrderScene::kTagTopFinishes,
                    TestActionOrderScene::kTagInsertTop}) {
        press(simulator, tag);
        EXPECT_TRUE(simulator->getProjection().empty()) << tag;
    }
}

TEST_F(TestActionOrderTest, TheSecondSimulatorShowsTheBattleStripAndUpdatesItsOrder) {
    TestActionOrderScene2* preview = open<TestActionOrderScene2>(TestActionOrderScene2::kScreenName);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->getOrderNode(), nullptr);
    const std::vector<ActionOrderSpriteData>& entries = preview->getEntries();
    ASSERT_EQ(entries.size(), 6u);
    std::vector<int> uniqueIds;
    for (const ActionOrderSpriteData& entry : entries) uniqueIds.push_back(entry.getUniqueId());
    // Each id appears twice in a row, so a character's two entries are neighbours.
    EXPECT_EQ(uniqueIds, (std::vector<int>{3, 3, 2, 2, 1, 1})) << "the fastest first";
    shoot("test-action-order-2");
    std::vector<engine::MenuItem*> items = menuItems(preview);
    ASSERT_EQ(items.size(), 2u);
    // Copied by value, because the tap below changes the list that entries refers to.
    const ActionOrderSpriteData second = entries[1];
    tapItem(items[1]);
    ASSERT_EQ(preview->getEntries().size(), 4u);
    // Each update takes two entries away, from six to four and then to two. Index 2 of four is the
    // place just before the last.
    EXPECT_EQ(preview->getEntries()[2].getUniqueId(), second.getUniqueId()) << "the second before the last";
    tapItem(items[1]);
    EXPECT_EQ(preview->getEntries().size(), 2u);
    tapItem(items[1]);
    EXPECT_EQ(preview->getEntries().size(), 2u) << "fewer than four: nothing";
    tapItem(items[0]);
    EXPECT_EQ(preview->getEntries().size(), 6u) << "the start rebuilds them";
}

}  // namespace
