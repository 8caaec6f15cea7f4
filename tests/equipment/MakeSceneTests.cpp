/*
 * Drives the blacksmith with taps and hand-sent movie events against the local server, then checks
 * the requests sent, the user data the replies change and what the screen shows. The tests play an
 * account, open the screen and step frames until a condition holds, since replies, scene changes
 * and animations take several frames. Time and chance are set by the tests: a replaced clock
 * places the present relative to the craft's end, and scripted random outputs decide what the
 * smith does. Both are shared by the whole process, so the fixture resets them after each test.
 */
#include <cmath>
#include <ctime>

#include "EquipmentTestSupport.h"
#include "data/ini/EquipmentCampainIni.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipmentCreate.h"
#include "data/user/UserItem.h"
#include "engine/RandomSource.h"
#include "engine/TimedAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lib/DateTime.h"
#include "character/CharacterListScene.h"
#include "data/ini/TicketItemIdIni.h"
#include "equipment/BlackSmithCharaView.h"
#include "equipment/CompletionAnimationPopup.h"
#include "equipment/ComboNumberSprite.h"
#include "equipment/CreateMiniGame.h"
#include "equipment/EquipSortPopup.h"
#include "equipment/MakeAnimationPopup.h"
#include "equipment/MakeCheckPopup.h"
#include "equipment/MakeDetailPopup.h"
#include "equipment/MakeList.h"
#include "equipment/MakeListScene.h"
#include "equipment/MakeResultPopup.h"
#include "equipment/MakeScene.h"
#include "equipment/MakeShortenAnimePopup.h"
#include "equipment/MakeShortenCheckPopup.h"
#include "equipment/MakeStopPopup.h"

namespace {

using equiptest::EquipmentScreenTest;

// The server's paths for a craft: this one starts it, and the next three collect the piece, stop
// the craft and shorten it. The tests count the requests on them, read what was sent or script a
// reply.
constexpr const char* kCreateConf = "/item_data/equipment/create_conf.php";
constexpr const char* kCreateGet = "/item_data/equipment/create_get.php";
constexpr const char* kCreateCancel = "/item_data/equipment/create_cancel.php";
constexpr const char* kCreateShort = "/item_data/equipment/create_short_conf.php";
// Taken from the game, so that the tests watch the same path the combos are posted to.
constexpr const char* kComboConf = CreateMiniGame::kComboConfPath;

// The blacksmith as the smith accounts meet it: `smith` with nothing in the forge,
// `craft-running` with the steel sword in it until 2036, `craft-done` with it past its end.
class MakeSceneTest : public EquipmentScreenTest {
protected:
    void SetUp() override {
        // Not the base class's SetUp, which would play the account "equipment"; this part leaves
        // the choice of account to the harness.
        setUpEquipmentScreens();
        if (HasFatalFailure()) return;
        // Comes after the shared set-up, because that clears SceneFactory before it installs its
        // own screens.
        makers.install({"chara-list"});
        play("smith");
    }
    void TearDown() override {
        // The clock and the random scripts are static or shared, so a value left here would reach
        // the next test. They are reset before the base class takes the screens down.
        CreateMiniGame::setClock(nullptr);
        engine::RandomSource::shared().clearScripts();
        EquipmentScreenTest::TearDown();
    }

