/*
 * Follows an investment from the castle's buttons through the check popup to the server and back.
 * A successful one raises the level and may lead to a construction on the map, a level-up popup,
 * and then the opening of a facility with a popup of its own. The castle stays underneath while
 * the map runs over it, and its buttons stay off until the last popup has closed. Tests that do
 * not call play() run on the `land` account; the others pick their account before opening the
 * castle.
 */
#include "LandTestSupport.h"
#include "engine/ui/Button.h"
#include "land/LandCastleScene.h"
#include "land/LandLevelNumber.h"
#include "land/LandLvupCheckPopup.h"
#include "land/LandLvupPopup.h"
#include "land/LandMainScene.h"
#include "land/LandOpenPopup.h"

namespace {

using landtest::LandScreenTest;

class LandCastleTest : public LandScreenTest {
protected:
    LandCastleScene* castle() { return open<LandCastleScene>("land-castle"); }
    // Paths are looked up in the scene's own table, so the tests follow a renamed node. A facility
    // without an entry gives an empty path.
    static std::string button(int facility) {
        for (const auto& b : LandCastleScene::kButtons) {
            if (b.facility == facility) return b.path;
        }
        return "";
    }
    bool enabled(LandCastleScene* screen, int facility) {
        auto* b = screen->getLayout()->searchChild<engine::ui::Button>(button(facility));
        return b && b->isEnabled();
    }
    // This asks about the enabled state and not about visibility: on `land-even` facility 9 has a
    // hidden button, yet it still counts as enabled.
    bool allEnabled(LandCastleScene* screen) {
        return enabled(screen, 1) && enabled(screen, 8) && enabled(screen, 9);
    }
    // The level a button's number shows; -1 without one.
    int shownLevel(LandCastleScene* screen, int facility) {
        engine::Node* holder = screen->getLayout()->searchChild(button(facility) + ".lv_num");
        if (!holder || holder->children().empty()) return -1;
        // The cast tells a real level number from another node in the same holder; anything else
        // gives -1, which no expected level matches.
        auto* number = dynamic_cast<LandLevelNumber*>(holder->children().front());
        if (!number) return -1;
        return std::stoi(number->glyphText());
    }
    // Taps the facility's button and hands back the check popup, or null if it has not opened
    // within 60 steps. It settles first, so that the caller's next tap does not fall into the
    // opening.
    LandLvupCheckPopup* checkFor(LandCastleScene* screen, int facility) {
        tap(screen->getLayout(), button(facility));
        LandLvupCheckPopup* popup = screen->getCheckPopup();
        if (!stepUntil([&] { return popup->isOpen(); }, 60)) return nullptr;
        settle();
        return popup;
    }
    bool popupOpen(CSPopup* popup) { return popup && popup->isOpen(); }
    // Settles before tapping so that the close button is not hit while the popup is still opening.
    // A failed ASSERT here leaves only this helper, and the test itself goes on.
    void close(CSPopup* popup) {
        settle();
        tap(popup, "close_button");
        ASSERT_TRUE(stepUntil([&] { return !popup->isOpen(); }));
    }
};

TEST_F(LandCastleTest, EachFacilityShowsItsLevelOrTheMaxMarksOrNoButtonAtAll) {
    play("land-even");
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    shootLand("castle");
    EXPECT_TRUE(visible(layout, button(1)));
    EXPECT_TRUE(visible(layout, button(1) + ".lv_num"));
    EXPECT_FALSE(visible(layout, button(1) + ".lv_max"));
    // Castle 2 shows a plain number, refining at its last level swaps both the label and the
    // number for the max marks, and the unbuilt workshop shows nothing.
    EXPECT_EQ(shownLevel(screen, 1), 2);
    EXPECT_TRUE(visible(layout, button(8) + ".lv_max"));
    EXPECT_TRUE(visible(layout, button(8) + ".lv_num_max"));
    EXPECT_FALSE(visible(layout, button(8) + ".lv"));
    EXPECT_FALSE(visible(layout, button(8) + ".lv_num"));
    EXPECT_FALSE(visible(layout, button(9))) << "a workshop not built has no button";
    // The last level takes no tap.
    tap(layout, button(8));
    settle();
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    // A check popup would have turned the buttons off, so their being on also shows that the tap
    // started nothing.
    EXPECT_TRUE(allEnabled(screen));
}

TEST_F(LandCastleTest, MoneyShortOfTheCostLeavesOnlyClosing) {
    play("land-poor");
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    LandLvupCheckPopup* popup = checkFor(screen, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(allEnabled(screen)) << "the buttons are off while it is open";
    EXPECT_FALSE(visible(popup, "decision_button"));
    EXPECT_FALSE(visible(popup, "popup_frame.name"));
    EXPECT_FALSE(visible(popup, "popup_frame.build_text"));
    EXPECT_TRUE(visible(popup, "popup_frame.money_shortage_text"));
    // Cost 500 against 100 held: the shortage text takes the place of the name and the build
    // question, and the decision button is gone.
    EXPECT_EQ(text(popup, "popup_frame.consum.num"), "500");
    EXPECT_EQ(text(popup, "popup_frame.money.num"), "100");
    close(popup);
    ASSERT_TRUE(stepUntil([&] { return allEnabled(screen); })) << "closing turns them on again";
    // Looking at the cost and closing must not reach the server.
    EXPECT_TRUE(server->received(kInvestment).empty());
}

// `land-even`: castle 2 with exactly the 300 gold of level 3, whose look is new and which opens
// the shortening workshop.
TEST_F(LandCastleTest, MoneyEqualToTheCostBuildsANewLookThenOpensTheFacilityItNames) {
    play("land-even");
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    // The handle is held for the whole test because the castle is compared and read again after
    // the map has run over it.
    engine::Handle<LandCastleScene> keep(screen);
    LandLvupCheckPopup* popup = checkFor(screen, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(visible(popup, "decision_button"));
    EXPECT_FALSE(visible(popup, "popup_frame.money_shortage_text"));
    // 300 held against a cost of 300 is enough, so the comparison has to accept equality; the
    // purchase then leaves 0.
    EXPECT_EQ(text(popup, "popup_frame.name"), "城");
    EXPECT_EQ(text(popup, "popup_frame.consum.num"), "300");
    EXPECT_EQ(text(popup, "popup_frame.money.num"), "300");
    shootLand("castle-check");
    tap(popup, "decision_button");

    // The castle's construction on the map pushed over the castle.
    LandMainScene* map = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (map = running<LandMainScene>()) != nullptr; }));
    EXPECT_EQ(sent(kInvestment)["id"].asInt(), 1);
    // Level and money are already changed while the construction plays, so the map animates
    // something the account holds and not a pending request.
    EXPECT_EQ(level(1), 3);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(level(9), 1) << "castle 3 built the shortening workshop";
    EXPECT_EQ(map->getFocusFacility(), 1);
    ASSERT_TRUE(stepUntil([&] { return map->getDevilMovie() != nullptr; }));
    // The same castle object must come back, which shows that the map was popped and no new castle
    // was made.
    ASSERT_TRUE(stepUntil([&] { return runningScreen() == screen && waitForSwitch(); }));
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getLvupPopup()); })) << "the level-up popup follows";
    EXPECT_EQ(text(screen->getLvupPopup(), "popup_frame.lv_num"), "3");
    EXPECT_EQ(text(screen->getLvupPopup(), "popup_frame.visual.comment"), "castle_3");
    EXPECT_EQ(text(screen->getLvupPopup(), "popup_frame.effect.comment"), "castle_flag");
    EXPECT_EQ(shownLevel(screen, 1), 3);
    EXPECT_TRUE(visible(screen->getLayout(), button(9))) << "the new workshop's button";
    // The next follow-up waits for this popup: the map for facility 9 comes up after it closes.
    close(screen->getLvupPopup());

    // The shortening workshop's opening, then the "opened" popup.
    ASSERT_TRUE(stepUntil([&] { return (map = running<LandMainScene>()) != nullptr; }));
    // Castle 3 was the first construction; now the map is focused on 9, the facility which that
    // level opened.
    EXPECT_EQ(map->getFocusFacility(), 9);
    ASSERT_NE(map->getFacilityMovie(), nullptr);
    EXPECT_NE(map->getFacilityMovie()->filePath().find("facilityopen.lwf"), std::string::npos);
    ASSERT_TRUE(stepUntil([&] { return runningScreen() == screen && waitForSwitch(); }));
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getOpenPopup()); }));
    EXPECT_EQ(screen->getOpenPopup()->getFacility(), 9);
    EXPECT_EQ(text(screen->getOpenPopup(), "popup_frame.name"), "短縮工房");
    EXPECT_FALSE(allEnabled(screen)) << "off until the last popup closes";
    close(screen->getOpenPopup());
    ASSERT_TRUE(stepUntil([&] { return allEnabled(screen); }));
    // The queue has to be empty at the end, or a later return to the castle could still start a
    // map or popup.
    EXPECT_FALSE(screen->hasFollowUps());
}

