#include "HomeTestSupport.h"
#include "core/HttpRequestCover.h"
#include "data/user/UserData.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "data/user/UserSetting.h"
#include "frame/HomeMenu.h"
#include "tutorial/TutorialBattleSkipPopup.h"
#include "tutorial/TutorialRewardPopup.h"
#include "popup/ConfirmGameEndPopup.h"

namespace {

using hometest::HomeTest;
using namespace hometest;

using Paths = std::vector<std::string>;

TEST_F(HomeTest, AReturningPlayerSendsTheDailyRequestsInOrderAndLoadsUntilTheViewConfiguration) {
    setPushToken("token-new");
    ASSERT_TRUE(server->script(kViewConfig, R"([{"holdUntil": "view"}])"));
    engine::Scene* next = SceneFactory::createScene(HomeScene::kScreenName, {{"view", engine::Value(3)}});
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    // Held back: the banner has come, the view configuration not, and the hub is not on screen.
    ASSERT_TRUE(stepWhileBusy([this] { return server->received(kBanner).size() == 1; }));
    stepWhileBusy([] { return false; }, 30);
    EXPECT_NE(engine::Director::shared().runningScene(), next);
    EXPECT_EQ(running(), nullptr);
    // The server records a request when it answers it.
    EXPECT_EQ(paths(), (Paths{kPushId, kPerform, kHelperBonus, kBanner}));
    EXPECT_EQ(sent(kPushId)["push_id"].asString(), "token-new");

    ASSERT_TRUE(server->openGate("view"));
    ASSERT_TRUE(stepUntil([] { return running() && running()->view(); }));
    EXPECT_EQ(paths(), (Paths{kPushId, kPerform, kHelperBonus, kBanner, kViewConfig}));
    HomeScene* home = running();
    EXPECT_EQ(UserSetting::getOrCreate()->getValue()->getPushRegId(), "token-new") << "the reply said updated";
    EXPECT_EQ(home->unreadCount(), 2);
    EXPECT_EQ(home->presentCount(), 1) << "the account's one present still to be received";
    EXPECT_FALSE(home->isClearedMission()) << "the account has no mission reached";
    EXPECT_EQ(home->campaignText("精錬"), "精錬半額！");
    EXPECT_EQ(home->campaignText("キャラ売却"), "");
    EXPECT_NE(home->bannerIni().find("banner_01.png"), std::string::npos);
    ASSERT_NE(home->friendBonus(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getValue()->getFriendPoint(), 400);
}

TEST_F(HomeTest, ThePushTokenGoesOnlyWhenItDiffersFromTheStoredOne) {
    const struct {
        const char* token;
        bool sent;
    } cases[] = {
        {"fixture-push-reg-id", false},  // the account's stored id
        {"", false},                     // no token reported yet: nothing to replace the stored one with
        {"token-other", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        ASSERT_TRUE(server->clearRecords());
        HomeScene::resetHelperBonusCheck();
        setPushToken(c.token);
        ASSERT_NE(open(HomeScene::kViewMain), nullptr);
        EXPECT_EQ(server->received(kPushId).size(), c.sent ? 1u : 0u);
    }
}

TEST_F(HomeTest, TheHelperBonusIsAskedOncePerLocalDate) {
    const struct {
        int month, day;
        bool asked;
    } visits[] = {
        {12, 1, true}, {12, 1, false},  // a second entry on the same date
        {12, 11, true},                 // the 11th after the 1st: a new date with the same last digit
        {12, 11, false}, {1, 11, true},  // the same day of another month
    };
    for (const auto& v : visits) {
        SCOPED_TRACE(std::to_string(v.month) + "/" + std::to_string(v.day));
        ASSERT_TRUE(server->clearRecords());
        GameUtils::setFixedNow(datatestAt(v.month == 1 ? 2027 : 2026, v.month, v.day, 12));
        ASSERT_NE(open(HomeScene::kViewMain), nullptr);
        EXPECT_EQ(server->received(kHelperBonus).size(), v.asked ? 1u : 0u);
    }
}

TEST_F(HomeTest, TheLastTutorialStepClearsTheTutorialAndTheRewardLeadsBackToTheHub) {
    play("home-tutorial");
    setMainStep(6);
    HomeScene* home = open(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(paths(), (Paths{kClearMain, kBanner, kViewConfig}));
    EXPECT_EQ(home->step(), HomeScene::kStepTutorial);
    // The clear raised the step to 7: the "main" reward is open, and no script.
    auto* reward = childOf<TutorialRewardPopup>(home);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isOpen());
    EXPECT_EQ(text(reward, "Popup.Name"), TutorialService::readRewardName("main"));
    EXPECT_FALSE(tutorialOn(home));
    shoot("tutorial_reward");

    ASSERT_TRUE(server->clearRecords());
    settle(0.6f);
    tap(reward, "CloseBtn");
    // Held, so that the next hub cannot take the old one's address.
    engine::Handle<HomeScene> old(home);
    ASSERT_TRUE(stepWhileBusy([home] { return running() && running() != home && running()->view(); }, 900));
    HomeScene* again = running();
    EXPECT_EQ(again->viewType(), HomeScene::kViewMain);
    EXPECT_EQ(paths(), (Paths{kPerform, kHelperBonus, kBanner, kViewConfig})) << "now with the daily requests";
    // Outside tutorial mode the start sequence runs: the day's helper bonus is shown.
    EXPECT_TRUE(stepUntil([again] { return again->step() == 5; }));
    EXPECT_NE(popupOf(again, HomeScene::kFriendBonusPopupFile), nullptr);
}

TEST_F(HomeTest, TutorialStepsThreeAndFourLeaveTheHubAloneWithoutItsBackKey) {
    for (int step : {3, 4}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(server->clearRecords());
        setMainStep(step);
        HomeScene* home = open(HomeScene::kViewRoom);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(paths(), (Paths{kBanner, kViewConfig}));
        settle(0.5f);
        EXPECT_FALSE(tutorialOn(home));
        EXPECT_EQ(childOf<CSPopup>(home), nullptr) << "no tutorial popup";
        EXPECT_EQ(home->step(), HomeScene::kStepTutorial);
        EXPECT_FALSE(home->_escapeKeyCallback);
        touches.back();
        settle(0.5f);
        EXPECT_EQ(home->viewType(), HomeScene::kViewRoom);
        EXPECT_EQ(childOf<ConfirmGameEndPopup>(home), nullptr);
    }
}

TEST_F(HomeTest, TutorialStepsFiveAndSixAttachTheMainScript) {
    play("home-tutorial");
    for (int step : {5, 6}) {
        SCOPED_TRACE(step);
        TutorialService::destroyInstance();
        // The start road's route for these steps moves the script count to the home's.
        tutorial().skipToHomeTutorial();
        setMainStep(step);
        // Step 6's clear would end the tutorial; here the server keeps the player at 6.
        if (step == 6) ASSERT_TRUE(server->script(kClearMain, R"([{"result": {"main_step": 6}}])"));
        HomeScene* home = open(HomeScene::kViewMain);
        ASSERT_NE(home, nullptr);
        EXPECT_TRUE(tutorialOn(home));
        EXPECT_EQ(tutorial().mainCount(), TutorialService::kHandOverCount + 1) << "the home's own script";
        EXPECT_TRUE(tutorial().isActive());
        if (step == 5) {
            settle(1.0f);
            shoot("tutorial_step5");
        }
    }
}

TEST_F(HomeTest, BeforeTheBattleTheSkipQuestionHoldsTheHub) {
    play("home-battle");
    HomeScene* home = open(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    auto* question = childOf<TutorialBattleSkipPopup>(home);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isOpen());
    EXPECT_FALSE(tutorialOn(home));
    shoot("battle_skip");
    // The hub's own buttons hear nothing meanwhile.
    tap(view(home), "btn_mission");
    settle(0.3f);
    EXPECT_EQ(makers.count("mission"), 0);

    // Closing it attaches the main script and gives the hub its buttons back.
    settle(0.6f);
    engine::Handle<TutorialBattleSkipPopup> held(question);
    tap(question, TutorialConfirmPopup::kCloseButton);
    settle(1.0f);
    EXPECT_EQ(question->parent(), nullptr);
    EXPECT_TRUE(tutorialOn(home));
    EXPECT_EQ(tutorial().mainCount(), 1);
    TutorialService::destroyInstance();
    tap(view(home), "btn_mission");
    settle(0.3f);
    EXPECT_EQ(makers.count("mission"), 1);
}

TEST_F(HomeTest, SkippingTheBattleSendsTheSkipUnderACoverAndOpensTheHubAgain) {
    play("home-battle");
    HomeScene* home = open(HomeScene::kViewRoom);
    ASSERT_NE(home, nullptr);
    auto* question = childOf<TutorialBattleSkipPopup>(home);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(server->script(kSkipBattle, R"([{"holdUntil": "skip"}])"));
    settle(0.6f);
    tap(question, TutorialConfirmPopup::kSkipButton);
    ASSERT_TRUE(stepWhileBusy([home] { return childOf<HttpRequestCover>(home) != nullptr; }));
    engine::Handle<HomeScene> old(home);
    ASSERT_TRUE(server->openGate("skip"));
    ASSERT_TRUE(stepWhileBusy([home] { return running() && running() != home && running()->view(); }, 900));
    EXPECT_EQ(server->received(kSkipBattle).size(), 1u);
    HomeScene* again = running();
    EXPECT_EQ(again->viewType(), HomeScene::kViewMain);
    // The skip moved the count to 21; the new hub, now at step 5, shows the home's script.
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 5);
    EXPECT_TRUE(tutorialOn(again));
    EXPECT_EQ(tutorial().mainCount(), TutorialService::kHandOverCount + 1);
}

TEST_F(HomeTest, TheStartSequenceShowsTheHelperBonusAndThenArmsTheBackKey) {
    // The counts come as numbers and as decimal text alike.
    ASSERT_TRUE(server->script(kHelperBonus, R"([{"result": {"friend_pt": 420, "unit1_cnt": "1200",
        "unit2_cnt": 34, "unit3_cnt": "x", "reward_n": "1500"}}])"));
    HomeScene* home = open(HomeScene::kViewEquipment);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(stepUntil([home] { return home->step() == 5; }));
    CSPopup* bonus = popupOf(home, HomeScene::kFriendBonusPopupFile);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(text(bonus, "Popup.Info.Num"), "あなたのキャラが1234回助っ人として活躍しました");
    EXPECT_EQ(text(bonus, "Popup.Mon1.Text"), "1,200回");
    EXPECT_EQ(text(bonus, "Popup.Mon2.Text"), "34回");
    EXPECT_EQ(text(bonus, "Popup.Mon3.Text"), "0回") << "a count that is no number is 0";
    EXPECT_EQ(text(bonus, "Popup.Reward.Text"), "フレンドポイント 1,500pt を獲得しました");
    shoot("friend_bonus");