    // Replaces the account played in SetUp. The account has to be played before the screen opens,
    // as a craft past its end is collected on entering. The result can be null, which the callers
    // check.
    MakeScene* blacksmith(const std::string& account) {
        play(account);
        return open<MakeScene>("make");
    }
    // Looks the craft up anew at each call, so a test that compares before and after copies the
    // end date into a local first. An account has to be played, as the pointer is followed
    // unchecked.
    const UserEquipmentCreateValue& craft() const { return *UserEquipmentCreate::getOrCreate()->getValue(); }
    // A null popup counts as closed.
    static bool popupOpen(CSPopup* popup) { return popup && popup->isOpen(); }
    // Finds the first node of the type in the scene, or null. Waiting for null is how the tests
    // notice that an animation has left the stage.
    template <class T>
    static T* animation() {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; });
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    // The recipe list pushed by the select button, and the blacksmith again once a recipe is
    // tapped in it.
    MakeListScene* recipeList(MakeScene* screen) {
        tap(screen->getLayout(), "MakeEquipFrame.SelectButton");
        MakeListScene* list = nullptr;
        // The scene can be running before its list exists, so both are waited for. A fatal
        // assertion cannot be used in a function that returns a value; a timeout is recorded here
        // and the caller has to check the result for null.
        EXPECT_TRUE(stepUntil([&] { return (list = running<MakeListScene>()) && list->getList(); }));
        settle();
        return list;
    }
    // Finds the row by equipment id, scrolls it into view and steps a frame so that the table can
    // build its cell. Returns null when the recipe is not listed or has no cell.
    CSLoaderEx* recipeRow(MakeList* list, int equipmentId) {
        const auto& rows = list->getRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].equipment_id() != equipmentId) continue;
            const float low = list->minContainerOffset().y;
            // Offsets run from low, the far end of the list, up to 0. With low at -600, a row at
            // -250 is scrolled to 250, while one at -700 would need 700 and is held at 0. When low
            // is not negative the list fits and nothing is scrolled, which also keeps the bounds
            // of clamp in order.
            if (low < 0) list->setContentOffset({0, std::clamp(-list->offsetFromIndex(i).y, low, 0.0f)});
            frames.step();
            engine::ui::TableCell* cell = list->cellAtIndex(i);
            return cell ? CSTableView::layoutOf(cell) : nullptr;
        }
        return nullptr;
    }
    void tapRecipe(MakeList* list, int equipmentId) {
        CSLoaderEx* row = recipeRow(list, equipmentId);
        // A fatal assertion leaves only this helper, not the test that called it, so callers that
        // depend on the tap wait for its effect.
        ASSERT_NE(row, nullptr) << equipmentId;
        touches.tapNode(row->searchChild("EquipFrame"));
        frames.step();
        frames.step();
    }
    // Chooses the recipe through the list and waits for the ready view.
    void choose(MakeScene* screen, int equipmentId) {
        MakeListScene* list = recipeList(screen);
        ASSERT_NE(list, nullptr);
        tapRecipe(list->getList(), equipmentId);
        // The pointer comparison demands the same blacksmith object that pushed the list, not a
        // new one, and the null scene instance that no switch is still under way.
        ASSERT_TRUE(stepUntil([&] { return running<MakeScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
        settle();
        ASSERT_EQ(screen->getSelectedId(), equipmentId);
    }
    // Starts the recipe on the make button and waits for the crafting view.
    void make(MakeScene* screen, int equipmentId) {
        // Only for a recipe that starts without the check popup. One that uses up pieces, such as
        // 6204, stops at that popup, and the wait below would run out.
        choose(screen, equipmentId);
        tap(screen->getLayout(), "MakeButton");
        ASSERT_TRUE(stepUntil([&] { return screen->isCrafting() && waitForIdle(); }));
        settle();
    }
    // The same, once the start's animation has gone.
    void makeAndWait(MakeScene* screen, int equipmentId) {
        make(screen, equipmentId);
        ASSERT_TRUE(stepUntil([] { return animation<MakeAnimationPopup>() == nullptr; }));
        settle();
    }
    // One hammer blow of the smith, the movie held so that only these events happen.
    void blow(CreateMiniGame* game, int taps) {
        // With taps at 0 the window opens and closes unused, which is how the tests end a combo.
        game->callbackTouchStart();
        for (int i = 0; i < taps; ++i) tapForge(game);
        game->callbackTouchEnd();
    }
    void tapForge(CreateMiniGame*) {
        // The tap goes through the touch handling to the screen's own node, so it counts only if
        // the screen passes it on to the game. The frame step lets it arrive before the window
        // closes.
        touches.tapNode(running<MakeScene>()->getLayout()->searchChild("Blacksmith"));
        frames.step();
    }
    CreateMiniGame* heldGame(MakeScene* screen) {
        CreateMiniGame* game = screen->getMiniGame();
        // The running movie would send its own touch events between those of the test and spoil
        // the counts. The movie stays paused until lwfResume is called.
        if (game) game->getBlacksmith()->lwfPause();
        return game;
    }
    std::string shootMake(const std::string& name) { return shootEquipment("make-" + name); }
    static void closeErrorPopup() {
        for (engine::Node* node :
             support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); })) {
            // The popup is closed directly, not through its button, so that no answer to the error
            // is given. Popups that are no longer open are left alone.
            if (auto* popup = dynamic_cast<CSPopup*>(node); popup && popup->isOpen()) popup->close();
        }
    }
    // Sends the request with a tap on the button while the server answers code 3, and lets the
    // error popup go away unanswered (as it does with a screen that leaves), so that the request
    // is given up while the blacksmith stays on stage.
    void giveUp(CSLoaderEx* owner, const std::string& button, const std::string& path) {
        // The reply has to be scripted before the tap that sends the request. The caller names the
        // layout or popup that owns the button, since the same button name occurs in several of
        // them.
        ASSERT_TRUE(server->script(path, R"([{"code": 3}])"));
        tap(owner, button);
        ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
        settle();
        closeErrorPopup();
        // The request counts as pending until the popup has gone, so the wait for idle comes after
        // the closing.
        ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
        settle();
    }
};

// ---- the smith ----

TEST_F(MakeSceneTest, TheSmithsWalkDistances) {
    // All rows fit 1 + u * (range - 1), where range is the distance to the walk limit on the
    // chosen side and a negative result becomes 0. From 100 to the right the range is 100, so u =
    // 47/99 gives 1 + 47 = 48. At 4 to the left it is -6, so u = 0.5 gives 1 - 3.5 = -2.5, hence
    // 0.
    const struct {
        float x;
        bool left;
        float u;
        float distance;
    } cases[] = {
        {11, true, 0.7f, 1.0f},     // one point right of walk min
        {10, true, 0.25f, 0.75f},   // at walk min: 1 - u
        {4, true, 0.5f, 0.0f},      // left of its range: negative, so none
        {199, false, 0.9f, 1.0f},   // one point left of walk max
        {100, false, 47.0f / 99, 48.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(BlackSmithCharaView::walkDistance(c.x, 10, 200, c.left, c.u), c.distance, 1e-4);
    }
}

TEST_F(MakeSceneTest, TheSmithPausesWalksAndStaysAtTheAnvil) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    BlackSmithCharaView* smith = screen->getMiniGame()->getBlacksmith();
    ASSERT_NE(smith, nullptr);
    engine::RandomSource& random = engine::RandomSource::shared();
    // Raw generator outputs that come out as 2 and as 1 when drawn from 0 to 2147483647. The
    // smith's choices go by whether the number is even or odd, so these two values steer it.
    const auto even = engine::RandomSource::outputFor(2, 0, 2147483647);
    const auto odd = engine::RandomSource::outputFor(1, 0, 2147483647);

    // An even draw pauses 1 + 2u seconds.
    for (const auto& [raw, seconds] : {std::pair<uint32_t, float>{0u, 1.0f}, {0x80000000u, 2.0f}, {0xFFFFFF00u, 3.0f}}) {
        smith->setWalking(10, 200);
        // The draws are taken in the next frame, so the script goes in before the step: first the
        // even number that chooses the pause, then the raw value for u. 0x80000000 is half of the
        // 32-bit range, so u = 0.5 and the pause is 1 + 2 * 0.5 = 2 seconds.
        random.script({even, raw});
        frames.step();
        // The pause and the walk run under the same tag, so the smith's current action is found by
        // it whichever was chosen.
        auto* pause = dynamic_cast<engine::TimedAction*>(smith->actionByTag(BlackSmithCharaView::kActionTag));
        ASSERT_NE(pause, nullptr);
        EXPECT_NEAR(pause->duration(), seconds, 1e-3);
        EXPECT_EQ(smith->getState(), BlackSmithCharaView::kStateStanding);
    }

    // A 48-point walk to the right takes 2 s.
    smith->setWalking(0, 200);
    smith->setPosition(100, 0);
    // Three draws: odd chooses a walk, even sends it right, and the last is u = 47/99 scaled to 32
    // bits. From 100 with the limit at 200 that makes 48 points.
    random.script({odd, even, static_cast<uint32_t>(std::llround(47.0 / 99 * 4294967296.0))});
    frames.step();
    EXPECT_EQ(smith->getState(), BlackSmithCharaView::kStateWalking);
    auto* walk = dynamic_cast<engine::TimedAction*>(smith->actionByTag(BlackSmithCharaView::kActionTag));
    ASSERT_NE(walk, nullptr);
    // 48 points in 2 seconds means a speed of 24 points a second.
    EXPECT_NEAR(walk->duration(), 2.0f, 1e-3);
    // Sixty frames are enough for the walk to finish, at 100 + 48 = 148.
    for (int i = 0; i < 60; ++i) frames.step();
    EXPECT_NEAR(smith->position().x, 148.0f, 0.05f);

    // At the anvil it stays at home, however long the craft runs, until it may walk again.
    smith->setBlackSmith();
    // Ten seconds outlast the longest pause of 3 seconds, so a smith that still made its choices
    // would have left its place or its state by then.
    settle(10.0f);
    EXPECT_EQ(smith->position(), engine::Vec2(0, 0));
    EXPECT_EQ(smith->getState(), BlackSmithCharaView::kStateSmithing);
    smith->setWalking(0, 200);
    // Odd, odd and one half: a walk, to the left, with u = 0.5. The range from home is 0, so the
    // distance is 1 - 0.5, which takes the smith half a point past walk min.
    random.script({odd, odd, 0x80000000u});
    frames.step();
    EXPECT_EQ(smith->getState(), BlackSmithCharaView::kStateWalking);
    // The frame before only started the walk; the move shows in this one.
    frames.step();
    EXPECT_NEAR(smith->position().x, -0.5f, 1e-3) << "from home, where walk min is 0: 1 - u points left";
}

