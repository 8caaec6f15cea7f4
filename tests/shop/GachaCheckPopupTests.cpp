/*
 * Drives the confirmation popups between the summoning screen's draw buttons and the draw itself.
 * A case sets the client's holdings where it needs others, presses a draw button, reads the popup
 * that opens, taps its play button and compares the request the local server received. The fixture
 * opens the summoning screen before each case and shares it through a member. A draw is
 * asynchronous, so its results are read only after the reply is in; the screens that would follow
 * are counted by doubles and not played.
 */
#include <fstream>
#include <sstream>

#include "ShopTestSupport.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserGacha.h"
#include "engine/ui/Button.h"
#include "shop/BaseGachaCheckPopup.h"
#include "shop/GachaCheckPopup.h"
#include "shop/GachaCheckRealPopup.h"
#include "shop/GachaCheckStonePopup.h"
#include "shop/GachaNextPopup.h"
#include "popup/CharaOverPopup.h"

namespace shoptest {
namespace {

class GachaCheckTest : public GachaScreenTest {
protected:
    // A fatal failure here makes googletest skip the test body, so the cases may use the screen
    // without checking it for null.
    void SetUp() override {
        GachaScreenTest::SetUp();
        screen = openGacha();
        ASSERT_NE(screen, nullptr);
    }
    // Turns to the summon and presses its single or multi-draw button.
    void press(int gachaId, bool multi) {
        // Both buttons belong to the screen's one layout, so the summon turned to beforehand
        // decides what the tap draws.
        turnTo(screen, gachaId);
        tapAndSettle(screen->getLayout(), multi ? "RenButton" : "PlayButton");
    }
    // Changes the client's row alone. The server goes on drawing against its own number, so a case
    // that raises the stones here has to script the reply as well.
    static void setStones(int stones) { UserData::getInstance()->getValue()->setRealMoneyPoint(stones); }
    static int stones() { return UserData::getInstance()->getValue()->getRealMoneyPoint(); }
    // Waits for the draw's reply and the cover's end.
    bool waitForDraw() {
        // Both halves are needed, because the next screen is asked for only when the client is
        // idle. After a failed draw the cover stays, so this wait cannot succeed there.
        return stepUntil([] { return !coverShown() && HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; });
    }

