/*
 * These tests drive the monthly login bonus screen against a local server and check what it shows,
 * what it sends and what the client's user data holds afterwards. A case picks an account or
 * scripts a reply first, then opens the screen, because opening is what requests the perform reply
 * and the month settings. From there it taps buttons and steps frames until a popup, an animation
 * or another scene appears. The make-up tests follow one path: the confirmation, the stamp
 * animation, the stamped sheet, then a reward flash or a list. The last two tests cover the day's
 * own performance, once over the hub and once on the screen itself.
 */
#include "LoginBonusTestSupport.h"

#include "core/HttpRequestCover.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "home/LoginBonusSalariedPlayer.h"
#include "popup/ReceivedListPopup.h"

namespace {

using lbtest::LoginBonusTest;

constexpr const char* kSetting = LoginBonusScene::kGetSettingPath;
constexpr const char* kSalaried = LoginBonusScene::kSalariedPath;
// A perform reply that carries no sheet entry, so the screen goes straight to its month sheet.
// Tests on the "login-bonus" account script it because that account has a bonus due: the
// performance would play first and the screen would then be replaced by a new one, which
// openBonus() does not wait for.
constexpr const char* kNothingToPerform = R"([{"result": {"runnable": true}}])";

// The month settings as the server words them, with the values a case changes.
std::string setting(int notDay, int itemConsume, int stoneConsume, const std::string& special = "1") {
    return R"([{"result": {"day": 12, "not_day": )" + std::to_string(notDay) +
           R"(, "rewards": ["0:1000", "1:5", "8:1:2"], "salaried_days": [3], "special_reward": )" + special +
           R"(, "special_receivable": true, "salaried_item_id": 3, "salaried_item_consume": )" +
           std::to_string(itemConsume) + R"(, "salaried_stone_consume": )" + std::to_string(stoneConsume) + "}}]";
}

// Adds the screen's own steps to the shared fixture. The helpers return raw pointers that may be
// null, so a test checks them before use and looks a popup up again after a tap that may have
// closed it.
class LoginBonusSceneTest : public LoginBonusTest {
protected:
    // Gives null when no scene runs, or when the running scene holds another kind of screen under
    // the tag. Wait conditions rely on this to notice both arrival and departure.
    static LoginBonusScene* bonusScreen() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? dynamic_cast<LoginBonusScene*>(scene->childByTag(SceneBase::kSceneTag)) : nullptr;
    }
    // Opens the monthly screen as the home menu does, and waits for its sheet.
    LoginBonusScene* openBonus() {
        engine::Scene* next = SceneFactory::createScene(LoginBonusScene::kScreenName, {});
        // gtest's ASSERT macros need a function that returns void, so a helper with a result uses
        // EXPECT and returns null by hand; the caller's ASSERT_NE then stops the test.
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        // Holds the scene during the wait, since the condition below compares the running scene
        // with this raw pointer.
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        // The sheet must appear on the very scene created here. A screen that first performs the
        // day's bonus and reloads itself would not meet this.
        EXPECT_TRUE(stepUntil([next] {
            return engine::Director::shared().runningScene() == next && bonusScreen() && bonusScreen()->monthPanel();
        }));
        settle();
        return bonusScreen();
    }
    CSPopup* confirm(LoginBonusScene* screen) { return popupOf(screen, LoginBonusScene::kConfirmFile); }
    // The confirmation's offer: days, use, have, message.
    std::vector<std::string> offer(CSPopup* popup) {
        // Popup.Info comes first and tells the two offers apart: 有給申請 for a single day, まとめて有給申請
        // for all days.
        return {text(popup, "Popup.Info"), text(popup, "Popup.Info.Days"), text(popup, "Popup.Use.Num"),
                text(popup, "Popup.Have.Num"), text(popup, "Popup.Msg")};
    }
    static LoginBonusSalariedPlayer* stampAnimation(LoginBonusScene* screen) {
        return childOf<LoginBonusSalariedPlayer>(screen);
    }
    // Executes the open confirmation and waits for the stamp animation.
    LoginBonusSalariedPlayer* execute(LoginBonusScene* screen) {
        CSPopup* popup = confirm(screen);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        tap(popup, "ExecuteBtn");
        EXPECT_TRUE(stepUntil([screen] { return stampAnimation(screen) != nullptr; }));
        frames.step(2);  // the cover goes once the client is idle
        // Looked up again after the two frames, so the result is null if the animation has ended
        // by then.
        return stampAnimation(screen);
    }
    // Changes the count in the client's user data without a request, so a test can set it on a
    // screen that is already open.
    static void setStones(int stones) { UserData::getInstance()->getValue()->setRealMoneyPoint(stones); }
};