// ---- the mini-game ----

TEST_F(MakeSceneTest, CombosOfTenGoToTheServerAndShortenTheCraft) {
    MakeScene* screen = blacksmith("craft-running");
    ASSERT_NE(screen, nullptr);
    // The account's craft is already running, so the game is on as soon as the screen opens. The
    // movie is held from here on.
    CreateMiniGame* game = heldGame(screen);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isRunning());
    EXPECT_TRUE(shown(screen->getLayout(), "Blacksmith.font_image"));
    EXPECT_EQ(game->getBlacksmith()->getState(), BlackSmithCharaView::kStateSmithing);

    // Nine counted windows, then one without a tap: nothing is sent, the marks go.
    for (int i = 0; i < 9; ++i) blow(game, 1);
    // One short of the ten that the server accepts as a combo.
    EXPECT_EQ(game->getComboCount(), 9);
    EXPECT_TRUE(game->getComboNumber()->isVisible());
    EXPECT_TRUE(shown(screen->getLayout(), "Blacksmith.combo_image"));
    EXPECT_EQ(game->getComboNumber()->getNumber(), 9);
    blow(game, 0);
    // Gives a request time to reach the server, so that finding none afterwards means something.
    settle();
    EXPECT_TRUE(server->received(kComboConf).empty());
    EXPECT_EQ(game->getComboCount(), 0);
    EXPECT_FALSE(game->getComboNumber()->isVisible());
    EXPECT_FALSE(shown(screen->getLayout(), "Blacksmith.combo_image"));

    // Two taps in one window count once; ten windows and an empty one send 10.
    blow(game, 2);
    // The count goes up by one for the window, not by one for each tap; nine more windows then
    // make ten.
    EXPECT_EQ(game->getComboCount(), 1);
    for (int i = 0; i < 9; ++i) blow(game, 1);
    EXPECT_EQ(game->getComboCount(), 10);
    // Copied before the combo ends, because the reply changes the stored craft.
    const long before = craft().end_date();
    blow(game, 0);
    ASSERT_TRUE(stepUntil([&] { return !game->isRequestBusy() && waitForIdle(); }));
    ASSERT_EQ(server->received(kComboConf).size(), 1u);
    const engine::ValueMap combo = sent(kComboConf);
    EXPECT_EQ(combo.at("combo_cnt").asInt(), 10);
    // The expected value comes from the same function the game uses, so this shows only that the
    // hash of the right count was sent. That the server takes it, as checked below, shows that
    // both sides compute it alike.
    EXPECT_EQ(combo.at("hash").asString(), CreateMiniGame::comboHash(10));
    EXPECT_EQ(combo.at("hash").asString().size(), 64u);
    EXPECT_FALSE(unexpectedErrorShown()) << "the server takes the hash";
    EXPECT_EQ(craft().end_date(), before - 10 * 60) << "a minute a tap";
    // The game keeps its own end date, which has to follow the reply too, or its closing minutes
    // would be judged by the old one.
    EXPECT_EQ(game->getEndDate(), craft().end_date());

    // A tap between windows ends the combo.
    for (int i = 0; i < 3; ++i) blow(game, 1);
    // No window is open here, since each blow closes its own.
    tapForge(game);
    EXPECT_EQ(game->getComboCount(), 0);
}

TEST_F(MakeSceneTest, TheLastThreeMinutesOpenNoWindowAndSendTheRunningCombo) {
    MakeScene* screen = blacksmith("craft-running");
    ASSERT_NE(screen, nullptr);
    CreateMiniGame* game = heldGame(screen);
    // These windows run by the normal clock, far from the end of the craft, so all eleven open and
    // count. The clock is moved only afterwards.
    for (int i = 0; i < 11; ++i) blow(game, 1);
    const time_t end = craft().end_date();
    // Exactly kEndTime before the end, which tests the limit itself: at this moment windows are
    // already refused.
    CreateMiniGame::setClock([end] { return end - CreateMiniGame::kEndTime; });
    // The refused opening is also what sends the combo; no window has to pass unused first.
    game->callbackTouchStart();
    EXPECT_FALSE(game->isWindowOpen());
    ASSERT_TRUE(stepUntil([&] { return !game->isRequestBusy() && waitForIdle(); }));
    ASSERT_EQ(server->received(kComboConf).size(), 1u);
    EXPECT_EQ(sent(kComboConf).at("combo_cnt").asInt(), 11);
    // No further window opens.
    tapForge(game);
    // A second opening event with a tap on either side of it: none of them may start a new count
    // once the last stretch has begun.
    game->callbackTouchStart();
    tapForge(game);
    EXPECT_EQ(game->getComboCount(), 0);
}

