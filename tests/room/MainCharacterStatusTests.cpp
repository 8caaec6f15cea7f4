/*
 * Drives the status screen of the main character, where points are spent on magic, chant and
 * intelligence and can be taken back by a forget. Changes in power-up mode live on the screen
 * until the confirm popup posts them, so the tests compare the screen's values with the user
 * record before and after each request. A successful request plays a flash, which has to be
 * touched away before the result is checked; one given up leaves the record as it was. The
 * recorded account starts with 9, 5 and 10 in the three statuses, 10 points to spend and 4 already
 * spent.
 */
#include "MainCharacterTestSupport.h"
#include "data/ini/UserStatusPointTableIni.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "room/MainCharacterForgetFlash.h"
#include "room/MainCharacterPowerUpFlash.h"
#include "room/MainCharacterStatusScene.h"
#include "room/MainCharacterStatusSceneLayer.h"
#include "room/PopUpMainCharacterForgetConf.h"
#include "room/PopUpMainCharacterStatusConf.h"
#include "room/PopUpMainCharacterStatusConfEnd.h"
#include "room/PopUpMainCharacterStatusReset.h"

namespace {

using roomtest::MainCharacterTest;

// Red marks a value that was raised and not yet confirmed, black one that equals the record.
const engine::Color3 kRed{220, 40, 30};
const engine::Color3 kBlack{0, 0, 0};

// Adds the steps the tests share: opening the screen, entering power-up mode, pressing buttons and
// getting past a flash.
class MainCharacterStatusTest : public MainCharacterTest {
protected:
    // The point rows {1, 10, 1} and {11, 20, 2}: no row prices a step to 21.
    static void twoPointRows() {
        // A step is priced by the row that holds the value it leads to, not the one it starts
        // from: 9 to 10 falls in the first row and costs 1, 10 to 11 falls in the second and costs
        // 2. The table is a shared instance, so tests fill it before they open the screen.
        engine::ValueMap low{{"min", engine::Value(1)}, {"max", engine::Value(10)}, {"use_point", engine::Value(1)}};
        engine::ValueMap high{{"min", engine::Value(11)}, {"max", engine::Value(20)}, {"use_point", engine::Value(2)}};
        UserStatusPointTableIni::getOrCreate()->setValue({{"1", engine::Value(low)}, {"2", engine::Value(high)}});
    }
    MainCharacterStatusScene* statusScreen() {
        return open<MainCharacterStatusScene>(MainCharacterStatusScene::kScreenName);
    }
    void press(MainCharacterStatusScene* screen, const std::string& button) {
        tap(screen->getLayout(), button);
        // Past the double-touch time, so that the next press is a press of its own.
        settle(0.6f);
    }
    // Returns null if the screen did not open, so callers assert the result before they use it.
    MainCharacterStatusScene* inPowerup() {
        MainCharacterStatusScene* screen = statusScreen();
        if (!screen) return nullptr;
        press(screen, "powerup_button");
        settle();
        return screen;
    }
    // Confirms the shown values through the confirm popup and waits out the reply and the flash.
    void confirm(MainCharacterStatusScene* screen) {
        press(screen, "add_button");
        ASSERT_TRUE(screen->getConfPopup()->isOpen());
        settle();
        tap(screen->getConfPopup(), "add_button");
        ASSERT_TRUE(stepUntil([&] { return !screen->getConfPopup()->isOpen() && waitForIdle(); }));
    }
    // Looks at direct children of the screen only. The flag picks which of the two flash types
    // counts, so a forget flash is not taken for a power-up one.
    static bool flashPlaying(engine::Node* screen, bool forget) {
        for (engine::Node* child : screen->children()) {
            if (!forget && dynamic_cast<MainCharacterPowerUpFlash*>(child)) return true;
            if (forget && dynamic_cast<MainCharacterForgetFlash*>(child)) return true;
        }
        return false;
    }
    // Touches the flash until it is gone (a touch skips it).
    void skipFlash(MainCharacterStatusScene* screen, bool forget) {
        // The check comes before the touch, so once the flash has gone no further tap lands on
        // whatever lies beneath it. Touches repeat on each step because a single one need not be
        // enough. The helper returns void because ASSERT_TRUE requires that.
        ASSERT_TRUE(stepUntil([&] {
            if (!flashPlaying(screen, forget)) return true;
            touches.tap(284, 160);
            return false;
        }));
        settle();
    }
};

TEST_F(MainCharacterStatusTest, TheTableShowsBaseBonusAndTotalAndTheModeButtonsFollowThePoints) {
    MainCharacterStatusScene* screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    // The sewn hat carries the hood's chant 1 and intelligence 4; the staff magic 2.
    EXPECT_EQ(text(layout, "status_table.basic_magic.point"), "9");
    EXPECT_EQ(text(layout, "status_table.equipment_magic.point"), "2");
    // Total is base plus equipment: 9 + 2 = 11 here, and 10 + 4 = 14 for intelligence below.
    EXPECT_EQ(text(layout, "status_table.total_magic.point"), "11");
    EXPECT_EQ(text(layout, "status_table.equipment_chant.point"), "1");
    EXPECT_EQ(text(layout, "status_table.total_inte.point"), "14");
    EXPECT_EQ(text(layout, "background.header.status_point"), "10");
    EXPECT_TRUE(enabled(layout, "powerup_button"));
    EXPECT_TRUE(enabled(layout, "forget_button"));
    EXPECT_FALSE(shown(layout, "status_change_button"));
    EXPECT_FALSE(shown(layout, "add_button"));
    // Two slots worn, two empty.
    EXPECT_NE(layout->searchChild("equipment_button.weapon.icon"), nullptr);
    EXPECT_NE(layout->searchChild("equipment_button.head.icon"), nullptr);
    EXPECT_EQ(layout->optionalChild("equipment_button.body.icon"), nullptr);
    EXPECT_EQ(layout->optionalChild("equipment_button.other.icon"), nullptr);

    // Switching the account needs a newly opened screen; the layout pointer taken above belongs to
    // the earlier one and is not used again.
    play("main-character-bare");
    screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(enabled(screen->getLayout(), "powerup_button")) << "no points to spend";
    EXPECT_FALSE(enabled(screen->getLayout(), "forget_button")) << "none spent";
}

TEST_F(MainCharacterStatusTest, RaisingCostsEachStepsPriceAndLoweringGivesBackTheLastOne) {
    twoPointRows();
    MainCharacterStatusScene* screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "status_change_button"));
    EXPECT_FALSE(shown(layout, "status_change_button.magic_down")) << "nothing added yet";
    EXPECT_FALSE(enabled(layout, "add_button"));
    // Two presses cross the border between the rows, from 9 over 10 to 11, so both prices are
    // used.
    press(screen, "status_change_button.magic_up");
    press(screen, "status_change_button.magic_up");
    EXPECT_EQ(screen->getMagic(), 11);
    EXPECT_EQ(screen->getPoints(), 10 - 1 - 2) << "9 to 10 costs 1, 10 to 11 costs 2";
    EXPECT_EQ(text(layout, "background.header.status_point"), "7");
    EXPECT_EQ(colourOf(layout, "status_table.basic_magic.point"), kRed);
    EXPECT_EQ(colourOf(layout, "status_table.basic_chant.point"), kBlack);
    EXPECT_TRUE(enabled(layout, "add_button"));
    // Lowering refunds the price of the step being undone, so a raise and a lower cancel out: 7 +
    // 2 = 9 points at magic 10, then 9 + 1 = 10 points at magic 9. Refunding by the value reached
    // instead would give back 1 for the first step and lose a point.
    press(screen, "status_change_button.magic_down");
    EXPECT_EQ(screen->getMagic(), 10);
    EXPECT_EQ(screen->getPoints(), 9) << "the second step's 2 back";
    press(screen, "status_change_button.magic_down");
    EXPECT_EQ(screen->getMagic(), 9);
    // The record value is the floor: points confirmed earlier can't be taken back with the down
    // button.
    EXPECT_FALSE(shown(layout, "status_change_button.magic_down")) << "gone at the record value";
    EXPECT_EQ(colourOf(layout, "status_table.basic_magic.point"), kBlack);
    EXPECT_EQ(screen->getPoints(), 10);
}

