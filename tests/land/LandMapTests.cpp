/*
 * Tests the town map in its two modes. Opened plainly, it checks for updates, shows an icon for
 * the facilities that are open and leads by tap to their screens or workshop popups. Given a
 * facility, it skips the update check, plays that facility's opening or construction over the
 * screen below, and pops back when the movie ends or the player taps. LandMapTest holds the
 * scrolling and tapping helpers, and LandFocusTest adds the pushed, focused map.
 */
#include <algorithm>

#include "LandTestSupport.h"
#include "data/master/BuildMaster.h"
#include "engine/ui/ScrollView.h"
#include "land/InformationScene.h"
#include "land/LandCastleScene.h"
#include "land/LandMainScene.h"
#include "land/LandRefiningPopup.h"
#include "land/LandShorteningPopup.h"
#include "room/WarehouseScene.h"

namespace {

using landtest::LandScreenTest;

class LandMapTest : public LandScreenTest {
protected:
    LandMainScene* map() { return open<LandMainScene>("land"); }
    // The node name comes from the build master, so a facility's place on the map is found through
    // the same data row as its id.
    static std::string place(int facility) {
        return std::string(LandMainScene::kMapPath) + BuildMaster::getOrCreate()->getValueFromPrimaryKey(facility)->csb_node();
    }
    // Drags the map until the facility is in sight, as a player would, and taps it.
    void tapFacility(LandMainScene* screen, int facility) {
        engine::Node* node = screen->getLayout()->searchChild(place(facility));
        auto* scroll = screen->getLayout()->searchChild<engine::ui::ScrollView>("scroll_view");
        ASSERT_NE(node, nullptr);
        ASSERT_NE(scroll, nullptr);
        // The map is wider than the view, so a facility may lie out of sight where a tap would
        // miss it. The scene's own focus formula is used to bring it into view.
        scroll->jumpToPercentHorizontal(LandMainScene::scrollPercentFor(node->position().x, scroll->contentSize().width,
                                                                        scroll->innerContainerSize().width));
        // A frame passes between the jump and the tap so that the tap is aimed at the scrolled
        // position.
        frames.step();
        tap(screen->getLayout(), place(facility) + ".touch_panel");
        frames.step();
    }
    bool popupOpen(CSPopup* popup) { return popup && popup->isOpen(); }
};

TEST_F(LandMapTest, ThePlainMapChecksForUpdatesFirstAndShowsWhatTheCastleHasOpened) {
    LandMainScene* screen = map();
    ASSERT_NE(screen, nullptr);
    shootLand("map");
    ASSERT_FALSE(server->received(kUpdateCheck).empty()) << "the update check before the map";
    EXPECT_EQ(screen->getFocusFacility(), 0);
    // Castle 3: the facilities no castle level names stand; 7 (castle 4) and 6 (castle 5) do not.
    const struct {
        // The frame is compared only for open facilities; the 0 of a closed one is a filler and is
        // not read.
        int facility;
        bool open;
        int frame;
    } cases[] = {
        {1, true, 3},   // castle 3, its table's look 3
        {2, true, 1},   // the information building has no levels: its first look at level 3
        {3, true, 1}, {4, true, 1}, {5, true, 1},
        {6, false, 0}, {7, false, 0},
        {8, true, 2},   // refining 3, look 2
        {9, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facility);
        LWFNodeEx* icon = screen->iconOf(c.facility);
        // A closed facility has no icon at all, not a hidden one, so iconOf() has to give null for
        // 6 and 7.
        EXPECT_EQ(icon != nullptr, c.open);
        if (icon) {
            EXPECT_EQ(frameOf(icon), c.frame);
        }
    }
    EXPECT_EQ(frameOf(screen->iconOf(1)), 3);
    // A facility not open takes no tap.
    tapFacility(screen, 7);
    settle();
    EXPECT_EQ(running<LandMainScene>(), screen);
    // The list is not emptied in this test, so a sound at any time since it began recording would
    // fail, not just one from the tap.
    EXPECT_TRUE(sounds.empty());
}

TEST_F(LandMapTest, TheWorkshopsShowTheirBonusInTenthsOfAPercent) {
    LandMainScene* screen = map();
    ASSERT_NE(screen, nullptr);
    tapFacility(screen, LandMainScene::kRefining);
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getRefiningPopup()); }));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), std::pair<int, int>{5, 1}), sounds.end());
    settle();
    shootLand("refining-popup");
    // Bonuses are whole tenths of a percent with the sign put in front: 25 reads "+2.5%", 100
    // reads "-10.0%", and 5 reads "-0.5%" further down.
    EXPECT_EQ(text(screen->getRefiningPopup(), "popup_frame.effect.num"), "+2.5%");
    tap(screen->getRefiningPopup(), "close_button");
    ASSERT_TRUE(stepUntil([&] { return !popupOpen(screen->getRefiningPopup()); }));
    settle();
    tapFacility(screen, LandMainScene::kShortening);
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getShorteningPopup()); }));
    EXPECT_EQ(text(screen->getShorteningPopup(), "popup_frame.effect.num"), "-10.0%");
    settle();
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return !popupOpen(screen->getShorteningPopup()); })) << "the back key closes it";
    EXPECT_EQ(running<LandMainScene>(), screen);

    // A workshop not built yet gives nothing.
    play("land-poor");
    screen = map();
    ASSERT_NE(screen, nullptr);
    // The text is read without opening the popup, so it has to be filled in before any tap.
    EXPECT_EQ(text(screen->getRefiningPopup(), "popup_frame.effect.num"), "+0.0%");
    EXPECT_EQ(LandEffectPopup::effectText('-', 5), "-0.5%");
}