TEST_F(MakeSceneTest, TapsWhileSendingAreIgnoredAndAFailedComboLetsTheGameGoOn) {
    MakeScene* screen = blacksmith("craft-running");
    ASSERT_NE(screen, nullptr);
    CreateMiniGame* game = heldGame(screen);
    // The delayed reply keeps the request under way while the window and the tap below are tried.
    ASSERT_TRUE(server->script(kComboConf, R"([{"delayMs": 400}])"));
    for (int i = 0; i < 10; ++i) blow(game, 1);
    blow(game, 0);
    EXPECT_TRUE(game->isRequestBusy());
    // A complete window with a tap in it, sent while the reply is still out. It must neither count
    // nor be added to the combo once the reply arrives.
    game->callbackTouchStart();
    tapForge(game);
    EXPECT_EQ(game->getComboCount(), 0) << "ignored while sending";
    game->callbackTouchEnd();
    ASSERT_TRUE(stepUntil([&] { return !game->isRequestBusy() && waitForIdle(); }));
    settle();

    // A combo the server refuses: the error is shown, then the game takes taps again.
    ASSERT_TRUE(server->script(kComboConf, R"([{"code": 3}])"));
    for (int i = 0; i < 10; ++i) blow(game, 1);
    blow(game, 0);
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    closeErrorPopup();
    // The busy state has to end after a refusal as well. If it stayed set, all later taps would be
    // ignored as taps made while sending.
    ASSERT_TRUE(stepUntil([&] { return !game->isRequestBusy(); }));
    blow(game, 1);
    EXPECT_EQ(game->getComboCount(), 1);
}

TEST_F(MakeSceneTest, AComboWithAWrongHashIsRefused) {
    play("craft-running");
    const long end = craft().end_date();
    int refused = 0;
    bool accepted = false;
    // Posts a combo directly, past the game, which would only ever send a matching hash. Returns
    // false if neither callback came in time; otherwise exactly one of the two results is set.
    auto send = [&](int count, const std::string& hash) {
        // Both results are cleared first, since a leftover from the previous call would end the
        // wait at once.
        refused = 0;
        accepted = false;
        HttpClientEx::getInstance()->sendPost(
            kComboConf, {{"combo_cnt", engine::Value(count)}, {"hash", engine::Value(hash)}},
            [&](engine::ValueMap&) { accepted = true; }, [&](PHPDefine::ServerReturnCode code) { refused = code; });
        return stepUntil([&] { return refused != 0 || accepted; });
    };
    // The count and the hash are each well formed, but they do not belong together.
    ASSERT_TRUE(send(10, CreateMiniGame::comboHash(11)));
    EXPECT_EQ(refused, 92) << "the hash of another count";
    ASSERT_TRUE(send(10, std::string(64, '0')));
    EXPECT_EQ(refused, 92);
    // The hash matches its count here, so the refusal can only come from the count being below
    // ten.
    ASSERT_TRUE(send(9, CreateMiniGame::comboHash(9)));
    EXPECT_EQ(refused, 91) << "below ten is no combo";
    // The refusals changed nothing: a right one moves the end ten minutes.
    ASSERT_TRUE(send(10, CreateMiniGame::comboHash(10)));
    ASSERT_TRUE(accepted);
    ASSERT_TRUE(waitForIdle());
    // Playing the account again reads the craft back from the server. A difference of exactly 600
    // seconds shows that the three refused requests took nothing off.
    play("craft-running");
    EXPECT_EQ(craft().end_date(), end - 600);
}

TEST_F(MakeSceneTest, StoppingWithTwelveRunningSendsThemThenStops) {
    MakeScene* screen = blacksmith("craft-running");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "StopButton"));
    CreateMiniGame* game = heldGame(screen);
    for (int i = 0; i < 12; ++i) blow(game, 1);
    // Two buttons share this name: the one on the screen opens the popup, and the one in the popup
    // stops the craft.
    tap(screen->getLayout(), "StopButton");
    settle();
    ASSERT_TRUE(popupOpen(screen->getStopPopup()));
    tap(screen->getStopPopup(), "StopButton");
    ASSERT_TRUE(stepUntil([&] { return !screen->isCrafting() && waitForIdle(); }));
    settle();
    // The twelve taps are not lost by stopping: the running combo is sent although no window
    // passed unused.
    ASSERT_EQ(server->received(kComboConf).size(), 1u);
    EXPECT_EQ(sent(kComboConf).at("combo_cnt").asInt(), 12);
    EXPECT_EQ(server->received(kCreateCancel).size(), 1u);
    // A create id of 0 means that nothing is in the forge.
    EXPECT_EQ(craft().create_id(), 0);
    // The no-recipe view; the smith walks again.
    EXPECT_TRUE(shown(screen->getLayout(), "MakeInfoFrame.SelectText"));
    EXPECT_FALSE(shown(screen->getLayout(), "StopButton"));
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(shown(screen->getLayout(), "Blacksmith.font_image"));
    // Whether the smith now stands or walks depends on its draws, so only the state at the anvil
    // is ruled out.
    EXPECT_NE(game->getBlacksmith()->getState(), BlackSmithCharaView::kStateSmithing);
}

// ---- the recipe list ----