TEST_F(LoginBonusSceneTest, TheSheetShowsTheMonthWithTheTwoButtonsAndTheMenu) {
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    // The order counts: the screen asks whether a bonus is to be performed before it asks for the
    // month.
    EXPECT_EQ(paths(), (std::vector<std::string>{LoginBonusScene::kPerformPath, kSetting}));
    EXPECT_EQ(screen->day(), 12);
    EXPECT_EQ(screen->notDay(), 3);
    EXPECT_EQ(screen->salariedDays(), (std::vector<int>{3, 7}));
    EXPECT_EQ(screen->specialSetId(), 1);
    EXPECT_NE(screen->specialImagePath().find(LoginBonusScene::kSpecialImageFile), std::string::npos);
    EXPECT_TRUE(shown(screen->layout(), "SalariedBtn"));
    EXPECT_TRUE(shown(screen->layout(), "AllSalariedBtn"));
    EXPECT_NE(childOf<HomeMenu>(screen->monthPanel()), nullptr);
    LWFNodeEx* sheet = screen->monthPanel()->lwfNode;
    // Three stamp states side by side: day 3 was made up earlier, day 12 is the last one filled,
    // and day 13 is still open.
    EXPECT_EQ(label(sheet, "_root.main_mc.stamp_day3"), "yuukyuu_get");
    EXPECT_EQ(label(sheet, "_root.main_mc.stamp_day12"), "got");
    EXPECT_EQ(label(sheet, "_root.main_mc.stamp_day13"), "idle");
    shoot("login_bonus_month");
}

TEST_F(LoginBonusSceneTest, TheAllDaysOfferCountsWhatTheItemOrTheStonesPay) {
    // The item: five forms at two a day pay two of the three missed days.
    play("login-bonus");
    ASSERT_TRUE(server->script(LoginBonusScene::kPerformPath, kNothingToPerform));
    ASSERT_TRUE(server->script(kSetting, setting(3, 2, 10)));
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    tap(screen->layout(), "AllSalariedBtn");
    settle();
    // 5 forms / 2 a day = 2 whole days, fewer than the 3 missed, so the offer uses 2 * 2 = 4 of
    // the 5.
    EXPECT_EQ(offer(confirm(screen)), (std::vector<std::string>{"まとめて有給申請", "2", "4", "5", "有給申請書を使用します"}));
    tap(confirm(screen), "CancelBtn");
    settle();
    EXPECT_EQ(confirm(screen), nullptr);

    // Without the item: 25 stones at 10 a day pay two days; 5 stones are too few for one.
    play("returning");
    const struct {
        int stones;
        std::vector<std::string> offer;  // empty: the purchase question
        // With too few stones for one day, the purchase question names the price of all missed
        // days: 3 * 10 = 30.
        const char* need;
    } cases[] = {{25, {"まとめて有給申請", "2", "20", "25", "ruzを使用します"}, ""}, {5, {}, "30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stones);
        ASSERT_TRUE(server->script(kSetting, setting(3, 2, 10)));
        screen = openBonus();
        ASSERT_NE(screen, nullptr);
        // Set after the screen has opened, yet the offer shows this number: the stones are counted
        // when the button is tapped.
        setStones(c.stones);
        tap(screen->layout(), "AllSalariedBtn");
        settle();
        if (!c.offer.empty()) {
            EXPECT_EQ(offer(confirm(screen)), c.offer);
            continue;
        }
        EXPECT_EQ(confirm(screen), nullptr);
        CSPopup* purchase = popupOf(screen, LoginBonusScene::kPurchaseFile);
        ASSERT_NE(purchase, nullptr);
        EXPECT_EQ(text(purchase, "Popup.Use.Num"), c.need);
        EXPECT_EQ(text(purchase, "Popup.Have.Num"), "5");
        tap(purchase, "PurchaseBtn");
        settle();
        EXPECT_EQ(makers.count(LoginBonusScene::kStoneShopScreen), 1);
    }
}

TEST_F(LoginBonusSceneTest, WithNoMissedDayOrNoPriceTheButtonsHideAndALeftTapOpensNothing) {
    const struct {
        int notDay, itemConsume, stoneConsume;
        // The buttons need a missed day and at least one price above zero. A stone price alone is
        // enough, as the third case shows.
        bool buttons;
    } cases[] = {{0, 1, 50, false}, {3, 0, 0, false}, {3, 0, 50, true}, {3, 1, 50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.notDay) + "/" + std::to_string(c.itemConsume) + "/" + std::to_string(c.stoneConsume));
        ASSERT_TRUE(server->script(kSetting, setting(c.notDay, c.itemConsume, c.stoneConsume)));
        LoginBonusScene* screen = openBonus();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shown(screen->layout(), "SalariedBtn"), c.buttons);
        EXPECT_EQ(shown(screen->layout(), "AllSalariedBtn"), c.buttons);
        tapSheet();
        settle();
        CSPopup* notLogin = popupOf(screen, LoginBonusScene::kNotLoginFile);
        // The notice about missed days depends on the day count alone, so the case without any
        // price still opens it.
        EXPECT_EQ(notLogin != nullptr, c.notDay > 0);
        if (notLogin) {
            // The text can be fixed at 3 days because each case that opens this popup has notDay
            // 3.
            EXPECT_NE(text(notLogin, "Popup.Msg").find("今月は3日分"), std::string::npos);
            tap(notLogin, "CloseBtn");
            settle();
        }
    }
}