TEST_F(MainCharacterStatusTest, AStatusNoRowPricesOrThePointsDoNotCoverHasNoUpButton) {
    twoPointRows();
    // Writes magic, chant, intelligence and points straight into the record, before the screen
    // reads it. With 50 points the price can't be the reason a button is hidden, which leaves the
    // missing row for 21 as the cause.
    UserStatus::getInstance()->getValue()->setStatusPoints(20, 10, 10, 50);
    MainCharacterStatusScene* screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_FALSE(shown(layout, "status_change_button.magic_up")) << "no row reaches 21, however many points";
    EXPECT_TRUE(shown(layout, "status_change_button.chant_up"));

    // Both limits at once: a price equal to the points left is still allowed (1 of 1), one above
    // them is not (2 of 1).
    UserStatus::getInstance()->getValue()->setStatusPoints(9, 10, 10, 1);
    screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "status_change_button.magic_up")) << "9 to 10 costs the one point left";
    EXPECT_FALSE(shown(layout, "status_change_button.chant_up")) << "10 to 11 costs 2";
}

TEST_F(MainCharacterStatusTest, ConfirmPostsTheAmountsAddedThenPlaysTheFlashAndTheResult) {
    MainCharacterStatusScene* screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    // Magic goes from 9 to 10 and intelligence from 10 to 12, while chant is left alone to check
    // how an unchanged status is shown and posted.
    press(screen, "status_change_button.magic_up");
    press(screen, "status_change_button.inte_up");
    press(screen, "status_change_button.inte_up");
    press(screen, "add_button");
    PopUpMainCharacterStatusConf* popup = screen->getConfPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup, "background.magic.before"), "9");
    EXPECT_EQ(text(popup, "background.magic.after"), "10");
    EXPECT_EQ(colourOf(popup, "background.magic.after"), kRed);
    EXPECT_TRUE(shown(popup, "background.magic.up_sprite"));
    EXPECT_EQ(colourOf(popup, "background.chant.after"), kBlack);
    EXPECT_FALSE(shown(popup, "background.chant.up_sprite"));
    EXPECT_EQ(text(popup, "background.inte.after"), "12");
    settle();
    tap(popup, "add_button");
    // The flash starts after the reply has been handled, so waiting for it also waits for the
    // request to be in the log.
    ASSERT_TRUE(stepUntil([&] { return flashPlaying(screen, false); }));
    // What goes out is the difference to the record, not the new value: 10 - 9 = 1 for magic and
    // 12 - 10 = 2 for intelligence.
    const engine::ValueMap posted = sent(kStatusConf);
    EXPECT_EQ(posted.at("magic").asInt(), 1);
    EXPECT_EQ(posted.at("chant").asInt(), 0) << "an untouched status posts 0";
    EXPECT_EQ(posted.at("inte").asInt(), 2);
    skipFlash(screen, false);
    // The result popup is checked after the flash has been skipped, and by then the screen has
    // left power-up mode.
    ASSERT_TRUE(screen->getConfEndPopup()->isOpen());
    EXPECT_EQ(text(screen->getConfEndPopup(), "background.inte.point"), "12");
    EXPECT_FALSE(screen->getLayout()->isPowerup());
    EXPECT_EQ(status().getInte(), 12);
    EXPECT_EQ(status().getStatusPt(), 10 - 1 - 2 - 2) << "the server's record: 9 to 10 costs 1, 10 to 12 costs 2 each";
    // Points move from free to spent and their sum stays 14: 10 + 4 before, 5 + 9 after.
    EXPECT_EQ(status().getUseStatusPt(), 4 + 5);
    shootRoom("main-status-result");

    // The account keeps it.
    play("main-character");
    EXPECT_EQ(status().getMagic(), 10);
    EXPECT_EQ(status().getInte(), 12);
}

