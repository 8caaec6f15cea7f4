/*
 * Drives the MenuOtherScene by taps and the back key against the local server, and checks the
 * visible nodes, the opened links, the message boxes and the number of requests sent. Each test
 * plays an account first, because that logs in and then clears the server's records, so request
 * counts start from zero. It then opens the screen by name and presses layout nodes by path.
 * Replies that a test scripts have to be in place before the press that fetches them. A fetch
 * followed by a slide needs two waits, one for the reply and one for the animation.
 */
#include "MenuScreenTestSupport.h"
#include "engine/Sprite.h"
#include "sdk/OfferWall.h"
#include "social/MenuOtherScene.h"

namespace {

using menutest::MenuScreenTest;

class MenuOtherTest : public MenuScreenTest {
protected:
    // EXPECT is used because an ASSERT needs a function that returns void. A null result therefore
    // comes back to the test, which has to assert it again before using the pointer.
    MenuOtherScene* openOther() {
        MenuOtherScene* other = open<MenuOtherScene>("other");
        EXPECT_NE(other, nullptr);
        return other;
    }
    // Presses the recommended apps and lets the slide end.
    void pressApps(MenuOtherScene* other) {
        tap(other->layout(), "node_buttons.btn_recommend_app");
        // The slide starts only once the reply is in, so the request is awaited before the
        // animation. A failed ASSERT here leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(waitForIdle());
        settle();
    }
};

TEST_F(MenuOtherTest, TheOfferWallShowsOnlyWhenAvailableAndOpensForTheOwnId) {
    for (bool available : {false, true}) {
        SCOPED_TRACE(available);
        // Availability is set before the screen opens, since both rounds check the button on a
        // freshly opened screen.
        sdk::OfferWall::shared().setOffersAvailable(available);
        play("menus");
        MenuOtherScene* other = openOther();
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(shown(other->layout(), "node_buttons.btn_noah"), available);
        if (!available) {
            shoot("other");
            continue;
        }
        tap(other->layout(), "node_buttons.btn_noah");
        // 7650 is the own id of the "menus" account, known to the game from the registration reply
        // that play() waits for. The whole list is compared, so a second opening would fail too.
        EXPECT_EQ(sdk::OfferWall::shared().shownOffers(), (std::vector<std::string>{"7650"}));
    }
}

TEST_F(MenuOtherTest, TheSiteButtonsOpenTheirSettings) {
    play("menus");
    MenuOtherScene* other = openOther();
    ASSERT_NE(other, nullptr);
    tap(other->layout(), "node_buttons.btn_official_site");
    tap(other->layout(), "node_buttons.btn_official_twitter");
    // Order and number both count here. SetUp overrides the official site's address but not
    // "urls.sns", so that one is read back from the settings.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{kOfficialSite, engine::Settings::shared().string("urls.sns")}));
}

TEST_F(MenuOtherTest, TheAppListOpensOnceFetchedAndTheBackKeyReturnsToTheButtons) {
    play("menus");
    MenuOtherScene* other = openOther();
    ASSERT_NE(other, nullptr);
    pressApps(other);
    EXPECT_EQ(sentCount(MenuOtherScene::kAppsIniPath), 1u);
    ASSERT_TRUE(other->isListShown());
    ASSERT_EQ(other->apps().size(), 3u);
    EXPECT_EQ(other->apps().front().image, "app_bird.png");
    // The two corner buttons swap with the list: the return button takes the place of the home
    // button while the apps are shown.
    EXPECT_FALSE(shown(other->layout(), "ToHomeBtn"));
    EXPECT_TRUE(shown(other->layout(), "ReturnBtn"));
    EXPECT_FALSE(shown(other->layout(), "node_buttons.btn_official_site"));
    ASSERT_NE(other->appTable(), nullptr);
    shoot("other_apps");
    // The first app on top; its banner opens its link.
    tapCell(other->appTable(), 2);
    // Cells count from the bottom: with three apps, apps().front() sits in cell 3 - 1 = 2, and the
    // link opened is the one of that app.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{"http://127.0.0.1:8765/apps/bird"}));

    touches.back();
    settle();
    // The first back key only closes the list. The home maker must not have been called yet.
    EXPECT_FALSE(other->isListShown());
    EXPECT_EQ(makers.count("home"), 0);
    EXPECT_TRUE(shown(other->layout(), "ToHomeBtn"));
    EXPECT_TRUE(shown(other->layout(), "node_buttons.btn_official_site"));
    EXPECT_FALSE(shown(other->layout(), "node_buttons.btn_noah")) << "the wall stays hidden when not available";
    // The table goes away with the list, so a pointer to it must not be kept across a return.
    EXPECT_EQ(other->appTable(), nullptr);

    pressApps(other);
    EXPECT_TRUE(other->isListShown());
    EXPECT_EQ(sentCount(MenuOtherScene::kAppsIniPath), 1u) << "the second press asks nothing";
    touches.back();
    settle();
    // From the buttons the same key leaves for home, so it takes two presses from the list, with
    // the slide finished in between.
    touches.back();
    settle();
    EXPECT_EQ(makers.count("home"), 1);
}

TEST_F(MenuOtherTest, AnEmptyListOpensEmptyAndIsAskedForAgainAndBadJsonKeepsTheButtons) {
    play("menus");
    MenuOtherScene* other = openOther();
    ASSERT_NE(other, nullptr);
    // The "ini" value is itself a string of JSON. Both replies are well formed outside; the first
    // holds an empty list and the second breaks off inside it. They are used up in this order, one
    // per request.
    ASSERT_TRUE(server->script(MenuOtherScene::kAppsIniPath, R"([{"result": {"ini": "[]"}}, {"result": {"ini": "[{"}}])"));
    pressApps(other);
    EXPECT_TRUE(other->isListShown());
    ASSERT_NE(other->appTable(), nullptr);
    // An empty list still gets a table, just one without cells.
    EXPECT_EQ(other->numberOfCellsInTableView(other->appTable()), 0u);
    tap(other->layout(), "ReturnBtn");
    settle();
    EXPECT_FALSE(other->isListShown());

    pressApps(other);
    // An empty list does not count as fetched, unlike the filled one above, so this press sends a
    // second request and meets the broken reply.
    EXPECT_EQ(sentCount(MenuOtherScene::kAppsIniPath), 2u);
    EXPECT_FALSE(other->isListShown());
    ASSERT_EQ(engine::Application::shared().messageBoxes().size(), 1u);
    EXPECT_EQ(engine::Application::shared().messageBoxes()[0].text, "JSON parse error");
    EXPECT_TRUE(shown(other->layout(), "node_buttons.btn_recommend_app"));
}

TEST_F(MenuOtherTest, TouchesDuringTheSlideAreIgnored) {
    play("menus");
    MenuOtherScene* other = openOther();
    ASSERT_NE(other, nullptr);
    tap(other->layout(), "node_buttons.btn_recommend_app");
    ASSERT_TRUE(waitForIdle());
    // Two frames after the reply the slide is still under way. pressApps would not do here,
    // because it waits for the slide to end.
    frames.step();
    frames.step();
    tap(other->layout(), "ToHomeBtn");
    settle();
    // The home button's tap was dropped, and the slide still ran through to the list.
    EXPECT_EQ(makers.count("home"), 0);
    EXPECT_TRUE(other->isListShown());
}

// An "ini" that opens arrays or objects some hundred thousand levels deep is a parse error like
// any other: the message, the buttons in place, and the next press asks again.
TEST_F(MenuOtherTest, AnIniNestedDeeplyShowsTheParseErrorAndKeepsTheButtons) {
    play("menus");
    MenuOtherScene* other = openOther();
    ASSERT_NE(other, nullptr);
    // The nesting never closes. A parser that called itself once per level would need 300000
    // nested calls for this text.
    const std::string arrays(300000, '[');
    std::string objects;
    // The quotes stay escaped because the text goes inside a JSON string: each round adds {\"a\":
    // to the reply, which decodes to {"a": and opens one more object.
    for (int i = 0; i < 200000; ++i) objects += "{\\\"a\\\":";
    ASSERT_TRUE(server->script(MenuOtherScene::kAppsIniPath, "[{\"result\": {\"ini\": \"" + arrays + "\"}}, "
                                                                 "{\"result\": {\"ini\": \"[" + objects + "\"}}]"));
    // The press number doubles as the expected count of requests and of message boxes: press 1
    // meets the arrays, press 2 the objects, and neither failure may be kept as a fetched list.
    for (size_t press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        pressApps(other);
        EXPECT_EQ(sentCount(MenuOtherScene::kAppsIniPath), press);
        EXPECT_FALSE(other->isListShown());
        EXPECT_TRUE(other->apps().empty());
        ASSERT_EQ(engine::Application::shared().messageBoxes().size(), press);
        EXPECT_EQ(engine::Application::shared().messageBoxes().back().text, "JSON parse error");
        EXPECT_TRUE(shown(other->layout(), "node_buttons.btn_recommend_app"));
        EXPECT_TRUE(shown(other->layout(), "ToHomeBtn"));
    }
}

}  // namespace