TEST_F(LoginBonusSceneTest, AOneDayMakeUpStampsThenShowsTheDaysRewardAsPaidLeave) {
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    tap(screen->layout(), "SalariedBtn");
    settle();
    EXPECT_EQ(offer(confirm(screen)), (std::vector<std::string>{"有給申請", "1", "50", "120", "ruzを使用します"}));
    LoginBonusSalariedPlayer* stamp = execute(screen);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(sent(kSalaried)["is_single"].asBool(), true);
    // One day at 50 stones: 120 - 50 = 70. The stones and the missed days are already updated
    // while the stamp animation is still there.
    EXPECT_EQ(UserData::getInstance()->getValue()->getRealMoneyPoint(), 70);
    EXPECT_EQ(screen->notDay(), 2);
    // The stamp animation plays to its end (taps reach only it), then the sheet stamps the day.
    ASSERT_TRUE(stepUntil([screen] { return stampAnimation(screen) == nullptr; }, 200));
    // The performance outlasts the stamp animation: the sheet's stamp and the reward flash still
    // follow.
    EXPECT_TRUE(screen->isPerforming());
    LoginBonusMonthPanel* sheet = screen->monthPanel();
    EXPECT_EQ(label(sheet->lwfNode, "_root.main_mc.stamp_day13"), "yuukyuu");
    // Waits for the label as well as the player, since the checks below read through both.
    ASSERT_TRUE(stepUntil([sheet] { return sheet->rewardPlayer && sheet->rewardPlayer->nameLabel; }));
    EXPECT_EQ(sheet->rewardPlayer->infoLabel->text(), "有給申請完了!!");
    EXPECT_EQ(sheet->rewardPlayer->nameLabel->text(), ItemUtils::GetName("8:2:1")) << "day 13 of the account's month";
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the bracket and not with 今日は.
    EXPECT_EQ(sheet->messageLayer->messageLabel->text().rfind("「", 0), 0u) << "no 今日は";
    settle(0.4f);
    shoot("login_bonus_salaried");
    ASSERT_TRUE(playThrough([screen] { return !screen->isPerforming(); }));
    EXPECT_EQ(sheet->rewardPlayer, nullptr) << "reset";
    EXPECT_EQ(childOf<ReceivedListPopup>(screen), nullptr) << "one reward is no list";

    // The server filled the day and took the stones.
    LoginBonusScene* again = openBonus();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->day(), 13);
    EXPECT_EQ(again->notDay(), 2);
    EXPECT_EQ(again->salariedDays(), (std::vector<int>{3, 7, 13}));
}

TEST_F(LoginBonusSceneTest, ThreeDaysAtOnceStampTogetherAndAreListed) {
    play("login-bonus");
    ASSERT_TRUE(server->script(LoginBonusScene::kPerformPath, kNothingToPerform));
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    // The scripted perform reply keeps today's bonus from being given, so the sheet stands at 11
    // and the made-up days are 12, 13 and 14.
    EXPECT_EQ(screen->day(), 11);
    tap(screen->layout(), "AllSalariedBtn");
    settle();
    // At one form a day, all 3 days use 3 of the 5 forms, which leaves the 2 checked at the end.
    EXPECT_EQ(offer(confirm(screen)), (std::vector<std::string>{"まとめて有給申請", "3", "3", "5", "有給申請書を使用します"}));
    ASSERT_NE(execute(screen), nullptr);
    EXPECT_EQ(sent(kSalaried)["is_single"].asBool(), false);
    touches.tap(200, 160);  // a tap that hardly moves ends the stamp animation early
    frames.step(2);
    EXPECT_EQ(stampAnimation(screen), nullptr);
    LoginBonusMonthPanel* sheet = screen->monthPanel();
    frames.step();
    for (int day : {12, 13, 14}) EXPECT_EQ(label(sheet->lwfNode, "_root.main_mc.stamp_day" + std::to_string(day)), "yuukyuu");
    ASSERT_TRUE(stepUntil([screen] { return !screen->isPerforming(); }));
    EXPECT_EQ(sheet->rewardPlayer, nullptr) << "no flash for several days";
    ReceivedListPopup* list = childOf<ReceivedListPopup>(screen);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(list, "Popup.Msg"), "3件の報酬を受け取りました。");
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(3)->getNum(), 2);
    EXPECT_EQ(screen->notDay(), 0);
    EXPECT_FALSE(shown(screen->layout(), "SalariedBtn"));
    settle();
    shoot("login_bonus_received");
}

