/*
 * Drives the home menu by touches, keys and direct calls, and checks which screen opens, when
 * input is blocked and what the panel shows. The fixture puts a frame with the menu into the scene
 * and replaces the resource check with one that stores its callback, so a test decides when the
 * resources count as ready. Screens are doubles that record their calls and arguments. Opening or
 * closing blocks input for about 0.4 seconds, so tests wait through toggle before they go on. A
 * footer table near the end runs one test body for each footer type.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FrameTestSupport.h"
#include "engine/KeyListener.h"
#include "engine/TouchListener.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "support/SceneQuery.h"
#include "ui/CSLoaderEx.h"
#include "frame/Footer.h"
#include "frame/HeaderDeviceInfo.h"
#include "frame/HeaderEx.h"
#include "frame/HomeMenu.h"

namespace {

// Centre of the menu button in scene coordinates; it must follow the layout if the button moves
// there.
const engine::Vec2 kMenuButton{540, 303};

class HomeMenuTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        HomeMenu::setResourceDownloadRequest([this](engine::Node* host, std::function<void()> whenReady) {
            checkHost = host;
            pendingCheck = std::move(whenReady);
            ++checks;
        });
    }

    // The frame owns the menu. To take the menu off the screen, a test removes the menu's parent,
    // which is the frame.
    HomeMenu* addMenu(int menuType = HeaderEx::kMenuTypeDimAndFooter) {
        HeaderEx* frame = HeaderEx::create(Header::kHeadingHouse, menuType, true);
        EXPECT_NE(frame, nullptr);
        if (!frame) return nullptr;
        scene->addChild(frame);
        return frame->getHomeMenu();
    }
    // Presses the menu button and waits for the panel and the input, and past the time in which
    // a second press would make a double touch of the first.
    void toggle() {
        touches.tap(kMenuButton);
        // 0.55 seconds covers both the input block of about 0.4 seconds and the double-touch time.
        // With a shorter wait the next tap could be dropped or taken as a second touch.
        frames.stepSeconds(0.55f);
    }
    // Gives null while the menu is closed, because closing forgets the panel at once.
    engine::ui::Button* entry(HomeMenu* menu, const std::string& name) const {
        return menu->panel() ? menu->panel()->searchChild<engine::ui::Button>(name) : nullptr;
    }
    void tapEntry(HomeMenu* menu, const std::string& name) {
        engine::ui::Button* button = entry(menu, name);
        // A failed ASSERT leaves this helper only; the test that called it goes on with its next
        // line.
        ASSERT_NE(button, nullptr) << name;
        touches.tapNode(button);
    }
    // Seven equal buttons share the width of 568, about 81 units each, and types count from 1 at
    // the left. Type 1 is centred at about 40.6 and type 7 at about 527.4.
    static engine::Vec2 footerButton(int type) { return {568.0f / 7 * (type - 0.5f), 30}; }
    static bool shown(engine::Node* node) { return node && support::SceneQuery::isShown(node); }

    std::function<void()> pendingCheck;
    engine::Node* checkHost = nullptr;
    int checks = 0;
};

TEST_F(HomeMenuTest, TwoPressesOpenAndCloseItAndInputWithinFourTenthsOfASecondIsDropped) {
    HomeMenu* menu = addMenu();
    touches.tap(kMenuButton);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_FALSE(inputEnabled());
    // Still inside the block, so the back key and the tap that follow must be lost. The next 0.1
    // seconds bring the total to 0.45, when input is back.
    frames.stepSeconds(0.35f);
    touches.back();
    touches.tap(100, 160);
    EXPECT_TRUE(menu->isOpen()) << "the back key and the dim layer are not heard yet";
    frames.stepSeconds(0.1f);
    EXPECT_TRUE(inputEnabled());
    // Input is already on; this wait only gets past the double-touch time before the button is
    // pressed again.
    frames.stepSeconds(0.1f);

    touches.tap(kMenuButton);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(inputEnabled());
    frames.stepSeconds(0.35f);
    // Closing blocks input in the same way as opening.
    touches.back();
    EXPECT_FALSE(menu->isOpen());
    frames.stepSeconds(0.1f);
    EXPECT_TRUE(inputEnabled());
    frames.stepSeconds(0.1f);
    toggle();
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(HomeMenuTest, ThePanelSlidesInWithTheDimLayerAndTheFooterTheMenuTypeAsksFor) {
    struct Case {
        // Type 2 stands for a menu with neither dim layer nor footer.
        int menuType;
        bool dim, footer;
    } cases[] = {{HeaderEx::kMenuTypeDimAndFooter, true, true}, {HeaderEx::kMenuTypeDim, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        HomeMenu* menu = addMenu(c.menuType);
        menu->openView();
        ASSERT_NE(menu->panel(), nullptr);
        // The panel starts 340.8 units to the right, 0.6 of the width of 568, and slides to 0.
        // Position is read before the first frame, while nothing has moved.
        EXPECT_FLOAT_EQ(menu->panel()->positionX(), 568 * 0.6f);
        EXPECT_EQ(menu->dimLayer() != nullptr, c.dim) << c.menuType;
        EXPECT_EQ(menu->footer() != nullptr, c.footer) << c.menuType;
        if (c.footer) {
            EXPECT_FLOAT_EQ(menu->footer()->positionY(), -HomeMenu::kFooterDrop);
        }
        frames.stepSeconds(0.45f);
        EXPECT_EQ(menu->panel()->position(), engine::Vec2(0, 0));
        if (c.dim) {
            EXPECT_EQ(menu->dimLayer()->opacity(), HomeMenu::kDimOpacity);
        }
        if (c.footer) {
            EXPECT_EQ(menu->footer()->position(), engine::Vec2(0, 0));
        }

        CSLoaderEx* panel = menu->panel();
        // The menu drops its own pointer in closeView and the panel leaves the scene after the
        // slide. This reference keeps the object alive so that its parent can still be read; the
        // release below balances it.
        panel->retain();
        menu->closeView(nullptr);
        EXPECT_EQ(menu->panel(), nullptr) << "forgotten at once";
        EXPECT_EQ(menu->dimLayer(), nullptr);
        EXPECT_EQ(menu->footer(), nullptr);
        frames.stepSeconds(0.45f);
        EXPECT_EQ(panel->parent(), nullptr) << "gone once it has slid out";
        panel->release();
        // Takes away the whole frame, so the next menu type starts on a scene without this one's
        // button.
        menu->parent()->removeFromParent();
    }
}

TEST_F(HomeMenuTest, PendingFriendRequestsShowTheirNumberAndPulseTheLight) {
    // Three of the five pending rows have kind 1. The accepted row that the helper adds has kind 1
    // too, so a result of 4 would mean that the accept flag was ignored.
    setFriendRequests({1, 1, 1, 0, 2});
    HomeMenu* menu = addMenu();
    toggle();
    auto* number = menu->panel()->searchChild<engine::ui::BitmapText>("FriendBtn.Num");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->string(), "3") << "kind 1 only";
    EXPECT_TRUE(shown(menu->panel()->searchChild("FriendBtn.Icon")));
    engine::Node* light = menu->buttonLayout()->searchChild("MenuBtn.Light");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isVisible());

    // 0 to 255 in about a second, held half a second, back to 0 in about a second, held again.
    HomeMenu* fresh = addMenu(2);
    frames.step();
    int peak = 0;
    frames.stepUntil([&] { peak = std::max(peak, fresh->lightOpacity()); return fresh->pulsePhase() == 1; }, 60);
    EXPECT_EQ(fresh->lightOpacity(), 255);
    // The hold at 255 lasts half a second: after 0.45 seconds the phase is still 1, and 0.1
    // seconds later it is 2, the way down.
    frames.stepSeconds(0.45f);
    EXPECT_EQ(fresh->pulsePhase(), 1);
    frames.stepSeconds(0.1f);
    EXPECT_EQ(fresh->pulsePhase(), 2);
    frames.stepSeconds(1.0f);
    // One second brings the light close to 0 but perhaps not onto it, so the exact 0 is checked
    // once phase 3 begins.
    EXPECT_LT(fresh->lightOpacity(), 20);
    EXPECT_TRUE(frames.stepUntil([&] { return fresh->pulsePhase() == 3; }, 10));
    EXPECT_EQ(fresh->lightOpacity(), 0);
    frames.stepSeconds(0.55f);
    // After the dark hold the cycle returns to phase 0 and starts to rise again.
    EXPECT_EQ(fresh->pulsePhase(), 0);
    EXPECT_EQ(fresh->buttonLayout()->searchChild("MenuBtn.Light")->opacity(), fresh->lightOpacity());

    // A reload that drops the requests puts the light out on the next frame.
    setFriendRequests({});
    frames.step();
    // This is the light of the first menu, which is still on screen beside the second. The
    // helper's accepted row remains in the table and must not keep it lit.
    EXPECT_FALSE(light->isVisible());
}

TEST_F(HomeMenuTest, WithoutPendingRequestsTheBadgeAndTheLightAreHidden) {
    // The table is not empty: it holds a pending row of kind 0 and an accepted row of kind 1, and
    // neither may count.
    setFriendRequests({0});
    HomeMenu* menu = addMenu();
    toggle();
    EXPECT_FALSE(menu->panel()->searchChild("FriendBtn.Icon")->isVisible());
    EXPECT_FALSE(menu->panel()->searchChild("FriendBtn.Num")->isVisible());
    EXPECT_FALSE(menu->buttonLayout()->searchChild("MenuBtn.Light")->isVisible());
}

TEST_F(HomeMenuTest, ClosedEventsAndATakenLoginBonusGreyTheirEntries) {
    HomeMenu::_isRunnableLoginBonus = false;
    HomeMenu* menu = addMenu();
    toggle();
    EXPECT_FALSE(entry(menu, "EventBtn")->isEnabled()) << "no answer: no open event";
    EXPECT_FALSE(entry(menu, "LoginBonusBtn")->isEnabled());
    EXPECT_TRUE(entry(menu, "OptionBtn")->isEnabled());
    // Closes the menu so that the next toggle builds a new panel; the entries take their state
    // when the panel opens.
    toggle();

    HomeMenu::_isRunnableLoginBonus = true;
    HomeMenu::setOpenEventMode([] { return true; });
    toggle();
    EXPECT_TRUE(entry(menu, "EventBtn")->isEnabled());
    EXPECT_TRUE(entry(menu, "LoginBonusBtn")->isEnabled());
}

TEST_F(HomeMenuTest, TheApplyFlagSwapsSerialCodesForThePresentBox) {
    screens.install({"present", "serial"});
    HomeMenu* menu = addMenu();
    toggle();
    EXPECT_TRUE(entry(menu, "SerialCodeBtn")->isVisible());
    EXPECT_FALSE(entry(menu, "ItemBtn")->isVisible());
    toggle();

    // The flag arrives while the menu is closed and shows at the next opening. Before that, with
    // no answer given, the serial code entry is the one visible.
    ApplyManager::getOrCreate()->callbackRequest({{"apply", engine::Value(1)}});
    toggle();
    EXPECT_FALSE(entry(menu, "SerialCodeBtn")->isVisible());
    EXPECT_TRUE(entry(menu, "ItemBtn")->isVisible());
    tapEntry(menu, "ItemBtn");
    EXPECT_EQ(screens.count("present"), 1);
    EXPECT_EQ(screens.count("serial"), 0);
}

TEST_F(HomeMenuTest, EachEntryOpensItsScreenAndAnEntryWithoutOneDoesNothing) {
    const std::pair<const char*, const char*> entries[] = {
        {"ProfileBtn", "profile"}, {"SerialCodeBtn", "serial"}, {"LoginBonusBtn", "login-bonus"},
        {"OptionBtn", "option"},   {"FriendBtn", "friend"},     {"HelpBtn", "help"},
        {"SupportBtn", "support"}, {"OtherBtn", "other"},       {"TitleBtn", "title"}};
    HomeMenu* menu = addMenu();
    toggle();
    // First round, with no screen installed: a press must open nothing, show no message box and
    // leave the menu open.
    for (const auto& [button, screen] : entries) {
        // Without a title screen the title leads to the logo screen, the start of the app.
        if (screen == std::string("title")) continue;
        SceneBase::_sceneReplaceScene = true;
        tapEntry(menu, button);
        EXPECT_TRUE(screens.calls.empty()) << button << ": nothing installed yet";
    }
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(engine::Application::shared().messageBoxes().empty());

    // The screens are installed while the panel is already open, which works because the menu
    // looks for its target at the press and not when it is built.
    for (const auto& [button, screen] : entries) screens.install({screen});
    // Past the time in which a second press of a button is its double touch.
    frames.stepSeconds(0.55f);
    for (const auto& [button, screen] : entries) {
        // Set before every press, since the screen opened by the previous entry may have changed
        // the flag.
        SceneBase::_sceneReplaceScene = true;
        tapEntry(menu, button);
        EXPECT_EQ(screens.count(screen), 1) << button;
    }
}

TEST_F(HomeMenuTest, TheBackKeyClosesAnOpenMenuAndIsConsumedAndPassesOnWhenClosed) {
    int screenBacks = 0;
    auto* screenKey = engine::KeyListener::create();
    screenKey->setReleasedHandler([&](engine::KeyCode code, engine::Event*) {
        if (code == engine::KeyCode::Back) ++screenBacks;
    });
    // Plays the part of the screen behind the menu and counts the back presses that the menu lets
    // through.
    engine::Director::shared().eventDispatcher().addFixedListener(screenKey, 10);

    HomeMenu* menu = addMenu();
    touches.back();
    EXPECT_EQ(screenBacks, 1);
    toggle();
    touches.back();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(screenBacks, 1) << "consumed by the menu";
    // Waits out the block that closing started; a back press inside it would reach nobody and the
    // count would stay at 1.
    frames.stepSeconds(0.45f);
    touches.back();
    EXPECT_EQ(screenBacks, 2);
}

TEST_F(HomeMenuTest, TheStoryEntryChecksResourcesAndTheDimLayerStopsClosingTheMenu) {
    int storyRoutes = 0;
    // The route is only counted and replaces no scene, so the menu stays available for the checks
    // below.
    HomeMenu::setReplaceStoryScene([&] { ++storyRoutes; });
    HomeMenu* menu = addMenu();
    toggle();
    // Before: a tap on the dim layer closes the menu.
    touches.tap(100, 160);
    EXPECT_FALSE(menu->isOpen());
    frames.stepSeconds(0.45f);
    toggle();

    tapEntry(menu, "StoryBtn");
    EXPECT_TRUE(menu->isBusy());
    EXPECT_EQ(checks, 1);
    // For a panel entry the menu itself is the host of the check, unlike the footer, which passes
    // the scene.
    EXPECT_EQ(checkHost, menu);
    EXPECT_EQ(storyRoutes, 0) << "only once the resources are in place";
    // While the check is pending the menu is busy. Were it to close now, the player could start
    // something else before the story opens.
    touches.tap(100, 160);
    EXPECT_TRUE(menu->isOpen()) << "the dim layer swallows the tap but no longer closes";
    touches.tap(kMenuButton);
    EXPECT_TRUE(menu->isOpen()) << "the menu's own listeners are paused";
    ASSERT_TRUE(pendingCheck);
    // Plays the moment when the resources are ready; the route must run exactly once.
    pendingCheck();
    EXPECT_EQ(storyRoutes, 1);
}

TEST_F(HomeMenuTest, TheEventEntryOpensTheEventHubAfterTheCheck) {
    screens.install({"event-entrance"});
    HomeMenu::setOpenEventMode([] { return true; });
    HomeMenu* menu = addMenu();
    toggle();
    tapEntry(menu, "EventBtn");
    EXPECT_EQ(checks, 1);
    // The hub must wait for the check even though its screen is installed.
    EXPECT_TRUE(screens.calls.empty());
    pendingCheck();
    ASSERT_EQ(screens.count("event-entrance"), 1);
    EXPECT_EQ(screens.calls[0].args.at("return").asInt(), 0);
}

TEST_F(HomeMenuTest, ResourceEntriesWithoutTheirTargetDoNothing) {
    // Opens the event entry, which would otherwise be grey, so that the tap reaches the handler
    // and finds no target there.
    HomeMenu::setOpenEventMode([] { return true; });
    HomeMenu* menu = addMenu();
    toggle();
    tapEntry(menu, "StoryBtn");
    tapEntry(menu, "EventBtn");
    EXPECT_FALSE(menu->isBusy());
    // The target is looked for before the check is requested. A menu that went busy first would
    // stay so with nowhere to go, and its dim layer would no longer close it.
    EXPECT_EQ(checks, 0);
    touches.tap(100, 160);
    EXPECT_FALSE(menu->isOpen()) << "the menu still closes";
}

TEST_F(HomeMenuTest, AnUnknownTagShowsTheDeveloperMessage) {
    HomeMenu* menu = addMenu();
    engine::Node* stray = engine::Node::create();
    // A tag that matches no entry. The handler must report it and leave the menu usable, not busy.
    stray->setTag(4242);
    menu->onPushedMenuViewButton(stray);
    const auto& boxes = engine::Application::shared().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "no matching button tag");
    EXPECT_EQ(boxes[0].title, "DEV");
    EXPECT_FALSE(menu->isBusy());
}

// One row for each footer type: the screen it opens, the home view passed along and whether the
// resource check comes first.
struct FooterCase {
    int type;
    const char* screen;
    int view;  // -1: not the home screen
    bool check;
};

class HomeMenuFooterTest : public HomeMenuTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(HomeMenuFooterTest, GoesStraightToAHomeViewOrThroughTheResourceCheck) {
    const FooterCase c = GetParam();
    screens.install({"home", "land", "gacha"});
    HomeMenu* menu = addMenu();
    toggle();
    touches.tap(footerButton(c.type));
    // Demands a busy menu for types with a check and asks nothing of the others, which go straight
    // on.
    EXPECT_TRUE(menu->isBusy() || !c.check);
    if (c.check) {
        EXPECT_TRUE(screens.calls.empty()) << "not before the check";
        EXPECT_EQ(checks, 1);
        // The footer hands over the scene as host, not the menu as the panel entries do.
        EXPECT_EQ(checkHost, scene) << "the screen layer, or the scene when it has none";
        ASSERT_TRUE(pendingCheck);
        pendingCheck();
    } else {
        EXPECT_EQ(checks, 0);
    }
    // Holds for both routes: one screen opened, either at the tap or after the check has answered.
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0].screen, c.screen);
    if (c.view >= 0) {
        EXPECT_EQ(screens.calls[0].args.at("view").asInt(), c.view);
    }
    // The summons screen gets one argument more than the others.
    if (c.type == Footer::kTypeSummons) {
        EXPECT_TRUE(screens.calls[0].args.at("retry").asBool());
    }
}

// Views 0 to 4 belong to the home screen. Home is the one view among them that needs the check;
// land and summons lead to screens of their own and need it too.
INSTANTIATE_TEST_SUITE_P(Types, HomeMenuFooterTest,
                         ::testing::Values(FooterCase{Footer::kTypeRoom, "home", 0, false},
                                           FooterCase{Footer::kTypeCharacter, "home", 1, false},
                                           FooterCase{Footer::kTypeEquipment, "home", 2, false},
                                           FooterCase{Footer::kTypeHome, "home", 3, true},
                                           FooterCase{Footer::kTypeLand, "land", -1, true},
                                           FooterCase{Footer::kTypeSummons, "gacha", -1, true},
                                           FooterCase{Footer::kTypeShop, "home", 4, false}));

TEST_F(HomeMenuTest, FooterTypesOutsideOneToSevenAndUninstalledTargetsDoNothing) {
    HomeMenu* menu = addMenu();
    // The targets are installed first, so when types 0 and 8 open nothing, the type is the reason
    // and not a missing screen.
    screens.install({"home", "land", "gacha"});
    menu->onPressedFooterButton(0);
    menu->onPressedFooterButton(8);
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_FALSE(menu->isBusy());
    SceneFactory::clear();
    // One type from each route: character would open a home view directly, summons would ask for
    // the check first.
    menu->onPressedFooterButton(Footer::kTypeCharacter);
    menu->onPressedFooterButton(Footer::kTypeSummons);
    EXPECT_FALSE(menu->isBusy());
    EXPECT_EQ(checks, 0);
}

TEST_F(HomeMenuTest, InputComesBackWhenTheMenuLeavesTheScreenWithinTheBlock) {
    HomeMenu* menu = addMenu();
    touches.tap(kMenuButton);
    EXPECT_FALSE(inputEnabled());
    menu->parent()->removeFromParent();
    // Comes back on removal, without a frame being stepped. If the menu left it to a timer of its
    // own, that timer would go with the node and input would stay off.
    EXPECT_TRUE(inputEnabled());
    frames.stepSeconds(0.5f);
    // Past the end of the original block, input is still on.
    EXPECT_TRUE(inputEnabled());
}

TEST_F(HomeMenuTest, OpeningMovesTheEarlyTutorialOnAndAnOverrideTakesTheButton) {
    int tutorialSteps = 0;
    HomeMenu::setUpdateTutorialLayer([&] { ++tutorialSteps; });
    HomeMenu* menu = addMenu();
    toggle();
    toggle();
    EXPECT_EQ(tutorialSteps, 0) << "past the tutorial";
    // The fixture's main_step of 7 is past the early tutorial, while 5 is still inside it. The
    // menu is kept, so the step must be read anew at the opening.
    frametest::load<UserTutorial>(frametest::oneRow({{"main_step", engine::Value(5)}}));
    toggle();
    EXPECT_EQ(tutorialSteps, 1);
    toggle();

    std::vector<bool> asked;
    // The override receives whether the menu is open, here false, and takes over the press
    // completely.
    menu->_menuButtonOverride = [&](bool open) { asked.push_back(open); };
    touches.tap(kMenuButton);
    EXPECT_FALSE(menu->isOpen());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0]);
    EXPECT_TRUE(inputEnabled()) << "the override opens nothing and holds nothing back";
}

TEST_F(HomeMenuTest, ADisabledMenuButtonIsGreyAndTakesNoPress) {
    // The last argument switches the menu button off; the other tests pass true through addMenu.
    HeaderEx* frame = HeaderEx::create(Header::kHeadingHouse, HeaderEx::kMenuTypeDim, false);
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    touches.tap(kMenuButton);
    EXPECT_FALSE(frame->getHomeMenu()->isOpen());
    // The dim flag stands alone, so neither the footer nor an enabled button is recorded for this
    // frame.
    EXPECT_EQ(frame->getHomeMenu()->activeFlags(), HomeMenu::kFlagDim);
    // Header, device info and menu, in that order so that the menu draws on top.
    ASSERT_EQ(frame->children().size(), 3u);
    EXPECT_EQ(frame->children()[0], frame->getHeader());
    EXPECT_EQ(frame->children()[1], frame->getInfo());
    EXPECT_EQ(frame->children()[2], frame->getHomeMenu());
}

}  // namespace
