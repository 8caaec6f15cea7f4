/*
 * Checks how the title screen lets a player in: a new one through the terms or the takeover, a
 * returning one by touching twice. Tests open the title with a chosen account, touch its buttons
 * and look among its direct children for the popups and buttons that result. The server's recorded
 * requests show whether a touch started the road, so several checks are that nothing was sent. Two
 * tests script the maintenance reply instead, since the title is entered after a usable date has
 * arrived.
 */
#include "StartRoadTestSupport.h"
#include "core/UnexpectedErrorPopup.h"
#include "startup/TakeoverPopup.h"
#include "road/FlashTitle.h"
#include "road/FlashTitleMenu.h"
#include "road/FlashTouchStart.h"
#include "road/TitleMenuPopup.h"
#include "road/TitleScene.h"
#include "support/TouchInjector.h"
#include "ui/WebViewLayer.h"

namespace {

using namespace roadtest;

class TitleTest : public RoadTest {
protected:
    // The title as the retry popups open it, once its intro has ended.
    TitleScene* openTitle(const std::string& account) {
        useAccount(account);
        open(TitleScene::kScreenName);
        // ASSERT cannot be used in a function that returns a value, so a title that never comes is
        // recorded here and handed back as null; callers assert on the pointer before using it.
        EXPECT_TRUE(waitFor<TitleScene>());
        return running<TitleScene>();
    }
    template <class T>
    static std::vector<T*> all(engine::Node* screen) {
        // Direct children alone are searched, in child order, so a node nested inside a popup is
        // not counted.
        std::vector<T*> out;
        for (engine::Node* child : screen->children()) {
            if (auto* node = dynamic_cast<T*>(child)) out.push_back(node);
        }
        return out;
    }
    static FlashTitleMenu* button(engine::Node* screen, int kind) {
        // The first button of the kind, or null when the title has none, which the tests also use
        // to prove that a button is absent.
        for (FlashTitleMenu* menu : all<FlashTitleMenu>(screen)) {
            if (menu->kind() == kind) return menu;
        }
        return nullptr;
    }
};

TEST_F(TitleTest, WaitsOnTheSwitchUntilTheDateIsIn) {
    // The reply is held back for 400 ms, far longer than the three frames stepped below, so the
    // title must not be running yet at the first check.
    ASSERT_TRUE(server->script(kMainte, R"([{"delayMs": 400}])"));
    useAccount("returning");
    open(TitleScene::kScreenName);
    frames.step(3);
    EXPECT_EQ(running<TitleScene>(), nullptr);
    ASSERT_TRUE(waitFor<TitleScene>());
    EXPECT_FALSE(MainteDataManager::getOrCreate()->getLastDate().empty());
    EXPECT_EQ(HttpClientEx::getInstance()->getRequestState(), HttpClientEx::kStateIdle);
}

TEST_F(TitleTest, ADateReplyWithoutTheDateShowsTheUnexpectedErrorPopup) {
    // The request itself succeeds here; it is the empty date that stops the road, with a popup in
    // place of the title.
    ASSERT_TRUE(server->script(kMainte, R"([{"result": {"last_date": ""}}])"));
    useAccount("returning");
    open(TitleScene::kScreenName);
    auto shown = [] {
        return !support::SceneQuery::findAll([](engine::Node* node) { return dynamic_cast<UnexpectedErrorPopup*>(node); })
                    .empty();
    };
    ASSERT_TRUE(stepUntil(shown, 300));
    EXPECT_EQ(running<TitleScene>(), nullptr);
}

TEST_F(TitleTest, ANewPlayerStartsOnlyThroughTheTermsOrTheTakeover) {
    TitleScene* title = openTitle("");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isNewbie());
    // A touch during the intro does not end it.
    touches.tap(284, 200);
    frames.step();
    EXPECT_FALSE(title->flashTitle()->isDone());
    // The touch above changed nothing, so a new player's intro has to run out by itself within
    // this limit.
    ASSERT_TRUE(stepUntil([&] { return title->flashTitle()->isDone(); }, 120));
    settle(0.6f);
    EXPECT_NE(button(title, FlashTitleMenu::kGameStart), nullptr);
    EXPECT_NE(button(title, FlashTitleMenu::kTakeover), nullptr);
    EXPECT_NE(button(title, FlashTitleMenu::kMenu), nullptr);
    // The touch-to-start prompt belongs to returning players; a new one gets buttons instead.
    EXPECT_TRUE(all<FlashTouchStart>(title).empty());
    shots.shoot(frames, "startup", "title-new");
    // Touching the screen starts nothing.
    touches.tap(100, 120);
    settle(0.3f);
    EXPECT_FALSE(title->isStarted());
    EXPECT_TRUE(server->received(kRegist).empty());

    touches.tapNode(button(title, FlashTitleMenu::kTakeover));
    settle(0.8f);
    std::vector<TakeoverPopup*> takeovers = all<TakeoverPopup>(title);
    ASSERT_EQ(takeovers.size(), 1u);
    EXPECT_TRUE(takeovers[0]->isOpen());
    shots.shoot(frames, "startup", "title-takeover");
    touches.tapNode(takeovers[0]->searchChild("button_close"));
    settle(0.8f);