TEST_F(MakeSceneTest, TheRecipeListShowsWhatTheKeysAllow) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    MakeListScene* list = recipeList(screen);
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (const auto& row : list->getList()->getRows()) ids.push_back(row.equipment_id());
    // Looks for single ids instead of comparing the whole list, so other recipes in the tables do
    // not disturb the test.
    for (int listed : {6201, 6202, 6203, 6204}) EXPECT_NE(std::find(ids.begin(), ids.end(), listed), ids.end()) << listed;
    // Keys never met, and no cost or no time.
    for (int hidden : {6205, 6206, 6207, 6208, 3}) EXPECT_EQ(std::find(ids.begin(), ids.end(), hidden), ids.end()) << hidden;
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end())) << "no saved choice: ascending equipment id";
    EXPECT_EQ(text(list->getLayout(), "SortKindFrame01.Text"), "");
    for (const auto& row : list->getList()->getRows()) EXPECT_TRUE(MakeList::isListed(row));
    EXPECT_TRUE(list->getList()->canMake(6201));
    EXPECT_TRUE(list->getList()->canMake(6202));
    EXPECT_FALSE(list->getList()->canMake(6203)) << "thirty ingots, ten held";
    CSLoaderEx* grey = recipeRow(list->getList(), 6203);
    ASSERT_NE(grey, nullptr);
    // A recipe that cannot be made stays in the list and is only greyed, so the row has to be
    // judged by its colour, not by its presence.
    EXPECT_EQ(grey->searchChild("EquipFrame")->color(), EngineUtils::kGrayScale);
    EXPECT_EQ(text(grey, "EquipFrame.NameText"), "鋼の短剣");
    EXPECT_EQ(text(grey, "EquipFrame.AtkFrame.NumText"), "80");
    shootMake("recipes");

    // A greyed recipe's tap opens its detail, and the list stays.
    tapRecipe(list->getList(), 6203);
    settle();
    EXPECT_EQ(running<MakeListScene>(), list);
    ASSERT_TRUE(popupOpen(list->getDetailPopup()));
    EXPECT_EQ(list->getDetailPopup()->getEquipmentId(), 6203);
    EXPECT_EQ(text(list->getDetailPopup(), "PopupFrame.EquipFrame.HourText"), "0");
    EXPECT_EQ(text(list->getDetailPopup(), "PopupFrame.EquipFrame.MinuteText"), "59");
    EXPECT_EQ(text(list->getDetailPopup(), "PopupFrame.ConsumeFrame.NumText"), "500");
    EXPECT_EQ(text(list->getDetailPopup(), "PopupFrame.PossessionFrame.NumText"), "8,000");
    EXPECT_TRUE(shown(list->getDetailPopup(), "PopupFrame.MaterialIcon01"));
    EXPECT_FALSE(shown(list->getDetailPopup(), "PopupFrame.MaterialIcon02"));
    shootMake("recipe-detail");
    tap(list->getDetailPopup(), "CloseButton");
    settle();

    // Ties under a key go by equipment id.
    list->callbackSort(EquipList::kSortRarity);
    ids.clear();
    for (const auto& row : list->getList()->getRows()) {
        // Only the four known recipes are compared; other rows may stand between them.
        if (row.equipment_id() >= 6201 && row.equipment_id() <= 6204) ids.push_back(row.equipment_id());
    }
    // An id below the one before it marks a step in rarity: 6202 to 6201, and 6204 to 6203. Only
    // 6201 and 6204 can share a rarity, and they stand in id order.
    EXPECT_EQ(ids, (std::vector<int>{6202, 6201, 6204, 6203}));
    EXPECT_EQ(text(list->getLayout(), "SortKindFrame01.Text"), "レア");

    // A recipe that can be made decides and goes back.
    tapRecipe(list->getList(), 6201);
    ASSERT_TRUE(stepUntil([&] { return running<MakeScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    EXPECT_EQ(screen->getSelectedId(), 6201);
}

TEST_F(MakeSceneTest, ASavedRefiningOrDateChoiceFallsBackToNone) {
    for (const char* saved : {"refining_button", "date_button", "hp_button"}) {
        SCOPED_TRACE(saved);
        // The recipe list reads the choice saved by the equipment box's sort popup, so it can meet
        // keys there that it does not offer itself.
        writeSave(EquipSortPopup::kSortSaveFile, saved);
        engine::Handle<MakeListScene> list(MakeListScene::create({}));
        ASSERT_NE(list.get(), nullptr);
        // The list is created without being put on stage, so the state that loads its layer is
        // called by hand.
        list->sceneLoadStateLayerLoad();
        const bool kept = std::string(saved) == "hp_button";
        // Only the hp choice survives. The other two fall back to the equipment id with an empty
        // sort label, just as when nothing was saved.
        EXPECT_EQ(list->getList()->getSortKey(), kept ? EquipList::kSortHp : EquipList::kSortEquipmentId);
        EXPECT_EQ(text(list->getLayout(), "SortKindFrame01.Text"), kept ? "体力" : "");
    }
    // Takes the last choice back, so that the save does not keep it beyond this test.
    writeSave(EquipSortPopup::kSortSaveFile, "");
}

// ---- making ----

TEST_F(MakeSceneTest, TheMakingTimeCostAndTheirFigures) {
    // The percentage counts in hundredths and the facility in thousandths, and the two are added:
    // 30% and 100 thousandths take 40% off 10000, leaving 6000. 80% and 300 thousandths make 110%,
    // which stops at 0. Half of 1001 is 500.5, shown as 501.
    const struct {
        int createTime, percent, facility;
        long shown;
    } times[] = {{10000, 30, 100, 6000}, {10000, 80, 300, 0}, {3599, 0, 0, 3599}, {1001, 0, 500, 501}};
    for (const auto& c : times) EXPECT_EQ(MakeScene::makingSeconds(c.createTime, c.percent, c.facility), c.shown);
    // Seconds are dropped, not rounded: 3599 is 59 minutes, not an hour.
    EXPECT_EQ(MakeScene::hoursMinutes(3599), std::make_pair(0, 59));
    EXPECT_EQ(MakeScene::hoursMinutes(3600), std::make_pair(1, 0));
    EXPECT_EQ(MakeScene::hoursMinutes(0), std::make_pair(0, 0));
    // Half an odd cost rounds down, 500.5 to 500.
    EXPECT_EQ(MakeScene::shownCost(1001, true), 500);
    EXPECT_EQ(MakeScene::shownCost(1001, false), 1001);
}

TEST_F(MakeSceneTest, ASaleShowsHalfYetTheFullCostDecides) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen->getLayout(), "InfoFrame")) << "no campaign open";
    EXPECT_FALSE(server->received(kCreateGet).size()) << "no craft: nothing to collect";
    choose(screen, 6204);
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.CostNode.CostNumText"), "1,500");
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.TimeLeftNode.TimeLeftHourText"), "1");
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.TimeLeftNode.TimeLeftMinuteText"), "0");

    // The campaign is written straight into the table, with dates wide enough to be open at the
    // time of the run.
    EquipmentCampainIni::getOrCreate()->setValue({{"create_sale", engine::Value(engine::ValueMap{
        {"start_date", engine::Value("2015-01-01 00:00:00")}, {"end_date", engine::Value("2037-01-01 00:00:00")},
        {"text", engine::Value("製作費用半額")}})}});
    UserData::getInstance()->setGameMoney({{"game_money", engine::Value(600)}}, "game_money");
    // Entering the state again redraws the view from the campaign and the money just changed.
    screen->sceneLoadStateEquipMake();
    // Half of the 1,500 that the same recipe showed before the campaign.
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.CostNode.CostNumText"), "750");
    UserData::getInstance()->setGameMoney({{"game_money", engine::Value(800)}}, "game_money");
    screen->sceneLoadStateEquipMake();
    // 800 lies between the halved and the full cost, so it tells which of the two decides about
    // the button.
    EXPECT_FALSE(screen->getLayout()->searchChild<engine::ui::Button>("MakeButton")->isEnabled())
        << "800 pays the 750 shown, not the 1,500 it costs";
    EXPECT_TRUE(shown(screen->getLayout(), "MakeButton.CoinShortageText"));
    EXPECT_FALSE(shown(screen->getLayout(), "MakeButton.MakeText"));
    EXPECT_EQ(screen->getLayout()->searchChild<engine::ui::Text>("MakeInfoFrame.CostNode.CostNumText")->textColor(),
              MakeScene::kCostBlack);
    // Above the full cost, so the button can be used again.
    UserData::getInstance()->setGameMoney({{"game_money", engine::Value(8000)}}, "game_money");
    screen->sceneLoadStateEquipMake();
    EXPECT_TRUE(screen->getLayout()->searchChild<engine::ui::Button>("MakeButton")->isEnabled());
    EXPECT_EQ(screen->getLayout()->searchChild<engine::ui::Text>("MakeInfoFrame.CostNode.CostNumText")->textColor(),
              MakeScene::kCostRed);
}