    // Before step 8 the back key does nothing (the popup hears it, the hub does not switch).
    EXPECT_FALSE(home->_escapeKeyCallback);
    settle(0.6f);
    tap(bonus, "CloseBtn");
    // The close sets step 6 in an action, and the same frame's update moves on: 6 is never seen
    // between two frames.
    std::vector<int> steps;
    ASSERT_TRUE(stepUntil([&] {
        if (steps.empty() || steps.back() != home->step()) steps.push_back(home->step());
        return home->step() == HomeScene::kStepReady;
    }));
    EXPECT_EQ(steps, (std::vector<int>{5, 7, 8, 9}));
    EXPECT_EQ(serviceCalls, (std::vector<std::string>{"penalty"}));

    // After it: a view other than the main one goes to the main view ...
    touches.back();
    ASSERT_TRUE(stepUntil([home] { return home->viewType() == HomeScene::kViewMain; }));
    settle(1.0f);
    EXPECT_EQ(home->prevViewType(), HomeScene::kViewEquipment);
    EXPECT_EQ(childOf<ConfirmGameEndPopup>(home), nullptr);
    // ... and on the main view the key asks whether to quit.
    touches.back();
    settle(0.6f);
    ConfirmGameEndPopup* quit = childOf<ConfirmGameEndPopup>(home);
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->isOpen());
}