TEST_F(LoginBonusSceneTest, ClosingTheListWithDaysLeftOffersTheRestAtOnce) {
    ASSERT_TRUE(server->script(kSetting, setting(3, 1, 10)));
    // The offer covers 3 days but this reply grants only 2 rewards, which leaves one day open.
    ASSERT_TRUE(server->script(kSalaried,
                               R"([{"result": {"day": 14, "today_rewards": ["0:1000", "1:5"], "is_used_item": false, "is_special_receivable": false, "special_reward": 1}}])"));
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    tap(screen->layout(), "AllSalariedBtn");
    settle();
    ASSERT_NE(execute(screen), nullptr);
    // No taps are sent here, so the stamp animation runs its full length; hence the larger frame
    // limit.
    ASSERT_TRUE(stepUntil([screen] { return childOf<ReceivedListPopup>(screen) != nullptr; }, 400));
    ReceivedListPopup* list = childOf<ReceivedListPopup>(screen);
    EXPECT_EQ(text(list, "Popup.Msg"), "2件の報酬を受け取りました。");
    // The charge follows the rewards received, not the days offered: 120 - 2 * 10 = 100, where
    // three days would have left 90.
    EXPECT_EQ(UserData::getInstance()->getValue()->getRealMoneyPoint(), 100);
    settle();
    tap(list, "CloseBtn");
    settle();
    // It is still the all-days offer although one day is left: 1 day, 10 of the 100 stones.
    EXPECT_EQ(offer(confirm(screen)), (std::vector<std::string>{"まとめて有給申請", "1", "10", "100", "ruzを使用します"}));
}

TEST_F(LoginBonusSceneTest, AGivenUpMakeUpChangesNothingAndLeavesForTheTitle) {
    ASSERT_TRUE(server->script(kSalaried, R"([{"code": 3}])"));
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    tap(screen->layout(), "SalariedBtn");
    settle();
    // Tapped directly instead of through execute(), which waits for a stamp animation that must
    // not appear here.
    tap(confirm(screen), "ExecuteBtn");
    UnexpectedErrorPopup* error = nullptr;
    // The condition also stores the popup it finds, so `error` is set once the wait succeeds.
    ASSERT_TRUE(stepUntil([&] { return (error = childOf<UnexpectedErrorPopup>(screen)) != nullptr; }));
    settle(0.4f);
    EXPECT_EQ(stampAnimation(screen), nullptr);
    EXPECT_EQ(screen->notDay(), 3);
    EXPECT_EQ(UserData::getInstance()->getValue()->getRealMoneyPoint(), 120);
    // The error's only way on is the title, which leaves the screen.
    touches.tapNode(error->searchChild("button_title"));
    EXPECT_TRUE(stepUntil([] { return bonusScreen() == nullptr; }));
    EXPECT_EQ(UserData::getInstance()->getValue()->getRealMoneyPoint(), 120);
}

TEST_F(LoginBonusSceneTest, ATapThatMovesDoesNotEndTheStampAnimation) {
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    tap(screen->layout(), "SalariedBtn");
    settle();
    LoginBonusSalariedPlayer* stamp = execute(screen);
    ASSERT_NE(stamp, nullptr);
    touches.drag({200, 160}, {212, 160});
    frames.step(3);
    // The same animation must still be running, so the pointer is compared. Together with the 6
    // unit drag below, this puts the limit between 6 and 12 units.
    EXPECT_EQ(stampAnimation(screen), stamp) << "moved 12 units";
    touches.drag({200, 160}, {206, 160});
    frames.step(2);
    EXPECT_EQ(stampAnimation(screen), nullptr) << "moved 6 units";
}