TEST_F(LandMapTest, EachFacilityOpensItsScreen) {
    // Castle, information building and warehouse are checked by the scene that runs; the document
    // and recollection screens by one recorded call to their makers.
    const struct {
        int facility;
        std::function<bool()> arrived;
    } cases[] = {
        {LandMainScene::kCastle, [] { return running<LandCastleScene>() != nullptr; }},
        {LandMainScene::kInformation, [] { return running<InformationScene>() != nullptr; }},
        {LandMainScene::kDocument, [this] { return makers.count("document") == 1; }},
        {LandMainScene::kRecollection, [this] { return makers.count("recollection") == 1; }},
        {LandMainScene::kWarehouse, [] { return running<WarehouseScene>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facility);
        // The map is opened afresh for each case, as the previous tap has left it.
        LandMainScene* screen = map();
        ASSERT_NE(screen, nullptr);
        tapFacility(screen, c.facility);
        ASSERT_TRUE(stepUntil([&] { return c.arrived() && waitForSwitch(); }));
    }
}

TEST_F(LandMapTest, ItsReturnAndTheBackKeyGoHomeOnTheMainView) {
    LandMainScene* screen = map();
    ASSERT_NE(screen, nullptr);
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return makers.count("home") == 1; }));
    // The view argument is part of the check: reaching home is not enough, it has to open on the
    // main view.
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), LandMainScene::kHomeViewMain);
}

TEST_F(LandMapTest, TheFocusScrollKeepsTheFacilityInSight) {
    const struct {
        float x;
        float percent;
    } cases[] = {{100, 0}, {284, 0}, {568, 50}, {852, 100}, {1100, 100}, {426, 25}};
    // The view is 568 wide and the map 1136, so 568 can be scrolled. The facility is centred: x
    // 426 less half a view, 284, is 142, a quarter of the way, so 25. x 100 would need a negative
    // scroll and stays at 0; 1100 would pass the end and stays at 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_FLOAT_EQ(LandMainScene::scrollPercentFor(c.x, 568, 1136), c.percent);
    }
}

class LandFocusTest : public LandMapTest {
protected:
    // The map focused on a facility, pushed over a screen as the castle pushes it.
    LandMainScene* focused(int facility) {
        // Pushed and not opened, since the map has to have a screen below it to pop back to.
        return pushOverBelow<LandMainScene>(SceneFactory::createScene("land", {{"facility", engine::Value(facility)}}));
    }
};

TEST_F(LandFocusTest, AFacilityJustBuiltPlaysItsOpeningAndPopsBack) {
    // The shortening workshop at level 1 on the `land-poor` castle.
    play("land-poor");
    LandMainScene* screen = focused(LandMainScene::kShortening);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(server->received(kUpdateCheck).empty()) << "no update check for the focused map";
    ASSERT_NE(screen->getFacilityMovie(), nullptr);
    EXPECT_NE(screen->getFacilityMovie()->filePath().find("facilityopen.lwf"), std::string::npos);
    LWFNodeEx* icon = screen->iconOf(LandMainScene::kShortening);
    ASSERT_NE(icon, nullptr);
    // The icon starts out of sight and appears by the movie's event, so the test waits for it
    // instead of checking at once.
    ASSERT_TRUE(stepUntil([&] { return icon->isVisible(); })) << "the icon shows at \"icon_show\"";
    EXPECT_EQ(frameOf(icon), 1);
    // A first opening has no devil; that movie belongs to upgrades.
    EXPECT_EQ(screen->getDevilMovie(), nullptr);
    ASSERT_TRUE(backBelow()) << "\"start_end\" pops back";
}

TEST_F(LandFocusTest, AnUpgradeIsBuiltByTheDevilFromTheOldLook) {
    // Refining 3 (look 2) on the `land` castle; level 2 had look 2 as well, so the look holds.
    LandMainScene* screen = focused(LandMainScene::kRefining);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getFacilityMovie(), nullptr);
    EXPECT_NE(screen->getFacilityMovie()->filePath().find("construction.lwf"), std::string::npos);
    LWFNodeEx* icon = screen->iconOf(LandMainScene::kRefining);
    ASSERT_NE(icon, nullptr);
    // These three waits follow the order of the movie's events: the old icon goes, the devil comes
    // in, the icon returns. Waiting for the icon first would pass before the work has begun.
    ASSERT_TRUE(stepUntil([&] { return !icon->isVisible(); })) << "\"icon_hide\"";
    ASSERT_TRUE(stepUntil([&] { return screen->getDevilMovie() != nullptr; })) << "\"devil_in\"";
    shootLand("construction");
    ASSERT_TRUE(stepUntil([&] { return icon->isVisible(); })) << "\"icon_show\"";
    EXPECT_EQ(frameOf(icon), 2);
    ASSERT_TRUE(backBelow());
}

TEST_F(LandFocusTest, ATapEndsTheAnimationAtOnce) {
    LandMainScene* screen = focused(LandMainScene::kCastle);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getFacilityMovie(), nullptr);
    touches.tap(300, 160);
    frames.step();
    // One frame after the tap the map is no longer the running screen, which is far sooner than
    // the construction would end by itself.
    EXPECT_NE(runningScreen(), screen) << "the way back starts with the tap";
    ASSERT_TRUE(backBelow());
}

// The town's facilities run from 1 to 9. An argument of 10 or one that is no number gives no
// scene, so a caller has to be ready for null.
TEST_F(LandFocusTest, AFacilityOutsideTheTownIsRefusedByName) {
    EXPECT_EQ(SceneFactory::createScene("land", {{"facility", engine::Value(10)}}), nullptr);
    EXPECT_EQ(SceneFactory::createScene("land", {{"facility", engine::Value("x")}}), nullptr);
}

}  // namespace