// `land`: castle 3 to 4 keeps the look and opens the mini-game.
TEST_F(LandCastleTest, AnUnchangedLookShowsThePopupAtOnceAndThenTheMiniGameOpens) {
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    engine::Handle<LandCastleScene> keep(screen);
    LandLvupCheckPopup* popup = checkFor(screen, 1);
    ASSERT_NE(popup, nullptr);
    tap(popup, "decision_button");
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getLvupPopup()); }));
    // The popup opens with the castle still running, so the map is skipped when the look does not
    // change.
    EXPECT_EQ(runningScreen(), screen) << "no construction for the same look";
    EXPECT_EQ(level(1), 4);
    // 5000 held less the cost of 500 leaves 4500.
    EXPECT_EQ(gold(), 4500);
    EXPECT_EQ(text(screen->getLvupPopup(), "popup_frame.effect.comment"), "ミニゲームが開放される");
    close(screen->getLvupPopup());
    LandMainScene* map = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (map = running<LandMainScene>()) != nullptr; }));
    EXPECT_EQ(map->getFocusFacility(), 7);
    ASSERT_NE(map->iconOf(7), nullptr) << "castle 4 opened it";
    ASSERT_TRUE(stepUntil([&] { return runningScreen() == screen && waitForSwitch(); }));
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getOpenPopup()); }));
    EXPECT_EQ(text(screen->getOpenPopup(), "popup_frame.name"), "ミニゲーム");
    close(screen->getOpenPopup());
    ASSERT_TRUE(stepUntil([&] { return allEnabled(screen); }));
}

