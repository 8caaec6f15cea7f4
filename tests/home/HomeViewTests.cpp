/*
 * Drives the home hub as a player would and checks the nodes, labels and scene requests that come
 * of it. A test first sets what the hub reads while it is built (scripted server replies, player
 * level, unlock levels, flags, a craft in progress), then opens the hub on a view, acts on it and
 * steps frames until the result can be seen. Requests for other screens are recorded by the
 * fixture's makers, so a tap is judged by the screen name it asked for. Geometry checks compare
 * rectangles in screen space, which lets nodes with different parents be compared.
 */
#include <algorithm>

#include "HomeTestSupport.h"
#include "data/ini/LockSettingIni.h"
#include "data/master/ApplyManager.h"
#include "lib/DateTime.h"
#include "data/user/UserEquipmentCreate.h"
#include "data/user/UserStatus.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "home/HomeCampaignBalloon.h"
#include "home/HomeSceneCharacterView.h"
#include "home/HomeSceneEquipmentView.h"
#include "home/HomeSceneMainView.h"
#include "home/HomeSceneRoomView.h"
#include "home/HomeSceneStoreView.h"
#include "ui/Banner.h"
#include "ui/LWFNodeEx.h"
#include "ui/LockPanel.h"
#include "ui/WebViewLayer.h"
#include "frame/Footer.h"
#include "popup/HealActPtPopup.h"