TEST_F(MakeSceneTest, ARecipeWithoutPiecesStartsAtOnceAndTheCraftingViewShowsIt) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "MakeInfoFrame.SelectText"));
    shootMake("walking");
    make(screen, 6201);
    EXPECT_FALSE(popupOpen(screen->getCheckPopup()));
    ASSERT_EQ(server->received(kCreateConf).size(), 1u);
    EXPECT_EQ(sent(kCreateConf).at("equipment_id").asInt(), 6201);
    EXPECT_EQ(craft().create_id(), 6201);
    // 9000 seconds are two and a half hours, which is why the hour text below reads 2.
    EXPECT_EQ(craft().end_date() - craft().start_date(), 9000);
    // The account starts with 8,000, so the recipe took 1,000.
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 7000);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "MakeButton.ShorteningText"));
    EXPECT_FALSE(shown(layout, "MakeInfoFrame.CostNode"));
    EXPECT_TRUE(shown(layout, "StopButton"));
    EXPECT_EQ(text(layout, "MakeInfoFrame.TimeLeftNode.TimeLeftHourText"), "2");
    EXPECT_EQ(text(layout, "MakeInfoFrame.MakingNode.DateText"), qfn::DateTime::format(MakeScene::kDateFormat, craft().end_date()));
    EXPECT_NE(animation<MakeAnimationPopup>(), nullptr) << "the inputs go into the forge";
    // The result has six places whatever goes in: two materials fill the first two, and the rest
    // stay empty.
    EXPECT_EQ(MakeAnimationPopup::iconPaths({}, {6201, 6202}),
              (std::vector<std::string>{"image/material/6201/icon.png", "image/material/6202/icon.png", "", "", "", ""}));
    settle(2.0f);
    CreateMiniGame* game = heldGame(screen);
    // Four counted blows put a combo on the screen for the picture; the movie then runs on so that
    // the smith is caught moving.
    for (int i = 0; i < 4; ++i) blow(game, 1);
    game->getBlacksmith()->lwfResume();
    frames.step();
    shootMake("crafting");
}

TEST_F(MakeSceneTest, TheCheckPopupPlacesThePiecesThatGo) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    MakeCheckPopup* check = screen->getCheckPopup();
    // Opened directly with an equipment id, so the places can be checked without choosing a recipe
    // or starting a craft.
    check->open(6202);
    settle();
    // Two pieces go to the outer places and leave the middle one empty; the single piece of 6204
    // below takes the middle.
    EXPECT_TRUE(shown(check, "PopupFrame.MaterialIcon1"));
    EXPECT_FALSE(shown(check, "PopupFrame.MaterialIcon2"));
    EXPECT_TRUE(shown(check, "PopupFrame.MaterialIcon3"));
    tap(check, "CloseButton");
    settle();
    check->open(6204);
    settle();
    EXPECT_FALSE(shown(check, "PopupFrame.MaterialIcon1"));
    EXPECT_TRUE(shown(check, "PopupFrame.MaterialIcon2"));
    EXPECT_FALSE(shown(check, "PopupFrame.MaterialIcon3"));
    tap(check, "CloseButton");
    settle();

    // Through the make button: the check popup, and its make button starts the craft.
    choose(screen, 6204);
    tap(screen->getLayout(), "MakeButton");
    settle();
    ASSERT_TRUE(popupOpen(check));
    // The make button on the screen only asks; the request goes out with the popup's own button.
    EXPECT_TRUE(server->received(kCreateConf).empty());
    tap(check, "MakeButton");
    ASSERT_TRUE(stepUntil([&] { return screen->isCrafting() && waitForIdle(); }));
    // Pieces are told apart by their u_id, so two daggers of the same kind are two rows, and the
    // one in use must not be taken.
    EXPECT_EQ(UserEquipment::getOrCreate()->findValue(7), nullptr) << "the spare traveller's dagger went into it";
    EXPECT_NE(UserEquipment::getOrCreate()->findValue(4), nullptr) << "the one Lilith wears stays";
}

TEST_F(MakeSceneTest, AFailedMakeLeavesTheReadyView) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    choose(screen, 6201);
    // The refused request must not leave the screen half changed: no crafting state, no start
    // animation, and the cost still shown.
    giveUp(screen->getLayout(), "MakeButton", kCreateConf);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_FALSE(screen->isCrafting());
    EXPECT_EQ(animation<MakeAnimationPopup>(), nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "MakeButton.MakeText"));
    EXPECT_TRUE(shown(screen->getLayout(), "MakeInfoFrame.CostNode"));
    EXPECT_FALSE(shown(screen->getLayout(), "StopButton"));
}