TEST_F(MainCharacterStatusTest, AConfirmGivenUpStaysInPowerUpWithTheShownValuesAndPostsTheSameAgain) {
    MainCharacterStatusScene* screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    // Holds the screen while the request is given up, so that the checks through the raw pointer
    // below do not depend on another owner keeping it alive.
    engine::Handle<MainCharacterStatusScene> keep(screen);
    press(screen, "status_change_button.chant_up");
    press(screen, "add_button");
    settle();
    tapAndGiveUp(screen->getConfPopup(), "add_button", kStatusConf);
    // Both conditions are needed: the popup closes as part of handling the failure, and idle means
    // no request is still running when the values are compared.
    ASSERT_TRUE(stepUntil([&] { return !screen->getConfPopup()->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_FALSE(flashPlaying(screen, false)) << "no flash for a failure";
    EXPECT_FALSE(screen->getConfEndPopup()->isOpen());
    EXPECT_TRUE(screen->getLayout()->isPowerup());
    // The raised value stays on the screen while the record keeps 5, so the player can confirm
    // again without entering it anew.
    EXPECT_EQ(screen->getChant(), 6);
    EXPECT_EQ(status().getChant(), 5) << "the record as before the request";
    EXPECT_EQ(status().getStatusPt(), 10);
    EXPECT_TRUE(shown(screen->getLayout(), "status_change_button.chant_down"));

    // A second confirm posts what is shown less the record: the same amount.
    EXPECT_EQ(screen->getChant() - status().getChant(), 1);
    EXPECT_EQ(sent(kStatusConf).at("chant").asInt(), 1);
}

TEST_F(MainCharacterStatusTest, ReturnAsksBeforeDiscardingAndLeavesAtOnceWithoutChanges) {
    MainCharacterStatusScene* screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    // Nothing was raised since entering the mode, so there is nothing to ask about.
    press(screen, "return_button");
    settle();
    EXPECT_FALSE(screen->getLayout()->isPowerup()) << "nothing changed: left at once";
    EXPECT_FALSE(screen->getResetPopup()->isOpen());

    press(screen, "powerup_button");
    settle();
    press(screen, "status_change_button.magic_up");
    // One raised status is enough to make the same button open the popup instead of leaving.
    press(screen, "return_button");
    PopUpMainCharacterStatusReset* popup = screen->getResetPopup();
    ASSERT_TRUE(popup->isOpen());
    // The same popup serves both the return and the reset button; its button text tells the two
    // uses apart, and confirming does different things in each.
    EXPECT_EQ(text(popup, "reset_button.text"), "決定");
    settle();
    tap(popup, "reset_button");
    settle();
    EXPECT_FALSE(screen->getLayout()->isPowerup());
    // Both the value and its price are restored: magic back from 10 to 9, and all 10 points free
    // again.
    EXPECT_EQ(screen->getMagic(), 9);
    EXPECT_EQ(screen->getPoints(), 10);

    // The reset button only takes back, and stays in power-up mode.
    press(screen, "powerup_button");
    settle();
    press(screen, "status_change_button.magic_up");
    press(screen, "reset_button");
    // The pointer from the return step is still good, because the screen was not reopened and
    // keeps using this one popup.
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup, "reset_button.text"), "リセット");
    settle();
    tap(popup, "reset_button");
    settle();
    EXPECT_TRUE(screen->getLayout()->isPowerup());
    EXPECT_EQ(screen->getMagic(), 9);
    // Counts from the start of the test, so it covers both popups and both discarded raises.
    EXPECT_EQ(sentCount(kStatusConf), 0) << "nothing confirmed, nothing sent";
}

TEST_F(MainCharacterStatusTest, TheForgetPopupPrefersTheTicketAndWithNeitherOffersOnlyTheShop) {
    MainCharacterStatusScene* screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    press(screen, "forget_button");
    PopUpMainCharacterForgetConf* popup = screen->getForgetPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_TRUE(shown(popup, "item_button")) << "the ticket, although stones are held too";
    EXPECT_FALSE(shown(popup, "stone_button"));
    EXPECT_FALSE(shown(popup, "shop_button"));
    // The number shown belongs to the payment on offer: here the 2 tickets, not the stones.
    EXPECT_EQ(text(popup, "background.have_data.num"), "2");
    settle();
    tap(popup, "cancel_button");
    settle();

    // Without the tickets, the stones.
    UserItem::getInstance()->setNum(10, 0);
    press(screen, "forget_button");
    EXPECT_TRUE(shown(popup, "stone_button"));
    EXPECT_FALSE(shown(popup, "item_button"));
    // Now the number is the account's 50 stones.
    EXPECT_EQ(text(popup, "background.have_data.num"), "50");
    settle();
    tap(popup, "cancel_button");
    settle();

    play("main-character-bare");
    screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    // The callback is called directly because the forget button is disabled on this account, where
    // no points have been spent, and a tap would not reach the popup.
    screen->callbackForgetButton();
    // The popup belongs to the screen, so it is fetched again from the newly opened one.
    popup = screen->getForgetPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_TRUE(shown(popup, "shop_button"));
    EXPECT_FALSE(shown(popup, "stone_button"));
    EXPECT_FALSE(shown(popup, "item_button"));
    EXPECT_EQ(text(popup, "background.have_data.num"), "0");
}

TEST_F(MainCharacterStatusTest, AForgetPaidWithTheTicketPlaysItsFlashAndShowsTheRefreshedRecord) {
    MainCharacterStatusScene* screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    press(screen, "forget_button");
    settle();
    tap(screen->getForgetPopup(), "item_button");
    ASSERT_TRUE(stepUntil([&] { return flashPlaying(screen, true); }));
    EXPECT_EQ(sentCount(kStatusResetConf), 1);
    skipFlash(screen, true);
    // A forget puts magic back to 1, not to the value it had before the last power-up.
    EXPECT_EQ(status().getMagic(), 1);
    // 10 free and 4 spent become 14 free and 0 spent.
    EXPECT_EQ(status().getStatusPt(), 14) << "the 4 spent come back";
    EXPECT_EQ(status().getUseStatusPt(), 0);
    // The screen holds its own copy of the points apart from the record, so both are checked; a
    // stale copy would offer the wrong number in power-up mode.
    EXPECT_EQ(screen->getPoints(), 14);
    EXPECT_EQ(text(screen->getLayout(), "status_table.basic_magic.point"), "1");
    // With 0 points spent there is nothing left to forget, so the button goes off again.
    EXPECT_FALSE(enabled(screen->getLayout(), "forget_button"));
    // 2 tickets less the one paid; the stones stay untouched because one payment is enough.
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(10)->getNum(), 1) << "one ticket used";
    EXPECT_EQ(UserData::getInstance()->getValue()->getRealMoneyPoint(), 50) << "no stones";
}