TEST_F(HomeTest, WithoutAHelperBonusTheSequenceGoesStraightOn) {
    ASSERT_TRUE(server->script(kHelperBonus, R"([{"result": {}}])"));
    HomeScene* home = openReady(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->friendBonus(), nullptr);
    EXPECT_EQ(popupOf(home, HomeScene::kFriendBonusPopupFile), nullptr);
    EXPECT_EQ(UserData::getInstance()->getValue()->getFriendPoint(), 250) << "an empty reply changes nothing";
}

TEST_F(HomeTest, TheDayLoginBonusPerformanceComesFirst) {
    // The performance is the login-bonus screen's; a double stands for it here.
    std::function<void()> ended;
    HomeSceneServices::Services services = HomeSceneServices::get();
    services.createLoginBonusPlayer = [](const engine::ValueMap& reply) -> engine::Node* {
        return reply.count("day") ? engine::Node::create() : nullptr;
    };
    services.playLoginBonus = [&ended](engine::Node*, std::function<void()> end) { ended = std::move(end); };
    HomeSceneServices::install(services);
    HomeMenu::_isRunnableLoginBonus = false;
    ASSERT_TRUE(server->script(kPerform, R"([{"result": {"day": 3, "runnable": true}}])"));
    HomeScene* home = open(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(HomeMenu::_isRunnableLoginBonus);
    ASSERT_TRUE(stepUntil([home] { return home->step() == 2; }));
    settle(0.5f);
    EXPECT_EQ(home->step(), 2) << "waits for the performance";
    ASSERT_TRUE(ended);
    ended();
    EXPECT_TRUE(stepUntil([home] { return home->step() == 5; })) << "then the helper bonus";
}

TEST_F(HomeTest, APerformReplyWithoutRunnableLeavesTheMenuFlag) {
    HomeMenu::_isRunnableLoginBonus = true;
    ASSERT_TRUE(server->script(kPerform, R"([{"result": {"day": 3}}])"));
    ASSERT_NE(open(HomeScene::kViewMain), nullptr);
    EXPECT_TRUE(HomeMenu::_isRunnableLoginBonus);
    HomeMenu::_isRunnableLoginBonus = false;
}

}  // namespace