TEST_F(MakeSceneTest, EnteringPastTheEndCollectsThePiece) {
    MakeScene* screen = blacksmith("craft-done");
    ASSERT_NE(screen, nullptr);
    // Opening the screen is enough to send the request; nothing has been tapped.
    ASSERT_TRUE(stepUntil([&] { return !server->received(kCreateGet).empty(); }));
    ASSERT_TRUE(stepUntil([&] { return animation<CompletionAnimationPopup>() != nullptr; }));
    EXPECT_FALSE(popupOpen(screen->getResultPopup())) << "the completion plays first";
    // The higher limit of 600 leaves room for the completion animation, which has to end before
    // the result opens.
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getResultPopup()); }, 600));
    EXPECT_EQ(text(screen->getResultPopup(), "PopupFrame.NameText"), "鍛鉄の剣");
    EXPECT_EQ(craft().create_id(), 0);
    // The collected piece is a new row in the equipment box, found by the u_id that was noted when
    // it was created.
    const int made = UserEquipment::getOrCreate()->getCreatedUID();
    EXPECT_EQ(UserEquipment::getOrCreate()->getValueFromPrimaryKey(made)->equipment_id(), 6201);
    EXPECT_TRUE(shown(screen->getLayout(), "MakeInfoFrame.SelectText")) << "the no-recipe view";
    EXPECT_EQ(screen->getSelectedId(), 0);
    settle();
    shootMake("result");

    // The equip button leads to the character box in its equipment mode.
    tap(screen->getResultPopup(), "EquipButton");
    ASSERT_TRUE(stepUntil([&] { return running<CharacterListScene>() != nullptr; }));
    EXPECT_EQ(running<CharacterListScene>()->getMode(), CharacterListScene::kShowModeEquipment);
}

// A combo's reply moves the end 10 minutes earlier, and the screen shows it at once: the time left
// and the completion date. A craft past its end shows no time left while it is collected.
TEST_F(MakeSceneTest, TheTimeShownFollowsTheCombosReplyAndNeverGoesBelowZero) {
    play("craft-running");
    const long end = craft().end_date();
    // The clock has to be set before the screen opens, so the account is played first and the
    // screen opened separately. Two hours and five minutes are left.
    CreateMiniGame::setClock([end] { return end - 2 * 3600 - 5 * 60; });
    MakeScene* screen = open<MakeScene>("make");
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "MakeInfoFrame.TimeLeftNode.TimeLeftHourText"), "2");
    EXPECT_EQ(text(layout, "MakeInfoFrame.TimeLeftNode.TimeLeftMinuteText"), "5");
    EXPECT_EQ(text(layout, "MakeInfoFrame.MakingNode.DateText"), qfn::DateTime::format(MakeScene::kDateFormat, end));
    CreateMiniGame* game = heldGame(screen);
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 10; ++i) blow(game, 1);
    blow(game, 0);
    ASSERT_TRUE(stepUntil([&] { return !game->isRequestBusy() && waitForIdle(); }));
    ASSERT_EQ(craft().end_date(), end - 10 * 60) << "the server took the ten";
    // Ten minutes off 2:05 leaves 1:55, so both the hour and the minute have to be redrawn.
    EXPECT_EQ(text(layout, "MakeInfoFrame.TimeLeftNode.TimeLeftHourText"), "1");
    EXPECT_EQ(text(layout, "MakeInfoFrame.TimeLeftNode.TimeLeftMinuteText"), "55");
    EXPECT_EQ(text(layout, "MakeInfoFrame.MakingNode.DateText"),
              qfn::DateTime::format(MakeScene::kDateFormat, end - 10 * 60));

    play("craft-done");
    const long done = craft().end_date();
    // 3 hours and 125 seconds past the end. Without a floor at zero the time left, -10925 seconds,
    // would come out as -3 hours and -2 minutes.
    CreateMiniGame::setClock([done] { return done + 3 * 3600 + 125; });
    screen = open<MakeScene>("make");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.TimeLeftNode.TimeLeftHourText"), "0");
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.TimeLeftNode.TimeLeftMinuteText"), "0");
    EXPECT_TRUE(stepUntil([&] { return popupOpen(screen->getResultPopup()); }, 600)) << "and it is collected";
}

// ---- shortening ----