TEST_F(LandCastleTest, AWorkshopWithTheSameLookOnlyShowsItsPopup) {
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    LandLvupCheckPopup* popup = checkFor(screen, 9);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "popup_frame.name"), "短縮工房");
    tap(popup, "decision_button");
    // Shortening 3 to 4: look 2 to 3 is new, so the map comes first.
    LandMainScene* map = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (map = running<LandMainScene>()) != nullptr; }));
    EXPECT_EQ(map->getFocusFacility(), 9);
    // The popup belongs to the castle, so waiting for it also waits for the map to finish and give
    // way.
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getLvupPopup()); }));
    close(screen->getLvupPopup());
    // The buttons come on right after this one popup, since no further opening is queued behind
    // it.
    ASSERT_TRUE(stepUntil([&] { return allEnabled(screen); })) << "a workshop opens nothing";
    EXPECT_EQ(level(9), 4);
}

TEST_F(LandCastleTest, AnInvestmentGivenUpLeavesTheLevelAndTheMoney) {
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    engine::Handle<LandCastleScene> keep(screen);
    LandLvupCheckPopup* popup = checkFor(screen, 1);
    ASSERT_NE(popup, nullptr);
    // The request is abandoned on the way, so the popup closes without an answer that could raise
    // the level.
    tapAndGiveUp(popup, "decision_button", kInvestment);
    ASSERT_TRUE(stepUntil([&] { return !popup->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_EQ(level(1), 3);
    EXPECT_EQ(gold(), 5000);
    // The castle must not take a closed check popup for a successful investment: no level-up
    // popup, no follow-up, and the old number on the button.
    EXPECT_FALSE(popupOpen(screen->getLvupPopup())) << "no level-up after a request given up";
    EXPECT_FALSE(screen->hasFollowUps());
    EXPECT_EQ(shownLevel(screen, 1), 3);
}

TEST_F(LandCastleTest, TheServerRefusesAnInvestmentItCannotMake) {
    castle();
    // land-poor's castle costs 500 against 100 held; no such facility; refining not built.
    play("land-poor");
    // The requests are sent through UserBuild and not by tapping, because the screen offers no
    // button that would send them.
    const struct {
        int id;
    } cases[] = {{1}, {2}, {8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(UserBuild::getOrCreate()->levelupConfRequest(c.id));
        ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
        // The title scene's maker is put in place before the popup's title button is tapped, as
        // that tap leads there. This happens in each round.
        makers.install({"title"}, false);
        settle();
        // front() relies on the wait above having found an error popup on screen.
        auto* error = dynamic_cast<CSPopup*>(
            support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); }).front());
        ASSERT_NE(error, nullptr);
        tap(error, "button_title");
        // The next request waits until the popup is gone and the API is idle, so an error from one
        // round cannot be taken for the next one's.
        ASSERT_TRUE(stepUntil([] { return !unexpectedErrorShown() && support::ApiSteps::waitForIdle(); }));
    }
    // Three refusals later the account must be as it was, with castle 3 and 100 gold.
    EXPECT_EQ(level(1), 3);
    EXPECT_EQ(gold(), 100);
}

TEST_F(LandCastleTest, ItsReturnGoesBackToTheMap) {
    LandCastleScene* screen = castle();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "return_button");
    EXPECT_NE(arrive<LandMainScene>(), nullptr);
}

}  // namespace