    touches.tapNode(button(title, FlashTitleMenu::kGameStart));
    settle(0.8f);
    EXPECT_EQ(title->currentPopupType(), TitleScene::kPopupTermsOfService);
    CSPopup* terms = popupOf(title, TitleScene::kTermsLayoutFile);
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(terms->isOpen());
    shots.shoot(frames, "startup", "title-terms");
    touches.tapNode(terms->searchChild("TermsOfServiceBtn"));
    frames.step();
    ASSERT_EQ(all<WebViewLayer>(title).size(), 1u);
    // The web view is taken off the title before the next touch, which is meant for the terms
    // popup. Reading the terms must not count as accepting them, hence the check that no
    // registration went out.
    all<WebViewLayer>(title)[0]->removeFromParent();
    EXPECT_TRUE(server->received(kRegist).empty());
    touches.tapNode(terms->searchChild("AcceptBtn"));
    // The two requests may arrive in either order, so both are waited for together.
    ASSERT_TRUE(stepUntil([&] { return !server->received(kManifest).empty() && !server->received(kRegist).empty(); }));
    // The client has to be quiet before a second title is created, because creating it starts the
    // client afresh.
    ASSERT_TRUE(stepUntil([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }));

    // The title entered again starts a fresh client and data coordinator, and the registration
    // kept makes the player a returning one.
    ASSERT_NE(DataManager::_instance, nullptr);
    TitleScene* again = TitleScene::create();
    ASSERT_NE(again, nullptr);
    // This title is created but never run as a scene, so the handle keeps it alive for the checks.
    engine::Handle<TitleScene> held(again);
    EXPECT_FALSE(again->isNewbie());
    EXPECT_EQ(DataManager::_instance, nullptr) << "the data coordinator starts afresh";
}

TEST_F(TitleTest, AReturningPlayersFirstTouchEndsTheIntroAndTheSecondStarts) {
    TitleScene* title = openTitle("returning");
    ASSERT_NE(title, nullptr);
    ASSERT_FALSE(title->isNewbie());
    ASSERT_FALSE(title->flashTitle()->isDone());
    ASSERT_TRUE(server->clearRecords());
    touches.tap(284, 200);
    frames.step();
    EXPECT_TRUE(title->flashTitle()->isDone());
    // Ending the intro brings up the touch prompt and the menu button, but the road itself is
    // still not started.
    EXPECT_EQ(all<FlashTouchStart>(title).size(), 1u);
    EXPECT_NE(button(title, FlashTitleMenu::kMenu), nullptr);
    EXPECT_EQ(button(title, FlashTitleMenu::kGameStart), nullptr);
    EXPECT_FALSE(title->isStarted());
    settle(0.6f);
    shots.shoot(frames, "startup", "title-returning");
    EXPECT_TRUE(server->received(kRegist).empty());

    // The menu, opened twice, is one popup; its re-download button only closes it.
    touches.tapNode(button(title, FlashTitleMenu::kMenu));
    settle(0.8f);
    CSPopup* menu = popupOf(title, TitleMenuPopup::kLayoutFile);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isOpen());
    shots.shoot(frames, "startup", "title-menu");
    touches.tapNode(menu->searchChild("background.button_redownload"));
    settle(0.8f);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(running<TitleScene>(), title);
    touches.tapNode(button(title, FlashTitleMenu::kMenu));
    settle(0.8f);
    EXPECT_EQ(all<TitleMenuPopup>(title).size(), 1u);
    // The same pointer as at the first opening: the popup is kept after closing and opened again,
    // so a second one never joins the title's children.
    EXPECT_EQ(popupOf(title, TitleMenuPopup::kLayoutFile), menu);
    EXPECT_TRUE(menu->isOpen());
    // Its takeover button opens the title's takeover popup.
    touches.tapNode(menu->searchChild("background.button_takeover"));
    settle(0.8f);
    EXPECT_EQ(title->currentPopupType(), TitleScene::kPopupTakeover);
    ASSERT_EQ(all<TakeoverPopup>(title).size(), 1u);
    // Closed so that the next touch falls on the title itself and can start the road.
    all<TakeoverPopup>(title)[0]->close();
    settle(0.8f);
    EXPECT_TRUE(server->received(kRegist).empty());

    // The start sends the registration and the manifest's request side by side.
    touches.tap(284, 200);
    ASSERT_TRUE(stepUntil([&] { return !server->received(kManifest).empty() && !server->received(kRegist).empty(); }));
    EXPECT_TRUE(title->isStarted());
    // Still a single registration after all the touches on the menu and the takeover.
    EXPECT_EQ(server->received(kRegist).size(), 1u);
}

TEST_F(TitleTest, PopupTypesWithoutAPopupChangeNothing) {
    TitleScene* title = openTitle("returning");
    ASSERT_NE(title, nullptr);
    // Neither 0 nor 10 has a popup behind it: the call returns null and leaves the current type at
    // none. A button of kind 3 is refused in the same way, with null.
    EXPECT_EQ(title->showPopup(0), nullptr);
    EXPECT_EQ(title->showPopup(10), nullptr);
    EXPECT_EQ(title->currentPopupType(), TitleScene::kPopupNone);
    EXPECT_EQ(FlashTitleMenu::create(3), nullptr);
    EXPECT_EQ(FlashTitleMenu::fileName(1), "flash/lwf/game_start/gamestart_btn.lwf");
}

}  // namespace