    GachaMainScene* screen = nullptr;
};

TEST_F(GachaCheckTest, AFullBoxOpensTheBoxFullPopupInsteadOfAConfirmation) {
    // The limit is set relative to what the account owns, so the case tests both sides of the
    // border whatever the fixture's box holds: a limit equal to the number owned is full, one more
    // is not.
    const int owned = UserCharacter::getOrCreate()->getValueMax();
    UserData::getInstance()->getValue()->setCharacterMax(owned);
    press(6501, true);
    EXPECT_TRUE(screen->charaOverPopup()->isOpen());
    EXPECT_FALSE(screen->checkPopup()->isOpen());
    EXPECT_FALSE(screen->checkRealPopup()->isOpen());
    // The back key closes it and leaves the screen where it is.
    touches.back();
    settle();
    EXPECT_FALSE(screen->charaOverPopup()->isOpen());
    EXPECT_EQ(makers.count("home"), 0);
    // One place left: the confirmation.
    UserData::getInstance()->getValue()->setCharacterMax(owned + 1);
    // The carousel still stands on 6501, so the button is tapped directly. One free place is
    // enough even for the ten-draw: the check asks whether the box is full, not whether ten more
    // fit.
    tapAndSettle(screen->getLayout(), "RenButton");
    EXPECT_TRUE(screen->checkPopup()->isOpen());
}

TEST_F(GachaCheckTest, ExactlyTheTotalInStonesIsEnoughAndDraws) {
    // Ten draws at 50 stones cost 500, which is all the account holds, so equality has to count as
    // enough.
    press(6501, true);
    GachaCheckPopup* popup = screen->checkPopup();
    ASSERT_TRUE(popup->isOpen());
    // The message is a layout of its own inside the popup, and its file depends on the summon: 01
    // for this stone summon, 03 for the friend point summon 6502.
    CSLoaderEx* message = popup->message();
    EXPECT_EQ(textOf(popup, "PopupFrame.TitleText"), "プレミアム召喚");
    EXPECT_EQ(message->file(), "csb/gacha/GachaCheckPopupMessageLayer01.csb");
    EXPECT_FALSE(shown(message, "SingleNode"));
    EXPECT_TRUE(shown(message, "RenNode"));
    EXPECT_EQ(textOf(message, "ConsumeFrame.NumText"), "500");
    EXPECT_EQ(textOf(message, "PossessionFrame.NumText"), "500");
    EXPECT_EQ(textOf(message, "CountText"), "1");
    // Ten-draw count 4: the series' second step.
    EXPECT_EQ(textOf(message, "RenNode.CountFrame.NumText"), "1");
    EXPECT_EQ(textOf(popup, "ButtonPlay.Text"), "召喚");
    shoot("ten-draw-confirmation");

    // A bare tap without settling, because the next check must run before the reply has been
    // handled.
    tap(popup, "ButtonPlay");
    // The animation is asked for only once the client is idle again.
    EXPECT_EQ(makers.count("gacha-ten-flash"), 0);
    ASSERT_TRUE(waitForDraw());
    // A value of 0 means that no ticket is spent.
    EXPECT_EQ(params(UserGacha::kConfPath),
              (engine::ValueMap{{"id", engine::Value(6501)}, {"cnt", engine::Value(10)}, {"value", engine::Value(0)}}))
        << server->received(UserGacha::kConfPath).size();
    ASSERT_EQ(makers.count("gacha-ten-flash"), 1);
    EXPECT_EQ(makers.calls.back().args.at("id").asInt(), 6501);
    // The reply's stones (the account's 500 less ten draws of 50) and the drawn summon's row.
    EXPECT_EQ(stones(), 0);
    EXPECT_EQ(UserGacha::getOrCreate()->getValueFromPrimaryKey(6501)->last_cnt(), 10);
    // Past the tutorial no step follows.
    EXPECT_TRUE(server->received("/tutorial/clear_gacha.php").empty());
}

TEST_F(GachaCheckTest, ANoughtTotalIsEnoughAndHowOftenItIsCoveredReadsAsTheHoldingsSay) {
    // Category 4 counts nothing as held: 0 for 0, and still enough.
    press(6504, false);
    GachaCheckPopup* popup = screen->checkPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_TRUE(shown(popup->message(), "SingleNode"));
    EXPECT_FALSE(shown(popup->message(), "RenNode"));
    EXPECT_EQ(textOf(popup->message(), "ConsumeFrame.NumText"), "0");
    EXPECT_EQ(textOf(popup->message(), "CountText"), "0");
    // coverCount(0, 0) is 0, yet the draw is allowed. Being enough must therefore not be derived
    // from the count shown, or a free draw would be refused.
    EXPECT_TRUE(popup->isEnough());
    tap(popup, "ButtonPlay");
    ASSERT_TRUE(waitForDraw());
    // A single draw sends a count of 1 and leads to gacha-flash; a multi-draw leads to
    // gacha-ten-flash, even the one of seven.
    EXPECT_EQ(params(UserGacha::kConfPath).at("cnt").asInt(), 1);
    EXPECT_EQ(makers.count("gacha-flash"), 1);

    // How often a holding covers a total, capped at 999; a total of 0 is covered without end
    // while anything is held.
    const struct {
        long long held, total;
        int count;
    } cases[] = {{500, 500, 1}, {499, 500, 0}, {1500, 500, 3}, {999999, 1, 999}, {5, 0, 999}, {0, 0, 0}, {999, 1, 999}};
    // 1500 over 500 gives 3, 499 over 500 rounds down to 0 and 999999 over 1 is cut to 999. A
    // total of 0 has to be handled before the division.
    for (const auto& c : cases) EXPECT_EQ(BaseGachaCheckPopup::coverCount(c.held, c.total), c.count) << c.held << "/" << c.total;
}

TEST_F(GachaCheckTest, ShortOfStonesLeadsToTheShopAndAFriendDrawOnTheSameScreenStillDraws) {
    // 6503: ten draws at 300 with 500 stones.
    press(6503, true);
    // The same popup object serves both summons of this case, so a text or an action left over
    // from the first would show up in the second.
    GachaCheckPopup* popup = screen->checkPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_FALSE(popup->isEnough());
    EXPECT_EQ(textOf(popup->message(), "ConsumeFrame.NumText"), "3000");
    EXPECT_EQ(textOf(popup->message(), "CountText"), "0");
    EXPECT_EQ(textOf(popup, "ButtonPlay.Text"), "ruzの購入");
    tap(popup, "ButtonPlay");
    EXPECT_EQ(makers.count("stone-shop"), 1);
    EXPECT_TRUE(server->received().empty());
    tapAndSettle(popup, "ButtonClose");
    EXPECT_FALSE(popup->isOpen());

    // 6502: seven draws of 20 friend points, 140 held.
    SceneBase::_sceneReplaceScene = true;
    press(6502, true);
    ASSERT_TRUE(popup->isOpen());
    // The number of draws comes from the summon and is not fixed at ten: 7 draws at 20 points make
    // the 140 shown below.
    EXPECT_EQ(popup->count(), 7);
    EXPECT_EQ(popup->message()->file(), "csb/gacha/GachaCheckPopupMessageLayer03.csb");
    EXPECT_EQ(textOf(popup->message(), "ConsumeFrame.NumText"), "140");
    EXPECT_EQ(textOf(popup, "ButtonPlay.Text"), "召喚");
    tap(popup, "ButtonPlay");
    ASSERT_TRUE(waitForDraw());
    // Still the one call from the first half: the button's action was chosen anew for this summon.
    EXPECT_EQ(makers.count("stone-shop"), 1);
    EXPECT_EQ(params(UserGacha::kConfPath),
              (engine::ValueMap{{"id", engine::Value(6502)}, {"cnt", engine::Value(7)}, {"value", engine::Value(0)}}));
    EXPECT_EQ(makers.count("gacha-ten-flash"), 1);
}

TEST_F(GachaCheckTest, ShortOfFriendPointsThePlayButtonIsOff) {
    // Ten points do not cover the 20 of one draw. Unlike with stones, the button keeps its draw
    // text and is switched off.
    UserData::getInstance()->getValue()->setFriendPoint(10);
    press(6502, false);
    GachaCheckPopup* popup = screen->checkPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(textOf(popup, "ButtonPlay.Text"), "召喚");
    auto* play = popup->searchChild<engine::ui::Button>("ButtonPlay");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());
    tap(popup, "ButtonPlay");
    // Gives a request sent by mistake time to reach the server before the list is checked.
    settle(0.2f);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(GachaCheckTest, ASingleStoneDrawOffersTheTicketsHeld) {
    press(6501, false);
    // A single draw of this stone summon has a popup of its own, which adds the way to the
    // tickets; single draws of 6502 and 6504 use the common one.
    GachaCheckRealPopup* real = screen->checkRealPopup();
    ASSERT_TRUE(real->isOpen());
    EXPECT_FALSE(screen->checkPopup()->isOpen());
    EXPECT_EQ(textOf(real, "ButtonPlay.Text"), "ruzで召喚");
    EXPECT_EQ(textOf(real->message(), "ConsumeFrame.NumText"), "50");
    // 500 stones at 50 a draw cover 10 draws.
    EXPECT_EQ(textOf(real->message(), "CountText"), "10");

    tapAndSettle(real, "ButtonStone");
    GachaCheckStonePopup* tickets = real->stonePopup();
    ASSERT_TRUE(tickets->isOpen());
    EXPECT_EQ(tickets->message()->file(), BaseGachaCheckPopup::kTicketMessageFile);
    // Two of the first kind and one of the third: three held, one a draw.
    EXPECT_EQ(textOf(tickets->message(), "PossessionFrame.NumText"), "3");
    EXPECT_EQ(textOf(tickets->message(), "ConsumeFrame.NumText"), "1");
    // A button that is not found also reads as not enabled.
    auto enabled = [tickets](const char* path) {
        auto* button = tickets->searchChild<engine::ui::Button>(path);
        return button && button->isEnabled();
    };
    // There is one button per kind of ticket, on only while that kind is held, whereas the number
    // held adds the kinds up: 2 + 0 + 1 = 3.
    EXPECT_TRUE(enabled("ButtonPlay01"));
    EXPECT_FALSE(enabled("ButtonPlay02"));
    EXPECT_TRUE(enabled("ButtonPlay03"));
    shoot("ticket-confirmation");

    tap(tickets, "ButtonPlay03");
    ASSERT_TRUE(waitForDraw());
    // The button pressed chooses the ticket, here the 13 sent as value.
    EXPECT_EQ(params(UserGacha::kConfPath),
              (engine::ValueMap{{"id", engine::Value(6501)}, {"cnt", engine::Value(1)}, {"value", engine::Value(13)}}));
    EXPECT_EQ(makers.count("gacha-flash"), 1);
}

TEST_F(GachaCheckTest, ARetryCampaignsMultiDrawAsksForTheRedrawableDraw) {
    // The screen is shown 3000 stones; the account holds 500, so the server's draw is the
    // committed reply of the path here: this case is the request the screen sends.
    std::ifstream reply(std::string(MIVY_SOURCE_DIR) + "/server/data/gacha/retry_conf.json");
    std::stringstream text;
    text << reply.rdbuf();
    // The file's text goes in unchanged as the result. If the file could not be read, the text
    // would be empty and the script no valid JSON.
    ASSERT_TRUE(server->script(UserGacha::kRetryConfPath, "[{\"result\": " + text.str() + "}]"));
    // Ten draws at 300 cost exactly this much.
    setStones(3000);
    press(6503, true);
    GachaCheckPopup* popup = screen->checkPopup();
    ASSERT_TRUE(popup->isOpen());
    ASSERT_TRUE(popup->isEnough());
    tap(popup, "ButtonPlay");
    ASSERT_TRUE(waitForDraw());
    EXPECT_TRUE(server->received(UserGacha::kConfPath).empty());
    // The retry request goes to a path of its own and carries no value entry.
    EXPECT_EQ(params(UserGacha::kRetryConfPath), (engine::ValueMap{{"id", engine::Value(6503)}, {"cnt", engine::Value(10)}}));
    EXPECT_EQ(makers.count("gacha-ten-flash"), 1);
}

TEST_F(GachaCheckTest, AFailedDrawKeepsTheCoverStartsNothingAndChangesNothing) {
    ASSERT_TRUE(server->script(UserGacha::kConfPath, R"([{"code": 3}])"));
    // Taken before the press, so that the comparisons below show that nothing was merged from the
    // failed reply.
    const int owned = UserCharacter::getOrCreate()->getValueMax();
    const int tenCount = UserGacha::getOrCreate()->getValueFromPrimaryKey(6501)->ten_cnt();
    const size_t summons = UserGacha::getOrCreate()->getValue().size();
    press(6501, true);
    tap(screen->checkPopup(), "ButtonPlay");
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(makers.count("gacha-ten-flash"), 0);
    EXPECT_EQ(stones(), 500);
    EXPECT_EQ(UserCharacter::getOrCreate()->getValueMax(), owned);
    EXPECT_EQ(UserGacha::getOrCreate()->getValue().size(), summons);
    EXPECT_EQ(UserGacha::getOrCreate()->getValueFromPrimaryKey(6501)->ten_cnt(), tenCount);
    // The failed draw is not sent a second time by itself.
    EXPECT_EQ(server->received(UserGacha::kConfPath).size(), 1u);
}

TEST_F(GachaCheckTest, TheTutorialsDrawClearsItsStep) {
    setMainStep(5);
    // The fixture opened its screen before the tutorial step was set, so a second one is opened;
    // its carousel holds just the tutorial's summon.
    screen = openGacha();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->gachaList().size(), 1u);
    EXPECT_EQ(screen->currentEntry()->gacha_id(), 6507);
    // The lesson covers the screen: its button is pressed as the lesson's touch lets it.
    screen->callbackNormal(nullptr);
    settle();
    GachaCheckPopup* popup = screen->checkPopup();
    ASSERT_TRUE(popup->isOpen());
    popup->callbackPlayButton(nullptr, 0);
    ASSERT_TRUE(stepUntil([this] { return !server->received("/tutorial/clear_gacha.php").empty(); }));
    ASSERT_TRUE(waitForIdle());
    const auto order = server->received();
    ASSERT_GE(order.size(), 2u);
    // Counted from the end, so requests sent earlier do not matter. The draw has to come first,
    // since the step is cleared on the strength of it.
    EXPECT_EQ(order[order.size() - 2].path, UserGacha::kConfPath);
    EXPECT_EQ(order.back().path, "/tutorial/clear_gacha.php");
}

TEST_F(GachaCheckTest, AClosedSummonAskedForAgainSaysSoAndGoesBackToTheCarousel) {
    GachaMasterValueEx entry = *screen->currentEntry();
    screen->playGachaAgain(entry, true);
    settle();
    EXPECT_TRUE(screen->checkPopup()->isOpen());
    tapAndSettle(screen->checkPopup(), "ButtonClose");

    // The same summon after its window has closed.
    GameUtils::setFixedNow(qfn::DateTime::toUnixTime("2038-01-01 00:00:00"));
    // The same copy of the entry now takes the other branch: the window is compared with the
    // present time at each call.
    screen->playGachaAgain(entry, true);
    settle();
    auto popups = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<GachaNextPopup*>(n); });
    ASSERT_EQ(popups.size(), 1u);
    auto* closed = static_cast<GachaNextPopup*>(popups[0]);
    EXPECT_TRUE(closed->isOpen());
    EXPECT_EQ(textOf(closed, "PopupFrame.TitleText"), "プレミアム召喚");
    makers.install({"gacha"});
    tap(closed, "ButtonClose");
    ASSERT_EQ(makers.count("gacha"), 1);
    // The carousel is opened plainly, not to resume an undecided retry draw.
    EXPECT_FALSE(makers.calls.back().args.at("retry").asBool());
}

}  // namespace
}  // namespace shoptest