TEST_F(MainCharacterStatusTest, AForgetGivenUpClosesThePopupAndChangesNothing) {
    MainCharacterStatusScene* screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    // As with the confirm that is given up, the handle keeps the screen for the checks that follow
    // the failure.
    engine::Handle<MainCharacterStatusScene> keep(screen);
    press(screen, "forget_button");
    settle();
    tapAndGiveUp(screen->getForgetPopup(), "item_button", kStatusResetConf);
    ASSERT_TRUE(stepUntil([&] { return !screen->getForgetPopup()->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_FALSE(flashPlaying(screen, true));
    // The 4 spent points and magic 9 are the starting values, so neither the record nor the table
    // was changed ahead of a reply.
    EXPECT_EQ(status().getUseStatusPt(), 4);
    EXPECT_EQ(text(screen->getLayout(), "status_table.basic_magic.point"), "9");
}

TEST_F(MainCharacterStatusTest, ASlotOpensTheWearPickerOutsidePowerUpAndTheScreenFollowsTheNewAvatar) {
    MainCharacterStatusScene* screen = statusScreen();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "equipment_button.body");
    // The picker step returns the status screen to go on with, which replaces the pointer used for
    // the tap.
    screen = wearCloakInPicker<MainCharacterStatusScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->getLayout()->searchChild("equipment_button.body.icon"), nullptr);
    // 4 from the hood plus 1 from the cloak, the same sum the equipment screen shows.
    EXPECT_EQ(text(screen->getLayout(), "status_table.equipment_inte.point"), "5");

    press(screen, "powerup_button");
    settle();
    tap(screen->getLayout(), "equipment_button.other");
    settle();
    // The one opening counted is the body slot's from before; a picker opened by the second tap
    // would make it 2.
    EXPECT_EQ(makers.count(kWear), 1) << "the slots do nothing in power-up mode";
}

TEST_F(MainCharacterStatusTest, ThePowerUpModeScreenshot) {
    MainCharacterStatusScene* screen = inPowerup();
    ASSERT_NE(screen, nullptr);
    // Two raises put a red value, the down button and a reduced point count into the picture.
    press(screen, "status_change_button.magic_up");
    press(screen, "status_change_button.magic_up");
    settle();
    shootRoom("main-status-powerup");
}

}  // namespace