TEST_F(LoginBonusSceneTest, TheSpecialBoxOpensTheSetPopupAlsoForARewardThatIsNoSet) {
    const struct {
        const char* special;
        int setId;
        const char* skill;
    } cases[] = {{"1", 1, "コスト-2"}, {"\"1:50\"", 0, "なし"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special);
        ASSERT_TRUE(server->script(kSetting, setting(3, 1, 50, c.special)));
        LoginBonusScene* screen = openBonus();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->specialSetId(), c.setId);
        touches.tap(350, 45);
        settle();
        LoginBonusSpecialPopup* popup = childOf<LoginBonusSpecialPopup>(screen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->localZ(), LoginBonusScene::kSpecialPopupZ);
        // With three missed days a tap on the sheet would open this notice, so its absence shows
        // that the box keeps the tap to itself.
        EXPECT_EQ(popupOf(screen, LoginBonusScene::kNotLoginFile), nullptr);
        EXPECT_EQ(text(popup, "Popup.Frame.SkillVal"), c.skill);
        if (c.setId == 1) {
            // The four parts of the set: magic 3 + 0 + 0 + 1, chant 0 + 5 + 0 + 1, intelligence 0 + 3 + 2 + 1.
            EXPECT_EQ(text(popup, "Popup.Frame.MagicPt"), "4");
            EXPECT_EQ(text(popup, "Popup.Frame.ChantPt"), "6");
            EXPECT_EQ(text(popup, "Popup.Frame.IntePt"), "6");
            EXPECT_TRUE(shown(popup, "Popup.Icon3"));
            shoot("login_bonus_special");
        } else {
            EXPECT_FALSE(shown(popup, "Popup.Icon0"));
        }
        tap(popup, "CloseBtn");
        settle();
        EXPECT_EQ(childOf<LoginBonusSpecialPopup>(screen), nullptr);
    }
}

TEST_F(LoginBonusSceneTest, ReturningGoesBackToTheHub) {
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    tap(screen->layout(), "ReturnBtn");
    EXPECT_TRUE(stepUntil([] { return running() != nullptr; }));
    EXPECT_EQ(running()->viewType(), HomeScene::kViewMain);
}

// ---- the day's performance ----

TEST_F(LoginBonusSceneTest, TheDaysBonusPlaysOverTheHubAndTheHubGoesOnAfterIt) {
    play("login-bonus");
    HomeScene* home = open(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    LoginBonusPlayer* player = playerOn(home);
    ASSERT_NE(player, nullptr);
    // The hub stays at step 2 while the bonus plays; reaching step 3 below shows that it went on
    // by itself.
    EXPECT_EQ(home->step(), 2);
    ASSERT_NE(player->monthPanel(), nullptr);
    EXPECT_EQ(player->monthPanel()->source.day, 12);
    LoginBonusMonthPanel* sheet = player->monthPanel();
    // Waits for the flash to finish playing, so that the texts and the picture are taken at rest.
    ASSERT_TRUE(stepUntil([sheet] { return sheet->rewardPlayer && !sheet->rewardPlayer->playing; }));
    settle(0.4f);
    EXPECT_EQ(player->opacity(), LoginBonusPlayer::kVeilOpacity);
    EXPECT_EQ(sheet->rewardPlayer->infoLabel->text(), "本日のログインボーナス");
    EXPECT_EQ(sheet->messageLayer->messageLabel->text().rfind("今日は", 0), 0u);
    shoot("login_bonus_performance");
    // playThrough() taps the sheet every 15 frames, as the performance is meant to be tapped
    // through.
    ASSERT_TRUE(playThrough([home] { return home->step() >= 3; }, 1500));
    EXPECT_EQ(playerOn(home), nullptr);

    // Done for today: the monthly screen shows the sheet at once.
    LoginBonusScene* screen = openBonus();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->day(), 12);
}

TEST_F(LoginBonusSceneTest, TheScreenPerformsAFirstVisitOfTheDayThenReloadsItself) {
    play("login-bonus");
    // Spelled out instead of openBonus(), because the first screen shows the player and is then
    // replaced by a second one, so the scene made here is not the one that ends up with the sheet.
    engine::Scene* next = SceneFactory::createScene(LoginBonusScene::kScreenName, {});
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([] { return bonusScreen() && playerOn(bonusScreen()); }));
    LoginBonusScene* first = bonusScreen();
    touches.tapNode(playerOn(first)->skipButton());
    // After the reload `first` serves only for comparison and is not read through; the new screen
    // is fetched again each time.
    ASSERT_TRUE(stepUntil([first] { return bonusScreen() && bonusScreen() != first && bonusScreen()->monthPanel(); }));
    EXPECT_EQ(bonusScreen()->day(), 12);
}

}  // namespace