namespace {

using hometest::HomeTest;
using namespace hometest;

std::string footerLabel(HomeScene* home, int type) {
    LWFNodeEx* button = home && home->footer() ? home->footer()->button(type) : nullptr;
    return button ? button->getCurrentLabel(LWFNodeEx::kRoot) : "<none>";
}

// The boxes pile up during a test, so callers compare the count before and after an action and do
// not expect a fixed number.
size_t messageBoxes() { return engine::Application::shared().messageBoxes().size(); }

// Opens a fresh hub on each of the five view types and checks two results of the same choice: the
// layout the view was loaded from and the label of the matching footer button. The view number
// also names the screenshot, so the pictures do not overwrite each other.
TEST_F(HomeTest, EachViewTypeOpensItsViewWithItsFooterButtonActive) {
    const struct {
        int view;
        const char* file;
        int footer;
    } cases[] = {
        {HomeScene::kViewRoom, HomeSceneRoomView::kLayoutFile, Footer::kTypeRoom},
        {HomeScene::kViewCharacter, HomeSceneCharacterView::kLayoutFile, Footer::kTypeCharacter},
        {HomeScene::kViewEquipment, HomeSceneEquipmentView::kLayoutFile, Footer::kTypeEquipment},
        {HomeScene::kViewMain, HomeSceneMainView::kLayoutFile, Footer::kTypeHome},
        {HomeScene::kViewStore, HomeSceneStoreView::kLayoutFile, Footer::kTypeShop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        HomeScene* home = open(c.view);
        // A fatal check, because the lines after it follow the pointer; the softer EXPECT checks
        // let the remaining cases still run.
        ASSERT_NE(home, nullptr);
        ASSERT_NE(view(home), nullptr);
        EXPECT_EQ(view(home)->file(), c.file);
        EXPECT_EQ(footerLabel(home, c.footer), Footer::kLabelActive);
        shoot(std::string("view_") + std::to_string(c.view));
    }
}

TEST_F(HomeTest, TheFooterSlidesToAnotherViewAndIgnoresPressesMeanwhile) {
    HomeScene* home = openReady(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    // Kept to prove that the old view stays in place early in the switch. It is not followed again
    // once the hub has changed its view, when the node may be gone.
    engine::Node* before = home->view();
    home->onPressedFooterButton(Footer::kTypeShop);
    // Checked before any frame is stepped, so the press itself must turn touches off; a second
    // press in the same frame would otherwise start another switch.
    EXPECT_FALSE(engine::Director::shared().eventDispatcher().isEnabled()) << "touches are off during the switch";
    // A moment in the middle of the switch: the hub still reports the old view, and that view has
    // already moved to the right of its resting place at 0.
    settle(0.15f);
    EXPECT_EQ(home->view(), before);
    EXPECT_GT(before->positionX(), 0) << "the old view slides out";
    ASSERT_TRUE(stepUntil([home] { return home->viewType() == HomeScene::kViewStore; }));
    // The view type changes before the new view has come to rest, so the slide gets time to end
    // before touches and position are checked.
    settle(0.5f);
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().isEnabled());
    EXPECT_EQ(view(home)->file(), HomeSceneStoreView::kLayoutFile);
    EXPECT_FLOAT_EQ(home->view()->positionX(), 0);
    EXPECT_EQ(footerLabel(home, Footer::kTypeShop), Footer::kLabelActive);
    // The old button has to lose its active label too, or two footer buttons would look chosen at
    // once.
    EXPECT_NE(footerLabel(home, Footer::kTypeHome), Footer::kLabelActive);
    EXPECT_EQ(home->prevViewType(), HomeScene::kViewMain);

    // The land and the summons go behind the resource check, with their transitions.
    home->onPressedFooterButton(Footer::kTypeLand);
    // The request is not made within the press itself, so frames are stepped until the maker for
    // the land has been asked once.
    ASSERT_TRUE(stepUntil([this] { return makers.count("land") == 1; }));
}

// Runs the main view with counts above zero and at zero. For {12, 2, true} both badges show, the
// present badge reads "12" and the mission button carries its mark; for {0, 0, false} the badges
// are hidden and the mark is absent.
TEST_F(HomeTest, TheMainViewShowsItsBadgesBannerAndMissionMark) {
    const struct {
        int present, unread;
        bool cleared;
    } cases[] = {{12, 2, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        // No helper bonus today, so its popup does not cover the view in the screenshot.
        ASSERT_TRUE(server->script(kHelperBonus, R"([{"result": {}}])"));
        // The reply is put together from the case's numbers and must be scripted before the hub
        // opens, since the badges are checked straight after the opening.
        ASSERT_TRUE(server->script(kViewConfig, "[{\"result\": {\"unread\": " + std::to_string(c.unread) +
                                                    ", \"present\": " + std::to_string(c.present) +
                                                    ", \"is_cleared_mission\": " + (c.cleared ? "true" : "false") +
                                                    "}}]"));
        HomeScene* home = open(HomeScene::kViewMain);
        ASSERT_NE(home, nullptr);
        CSLoaderEx* main = view(home);
        EXPECT_EQ(shown(main, "btn_present.count_frame"), c.present > 0);
        // The number is read only when its frame shows; at zero the hidden frame is the whole
        // result and the text under it does not matter.
        if (c.present > 0) {
            EXPECT_EQ(number(main, "btn_present.count_frame.count"), std::to_string(c.present));
        }
        EXPECT_EQ(shown(main, "btn_info.count_frame"), c.unread > 0);
        engine::Node* mission = main->searchChild("btn_mission");
        // The mark is a named child of the button that exists or does not, so its presence is
        // tested, not its visibility.
        EXPECT_EQ(mission->childByName(HomeSceneMainView::kMissionClearedName) != nullptr, c.cleared);
        auto* mainView = dynamic_cast<HomeSceneMainView*>(main);
        ASSERT_NE(mainView->banner(), nullptr);
        EXPECT_EQ(mainView->banner()->pictures().size(), 3u);
        if (c.present > 0) shoot("main_view");
    }
}

// Follows one visit to the information page: the tap hides the badge, opens the page and stops the
// banner, and the page's close callback starts the banner again. The badge is a matter of the view
// alone, as the hub's own unread count does not change.
TEST_F(HomeTest, TheInformationButtonHidesItsBadgeAndPausesTheBanner) {
    HomeScene* home = openReady(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    auto* main = dynamic_cast<HomeSceneMainView*>(home->view());
    ASSERT_TRUE(shown(main, "btn_info.count_frame"));
    tap(main, "btn_info");
    settle(0.3f);
    EXPECT_FALSE(shown(main, "btn_info.count_frame"));
    EXPECT_EQ(home->unreadCount(), 2) << "the count stays until the hub is built again";
    WebViewLayer* page = childOf<WebViewLayer>(home);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(main->banner()->_autoAdvance);
    // Checked before it is called by hand in place of the page's own close, because calling an
    // unset callback would end the test without a useful message.
    ASSERT_TRUE(page->_closeCallback);
    page->_closeCallback();
    EXPECT_TRUE(main->banner()->_autoAdvance);
}

TEST_F(HomeTest, WithTheApplyFlagTheInformationButtonIsHidden) {
    // The flag must be on before the hub is opened, because the view decides about the button
    // while it is built.
    ApplyManager::getOrCreate()->callbackRequest({{"apply", engine::Value(true)}});
    HomeScene* home = open(HomeScene::kViewMain);
    // Put back before the first assertion that can leave the test; the manager is shared, and a
    // flag left on would hide the button in later tests.
    ApplyManager::getOrCreate()->callbackRequest({{"apply", engine::Value(false)}});
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(shown(view(home), "btn_info"));
}

TEST_F(HomeTest, ALevelBelowTheUnlockLevelLocksTheButtonUnderALockPanel) {
    // The two levels on either side of the limit: with the unlock level at 10, level 9 is still
    // locked and level 10 itself is open.
    const struct {
        int level;
        bool locked;
    } cases[] = {{9, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Unlock levels and player level are both set before the opening, since the view places
        // its lock panels as it is built.
        setLocks(10);
        setLevel(c.level);
        HomeScene* home = open(HomeScene::kViewRoom);
        ASSERT_NE(home, nullptr);
        auto* room = dynamic_cast<HomeSceneRoomView*>(home->view());
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(enabled(room, HomeSceneRoomView::kEsotericButton), !c.locked);
        // The lock has two signs that must agree, the disabled button and the panel on it; an open
        // button must have no panel at all.
        auto* panel = dynamic_cast<LockPanel*>(room->lockPanelOn(HomeSceneRoomView::kEsotericButton));
        EXPECT_EQ(panel != nullptr, c.locked);
        if (panel) {
            ASSERT_NE(panel->innerImage(), nullptr);
            const std::string image = panel->innerImage()->texture()->path();
            // The panel's picture carries the unlock level in its name, so this also proves that
            // the level set above, 10, reached the panel. Only the end of the path is compared, as
            // its start depends on where the assets lie.
            EXPECT_TRUE(image.ends_with("image/lock/unlock10.png")) << image;
            shoot("room_locked");
        }
    }
}

// Screen rectangles, defined with the balloon tests below.
engine::Rect onScreen(const engine::Node* node, const engine::Rect& local);
// Edges may touch: a rectangle holds one of exactly its own size.
bool holds(const engine::Rect& outer, const engine::Rect& inner);
// Rectangles that merely share an edge do not meet.
bool meet(const engine::Rect& a, const engine::Rect& b);

// The equipment menu of a player below the fixture's refining (10) and enchanting (15) levels, the
// refining campaign on: each plate lies on its own button alone, as a sign over it, never on a
// neighbour or another plate; the campaign balloon still shows over the plate; the land's plate
// stays on its footer tab. Level 12 opens refining and keeps enchanting shut.
TEST_F(HomeTest, ALockPlateLiesOnItsOwnButtonAndLeavesItsNeighboursClear) {
    // Level 8 is below both 10 and 15, so both plates are expected; level 12 has passed 10 but not
    // 15, which leaves the enchanting plate alone.
    const struct {
        int level;
        std::vector<const char*> locked;
    } cases[] = {{8, {HomeSceneEquipmentView::kRefiningButton, HomeSceneEquipmentView::kEnchantButton}},
                 {12, {HomeSceneEquipmentView::kEnchantButton}}};
    // Open buttons are listed beside the ones that can lock, so a plate put on the wrong button is
    // caught there as well.
    const char* buttons[] = {"Button_1", HomeSceneEquipmentView::kMakeButton, HomeSceneEquipmentView::kRefiningButton,
                             HomeSceneEquipmentView::kEnchantButton, "Button_1_0_0_0_0_0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LockSettingIni::getOrCreate()->setValue({{"esoteric", engine::Value(20)}, {"sewing", engine::Value(5)},
                                                 {"refining", engine::Value(10)}, {"enchant", engine::Value(15)},
                                                 {"land", engine::Value(10)}});
        setLevel(c.level);
        // No helper bonus today, so its popup does not cover the menu in the screenshot.
        ASSERT_TRUE(server->script(kHelperBonus, R"([{"result": {}}])"));
        // The campaign text is given for the refining button, which is locked at level 8, so that
        // case has a plate and a balloon on the same button.
        ASSERT_TRUE(server->script(kViewConfig, R"([{"result": {"campaign": {"精錬": "精錬半額！"}}}])"));
        HomeScene* home = open(HomeScene::kViewEquipment);
        ASSERT_NE(home, nullptr);
        auto* equipment = dynamic_cast<HomeSceneEquipmentView*>(home->view());
        ASSERT_NE(equipment, nullptr);
        std::vector<engine::Rect> plates;
        for (const char* name : buttons) {
            // One side is made a std::string so that the letters are compared; two char pointers
            // would be compared by address.
            const bool locked = std::find(c.locked.begin(), c.locked.end(), std::string(name)) != c.locked.end();
            SCOPED_TRACE(name);
            EXPECT_EQ(enabled(equipment, name), !locked);
            engine::Node* plate = equipment->lockPanelOn(name);
            // Fatal in both directions, a missing plate or an unexpected one; after it, a null
            // plate simply means an open button with nothing to measure.
            ASSERT_EQ(plate != nullptr, locked);
            if (!plate) continue;
            engine::Node* button = equipment->searchChild(name);
            // Button and plate are both taken to screen space, because their own coordinates need
            // not share a parent or a scale.
            const engine::Rect own = onScreen(button, {{0, 0}, button->contentSize()});
            const engine::Rect sign = onScreen(plate, {{0, 0}, plate->contentSize()});
            EXPECT_TRUE(holds(own, sign)) << "the plate runs past its button";
            // The list holds the plates met earlier in the loop, so each pair is compared once. At
            // level 12 there is a single plate and nothing to compare.
            for (const engine::Rect& other : plates) EXPECT_FALSE(meet(other, sign)) << "two plates pile up";
            plates.push_back(sign);
        }
        HomeCampaignBalloon* balloon = equipment->balloonOn(HomeSceneEquipmentView::kRefiningButton);
        ASSERT_NE(balloon, nullptr);
        if (engine::Node* plate = equipment->lockPanelOn(HomeSceneEquipmentView::kRefiningButton)) {
            // Arrival order settles which node is drawn on top only among children of one parent,
            // so the shared parent is checked first.
            EXPECT_EQ(balloon->parent(), plate->parent());
            EXPECT_GT(balloon->arrivalOrder(), plate->arrivalOrder()) << "the balloon shows over the plate";
        }
        Footer* footer = home->footer();
        ASSERT_NE(footer, nullptr);
        // The land opens at 10: at level 8 the footer has its plate, at level 12 it has none.
        ASSERT_EQ(footer->lockPanel() != nullptr, c.level < 10);
        if (LockPanel* plate = footer->lockPanel()) {
            const engine::Rect tab = footer->calculateBoundingBox(footer->button(Footer::kTypeLand));
            const engine::Rect sign = plate->boundingBox();
            EXPECT_TRUE(holds(tab, sign)) << "the land's plate runs past its tab";
        }
        shoot(std::string("equipment_locked_") + std::to_string(c.level));
    }
}

// Shows that the balloon's text depends on the end time of the craft. An end equal to the present
// second still counts as in progress; one second in the past is finished.
TEST_F(HomeTest, ACraftInProgressShowsItsBalloonUntilItsEndHasPassed) {
    const long now = GameUtils::now();
    const struct {
        long end;
        const char* message;
    } cases[] = {{now, "装備作成中"}, {now + 60, "装備作成中"}, {now - 1, "装備完成！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The instance is shared, so it is made anew for each case; the row of the case before
        // would otherwise still be in it.
        UserEquipmentCreate::destroyInstance();
        UserEquipmentCreate::createInstance();
        // The dates go in as text in whole seconds, the form the row is read from, with the start
        // 600 seconds back so that only the end differs between cases.
        engine::ValueMap row{{"create_id", engine::Value(1593)}, {"own_id", engine::Value(1001)},
                             {"start_date", engine::Value(qfn::DateTime::format("Y-m-d H:i:s", now - 600))},
                             {"end_date", engine::Value(qfn::DateTime::format("Y-m-d H:i:s", c.end))}};
        engine::ValueMap table{{"1", engine::Value(row)}};
        UserEquipmentCreate::_instance->initResponse(table);
        HomeScene* home = open(HomeScene::kViewEquipment);
        ASSERT_NE(home, nullptr);
        auto* equipment = dynamic_cast<HomeSceneEquipmentView*>(home->view());
        HomeCampaignBalloon* balloon = equipment->balloonOn(HomeSceneEquipmentView::kMakeButton);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->message(), c.message);
    }
}

// Checks a campaign with a text against one whose text is empty: the first gets a pulsing balloon
// on its button, the second gets none.
TEST_F(HomeTest, ACampaignTextPutsAPulsingBalloonOnItsButton) {
    ASSERT_TRUE(server->script(kViewConfig, R"([{"result": {"campaign": {"精錬": "精錬半額！", "装備売却": ""}}}])"));
    HomeScene* home = open(HomeScene::kViewEquipment);
    ASSERT_NE(home, nullptr);
    auto* equipment = dynamic_cast<HomeSceneEquipmentView*>(home->view());
    HomeCampaignBalloon* balloon = equipment->balloonOn(HomeSceneEquipmentView::kRefiningButton);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->message(), "精錬半額！");
    EXPECT_NE(balloon->actionByTag(HomeCampaignBalloon::kPulseTag), nullptr);
    // Both start outside the expected range of 1.0 to 1.1, so the first frame replaces them. The
    // 75 frames have to span a full swell and return, or one of the two extremes would be missed.
    float smallest = 2, largest = 0;
    for (int i = 0; i < 75; ++i) {
        frames.step();
        smallest = std::min(smallest, balloon->scale());
        largest = std::max(largest, balloon->scale());
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f) << "it swells to 1.1 ...";
    EXPECT_NEAR(smallest, 1.0f, 0.01f) << "... and back, for ever";
    EXPECT_EQ(equipment->balloonOn(HomeSceneEquipmentView::kSellButton), nullptr) << "an empty text puts none";
    shoot("equipment_campaign");
}

// A rectangle of a node's own space as it lies on screen.
engine::Rect onScreen(const engine::Node* node, const engine::Rect& local) {
    // Two opposite corners are enough as long as the node is not turned at an angle. Taking the
    // smaller coordinate and the absolute difference keeps the size positive for a mirrored node:
    // corners (50, 20) and (10, 60) give origin (10, 20) and size 40 by 40.
    const engine::Vec2 a = node->toWorldSpace(local.origin);
    const engine::Vec2 b = node->toWorldSpace({local.origin.x + local.size.width, local.origin.y + local.size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
bool holds(const engine::Rect& outer, const engine::Rect& inner) {
    // The comparisons include equality. An outer span of 0 to 100 holds an inner one of 0 to 100,
    // but not one of 1 to 101.
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}
bool meet(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons on both axes. Spans 0 to 10 and 10 to 20 do not meet, since 10 < 10 is
    // false, so neighbours laid edge to edge pass.
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// The campaign balloons as a player meets them, the footer touched from the main view: the whole
// text inside its balloon, at its swell too, and clear of the view's title; a line longer than the
// picture drawn smaller inside it.
TEST_F(HomeTest, ACampaignBalloonHoldsItsWholeTextClearOfTheViewsTitle) {
    // One text is short and the other longer than the balloon's picture, to test both the normal
    // size and the smaller drawing. Both views are then reached from this one hub through its
    // footer.
    ASSERT_TRUE(server->script(kViewConfig, R"([{"result": {"campaign": {"強化合成": "大成功率アップ！",
        "精錬": "精錬の費用が今だけ半額になるキャンペーン中！"}}}])"));
    HomeScene* home = openReady(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    const struct {
        int footer;
        const char* button;
        const char* shot;
    } cases[] = {{Footer::kTypeCharacter, "Button_1", "campaign_chara"},
                 {Footer::kTypeEquipment, HomeSceneEquipmentView::kRefiningButton, "campaign_equipment"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        touches.tapNode(home->footer()->button(c.footer));
        // Waits for the button's label and for a view to exist, then lets the slide finish;
        // rectangles measured during the slide would be in the wrong place.
        ASSERT_TRUE(stepUntil([&] { return footerLabel(home, c.footer) == Footer::kLabelActive && view(home); }));
        settle(0.6f);
        // Within this loop the name hides the fixture's shown() function, so that function cannot
        // be called here.
        auto* shown = dynamic_cast<HomeSceneView*>(home->view());
        ASSERT_NE(shown, nullptr);
        HomeCampaignBalloon* balloon = shown->balloonOn(c.button);
        ASSERT_NE(balloon, nullptr);
        auto* text = balloon->childByName<engine::Label>(HomeCampaignBalloon::kLabelName);
        ASSERT_NE(text, nullptr);
        // The title's letters: the label inside its text widget.
        engine::Node* title = view(home)->searchChild("Side.Title");
        auto* titleLetters = title ? childOf<engine::Label>(title) : nullptr;
        ASSERT_NE(titleLetters, nullptr);
        // Measured once, as the title stands still; the balloon and its letters are measured again
        // in each frame because they pulse. The ink rectangle covers the drawn letters and not the
        // label's empty margin.
        const engine::Rect titleRect = onScreen(titleLetters, titleLetters->inkRect());
        float largest = 0;
        for (int i = 0; i < 75; ++i) {
            const engine::Rect frame = onScreen(balloon, {{0, 0}, balloon->contentSize()});
            const engine::Rect ink = onScreen(text, text->inkRect());
            EXPECT_TRUE(holds(frame, ink)) << "the text runs past its balloon at frame " << i;
            EXPECT_FALSE(meet(frame, titleRect)) << "the balloon lies on the view's title at frame " << i << ": "
                                                 << frame.origin.y + frame.size.height << " over " << titleRect.origin.y;
            // Stops at the first bad frame, so one fault is not reported up to 75 times.
            if (HasFailure()) break;
            largest = std::max(largest, balloon->scale());
            frames.step();
        }
        // Guards the loop itself: if the balloon had stayed near 1.0, the checks above would have
        // passed without meeting the swollen size.
        EXPECT_GT(largest, 1.05f) << "checked at its swell too";
        shoot(c.shot);
    }
}

// Every tag of the five tables, with the screen it asks for.
TEST_F(HomeTest, EveryButtonTagAsksForItsScreen) {
    // Each row is one tap: the view to open, the button's name in that layout and the screen name
    // the makers must record.
    const struct {
        int view;
        const char* button;
        const char* screen;
    } cases[] = {
        {HomeScene::kViewRoom, "Button_1", "main-equipment"},
        {HomeScene::kViewRoom, "Button_4", "main-status"},
        {HomeScene::kViewRoom, "Button_3", "sewing"},
        {HomeScene::kViewRoom, "Button_5", "avatar-list"},
        {HomeScene::kViewCharacter, "Button_1", "synthesis"},
        {HomeScene::kViewCharacter, "Button_3", "evolution-select"},
        {HomeScene::kViewCharacter, "Button_9", "guest-setting"},
        {HomeScene::kViewCharacter, "Button_9_0", "chara-list"},
        {HomeScene::kViewCharacter, "Button_9_0_0", "party"},
        {HomeScene::kViewEquipment, "Button_1", "equip-change"},
        {HomeScene::kViewEquipment, "Button_1_0", "make"},
        {HomeScene::kViewEquipment, "Button_1_0_0", "refining"},
        {HomeScene::kViewEquipment, "Button_1_0_0_0_0", "slot-enchant"},
        {HomeScene::kViewEquipment, "Button_1_0_0_0_0_0", "equip-list"},
        {HomeScene::kViewStore, "purchase_stone_btn", "stone-shop"},
        {HomeScene::kViewStore, "purchase_item_btn", "item-shop"},
        {HomeScene::kViewStore, "exchange_ring_btn", "ring-exchange"},
        {HomeScene::kViewMain, "btn_mission", "mission"},
        {HomeScene::kViewMain, "btn_present", "present"},
        {HomeScene::kViewMain, "btn_event", "arena-entrance"},
    };
    // The lowest unlock level, so that no lock plate stops one of the taps.
    setLocks(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " -> " + c.screen);
        // Emptied before the hub opens, so the single call expected below also proves that opening
        // and tapping asked for nothing else.
        makers.calls.clear();
        HomeScene* home = openReady(c.view);
        ASSERT_NE(home, nullptr);
        tap(view(home), c.button);
        EXPECT_TRUE(stepUntil([&] { return !makers.calls.empty(); }, 60));
        // Must be fatal, because the next line reads the first element.
        ASSERT_EQ(makers.calls.size(), 1u);
        EXPECT_EQ(makers.calls[0].screen, c.screen);
    }
    // The story button resets the quest state and opens the story map's root.
    makers.calls.clear();
    HomeScene* main = openReady(HomeScene::kViewMain);
    tap(view(main), "btn_story");
    ASSERT_TRUE(stepUntil([&] { return !makers.calls.empty(); }, 60));
    // Two roots are accepted, since which of the two maps opens first is not settled by this test.
    EXPECT_TRUE(makers.calls[0].screen == "continent-select" || makers.calls[0].screen == "area-select")
        << makers.calls[0].screen;
    // The arguments the feature screens take from the hub.
    makers.calls.clear();
    HomeScene* home = openReady(HomeScene::kViewCharacter);
    tap(view(home), "Button_9_0_0");
    ASSERT_TRUE(stepUntil([&] { return !makers.calls.empty(); }, 60));
    // The party screen is given its arguments by name; at() fails loudly if the hub leaves one
    // out.
    EXPECT_EQ(makers.calls[0].args.at("kind").asInt(), 0);
    EXPECT_EQ(makers.calls[0].args.at("return").asInt(), 0);
}

// Opens two store popups in turn and expects a tutorial with each. The first popup comes from a
// real tap, the second from a call to the handler.
TEST_F(HomeTest, TheStoreOpensItsPopupsWithTheirScreenTutorials) {
    HomeScene* home = openReady(HomeScene::kViewStore);
    ASSERT_NE(home, nullptr);
    tap(view(home), "recover_atcpt_btn");
    settle(0.3f);
    EXPECT_NE(childOf<HealActPtPopup>(home), nullptr);
    // The account has not seen the store's first tutorial: it is shown over the hub.
    EXPECT_TRUE(tutorialOn(home));
    EXPECT_TRUE(tutorial().isActive());
    // The first tutorial is still active here; its service is dropped before the second popup is
    // asked for.
    TutorialService::destroyInstance();

    int made = 0;
    // Stands in for the real popup and counts its requests. It captures a local by reference, so
    // it must not be called after this test has ended.
    SceneFactory::setPopupMaker("chara-limit-expansion", [&made](const SceneArgs&) -> engine::Node* {
        ++made;
        return CSPopup::create(HomeScene::kFriendBonusPopupFile, "Popup", {"CloseBtn"});
    });
    // The recovery popup still covers the view: the button's handler is run as its tap would.
    home->onPushedStoreViewButton(view(home)->searchChild("extension_btn"));
    settle(0.3f);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(tutorialOn(home)) << "the store's second tutorial";
}

// Gives each of the five button handlers a node whose tag is in none of their tables and expects
// one message box from each and no screen request.
TEST_F(HomeTest, AnUnlistedTagShowsTheDevMessageAndNothingElse) {
    HomeScene* home = openReady(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    auto* stray = engine::Node::create();
    stray->setTag(9999);
    using Handler = void (HomeScene::*)(engine::Node*);
    // The handlers share one signature, so a member pointer can run the same checks on each of
    // them with the same stray node.
    for (Handler handler : {&HomeScene::onPushedMainViewButton, &HomeScene::onPushedRoomViewButton,
                            &HomeScene::onPushedCharacterViewButton, &HomeScene::onPushedEquipmentViewButton,
                            &HomeScene::onPushedStoreViewButton}) {
        const size_t before = messageBoxes();
        (home->*handler)(stray);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_EQ(messageBoxes(), before + 1);
        EXPECT_EQ(engine::Application::shared().messageBoxes().back().text, "no matching button tag");
        EXPECT_EQ(engine::Application::shared().messageBoxes().back().title, "DEV");
    }
    EXPECT_TRUE(makers.calls.empty());
    // The equipment view's spare button carries such a tag; it is hidden, so no player meets it.
    HomeScene* equipment = open(HomeScene::kViewEquipment);
    EXPECT_FALSE(shown(view(equipment), "Button_1_0_0_0"));
}

}  // namespace