TEST_F(MakeSceneTest, TheShortenOfferCountsTicketsAndStones) {
    // One ticket or stone for each hour begun: 9000 seconds are 2.5 hours and need 3, while one
    // second over three hours needs a fourth.
    EXPECT_EQ(MakeShortenCheckPopup::needFor(9000), 3);
    EXPECT_EQ(MakeShortenCheckPopup::needFor(10800), 3) << "exactly three hours";
    EXPECT_EQ(MakeShortenCheckPopup::needFor(10801), 4);
    MakeScene* screen = blacksmith("craft-running");
    ASSERT_NE(screen, nullptr);
    MakeShortenCheckPopup* offer = screen->getShortenPopup();
    const time_t end = craft().end_date();
    const int ticket = TicketItemIdIni::getOrCreate()->getEquipmentCreateShortId();
    // Changes only the stock held on the client. The cases open the offer and close it again, and
    // no shortening is sent.
    auto holdTickets = [&](int num) {
        UserItem::getInstance()->setValue(ticket, engine::ValueMap{{"item_id", engine::Value(ticket)}, {"num", engine::Value(num)}});
    };
    // Tickets come first and are not mixed with stones: with two tickets and five stones the offer
    // owns 2 of the 3 needed. Stones count only when there are no tickets, and the shop appears
    // only when there are neither. The offer completes the craft when what is owned covers the
    // need.
    const struct {
        int left, tickets, stones;
        int need, owned;
        bool itemText, complete, shop;
    } cases[] = {
        {9000, 5, 5, 3, 5, true, true, false},     // 2 h 30 m, five tickets: they finish it
        {9000, 2, 5, 3, 2, true, false, false},    // two tickets: all of them
        {10800, 3, 0, 3, 3, true, true, false},    // exactly three hours
        {9000, 0, 1, 3, 1, false, false, false},   // no tickets: stones
        {9000, 0, 0, 3, 0, false, false, true},    // neither: the shop
    };
    for (const auto& c : cases) {
        // Tickets in the hundreds and stones in the units, so 205 stands for two tickets and five
        // stones.
        SCOPED_TRACE(c.tickets * 100 + c.stones);
        // The time left is copied into the clock, which then stands still, so the figures do not
        // change while the popup opens.
        CreateMiniGame::setClock([end, left = c.left] { return end - left; });
        holdTickets(c.tickets);
        UserData::getInstance()->setRealMoneyPoint({{"point", engine::Value(c.stones)}}, "point");
        tap(screen->getLayout(), "MakeButton");
        settle();
        ASSERT_TRUE(popupOpen(offer));
        EXPECT_EQ(offer->getNeed(), c.need);
        EXPECT_EQ(text(offer, "PopupFrame.ConsumeFrame.NumText"), std::to_string(c.need));
        EXPECT_EQ(text(offer, "PopupFrame.PossessionFrame.NumText"), std::to_string(c.owned));
        EXPECT_EQ(text(offer, "PopupFrame.HourText"), std::to_string(c.left / 3600));
        // For 9000 seconds the rest after two hours is 1800, which makes 30 minutes.
        EXPECT_EQ(text(offer, "PopupFrame.MinuteText"), std::to_string(c.left % 3600 / 60));
        EXPECT_EQ(shown(offer, "PopupFrame.ItemText"), c.itemText);
        EXPECT_EQ(shown(offer, "PopupFrame.CoinText"), !c.itemText);
        EXPECT_EQ(shown(offer, "CollectivelyButton.CompletionText"), c.complete);
        EXPECT_EQ(shown(offer, "CollectivelyButton.AllUseText"), !c.complete);
        // The shop button takes the place of both shortening buttons, so the two kinds are not
        // shown together.
        EXPECT_EQ(shown(offer, "ShopButton"), c.shop);
        EXPECT_EQ(shown(offer, "ShortenButton"), !c.shop);
        EXPECT_EQ(shown(offer, "CollectivelyButton"), !c.shop);
        if (c.tickets == 2) shootMake("shorten");
        // The offer has to be closed before the next case can reach the make button behind it.
        tap(offer, "CloseButton");
        settle();
    }
}

TEST_F(MakeSceneTest, AShorteningThatLeavesTimePlaysTheSkipAndOneThatFinishesCollects) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    // The start animation must be gone before the offer is opened from the screen.
    makeAndWait(screen, 6201);
    MakeShortenCheckPopup* offer = screen->getShortenPopup();

    // One ticket: an hour off, the skip animation, the popup closes after it.
    tap(screen->getLayout(), "MakeButton");
    settle();
    const long before = craft().end_date();
    tap(offer, "ShortenButton");
    ASSERT_TRUE(stepUntil([&] { return animation<MakeShortenAnimePopup>() != nullptr; }));
    EXPECT_EQ(craft().end_date(), before - 3600);
    // The flag tells the two buttons apart: 0 spends a single ticket, 1 as many as are needed at
    // once.
    EXPECT_EQ(sent(kCreateShort).at("flag").asInt(), 0);
    // The skip animation and the popup both have to go before the make button can be tapped again.
    ASSERT_TRUE(stepUntil([&] { return !popupOpen(offer) && animation<MakeShortenAnimePopup>() == nullptr; }, 600));
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(7)->getNum(), 4);
    // 9000 - 3600 leaves 5400 seconds, one and a half hours, so the next offer needs 2.
    EXPECT_EQ(text(screen->getLayout(), "MakeInfoFrame.TimeLeftNode.TimeLeftHourText"), "1");

    // All at once: two tickets finish it, no skip, and the piece is collected.
    tap(screen->getLayout(), "MakeButton");
    settle();
    EXPECT_EQ(offer->getNeed(), 2);
    tap(offer, "CollectivelyButton");
    ASSERT_TRUE(stepUntil([&] { return !server->received(kCreateGet).empty(); }));
    EXPECT_EQ(animation<MakeShortenAnimePopup>(), nullptr);
    EXPECT_FALSE(popupOpen(offer));
    EXPECT_EQ(sent(kCreateShort, 1).at("flag").asInt(), 1);
    // Four tickets were left after the first shortening, and finishing took two of them.
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(7)->getNum(), 2);
    ASSERT_TRUE(stepUntil([&] { return popupOpen(screen->getResultPopup()); }, 600));
    EXPECT_EQ(craft().create_id(), 0);
}

TEST_F(MakeSceneTest, AFailedShortenOrStopLeavesTheCraftingView) {
    MakeScene* screen = blacksmith("craft-running");
    ASSERT_NE(screen, nullptr);
    const long end = craft().end_date();
    tap(screen->getLayout(), "MakeButton");
    settle();
    giveUp(screen->getShortenPopup(), "ShortenButton", kCreateShort);
    // The popup closes after a refusal too, while the end date and the five tickets stay as they
    // were.
    ASSERT_TRUE(stepUntil([&] { return waitForIdle() && !popupOpen(screen->getShortenPopup()); }));
    settle();
    EXPECT_EQ(animation<MakeShortenAnimePopup>(), nullptr);
    EXPECT_EQ(craft().end_date(), end);
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(7)->getNum(), 5);

    tap(screen->getLayout(), "StopButton");
    settle();
    giveUp(screen->getStopPopup(), "StopButton", kCreateCancel);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle() && !popupOpen(screen->getStopPopup()); }));
    settle();
    // The craft goes on after a refused stop: the stop button stays and the mini-game still runs.
    EXPECT_TRUE(screen->isCrafting());
    EXPECT_TRUE(shown(screen->getLayout(), "StopButton"));
    EXPECT_TRUE(screen->getMiniGame()->isRunning());
}

TEST_F(MakeSceneTest, TheReturnButtonGoesHome) {
    MakeScene* screen = blacksmith("smith");
    ASSERT_NE(screen, nullptr);
    touches.back();
    // The home screen is a recording double, so the test looks at how it was asked for, including
    // the view passed to it.
    ASSERT_TRUE(stepUntil([&] { return makers.count("home") == 1; }));
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 2);
}

}  // namespace
