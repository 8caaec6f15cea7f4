/*
 * Plays through the battle's menu with injected taps and the back key, the way a player would
 * reach it. Each test starts from a battle that already waits for a command, opens the menu, and
 * follows one button to the next popup and back. The popups belong to the battle scene, so the
 * results are read from it: which popup is open, what the back key would do, and what its settings
 * copy holds.
 */
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/view/MenuButton.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuOption.h"
#include "battle/view/PopupBattleMenuRetire.h"
#include "support/TouchInjector.h"

namespace {

using namespace battlescenetest;
using S = BattleMainScene;

class BattleMenuTest : public BattleSceneTest {
protected:
    BattleMainScene* battle = nullptr;
    support::TouchInjector input;
    // The battle waiting for the party's first command, MENU lit.
    void SetUp() override {
        BattleSceneTest::SetUp();
        loadBattle(1001, "1:1");
        battle = openBattle();
        ASSERT_NE(battle, nullptr);
        ASSERT_NE(battle->getMenuPopup(), nullptr);
        // The menu button stays disabled during the opening, so frames run until it is enabled,
        // for 900 at most.
        ASSERT_TRUE(frames.stepUntil([&] { return battle->getMenuButton()->getEnabled(); }, 30 * 30));
        frames.step();
    }
    void openMenu() {
        input.tapNode(battle->getMenuButton());
        frames.step();
    }
    void tap(CSPopup* popup, const std::string& button) {
        // Popups move in and out over some frames, so time passes both before the tap and before
        // the caller looks at the result.
        frames.stepSeconds(0.6f);
        engine::Node* node = popup->searchChild(button);
        ASSERT_NE(node, nullptr) << button;
        input.tapNode(node);
        frames.stepSeconds(0.6f);
    }
};

TEST_F(BattleMenuTest, TheMenuShowsTheBattleSoFarAndLeadsToTheOptions) {
    openMenu();
    EXPECT_TRUE(battle->getMenuPopup()->isOpen());
    EXPECT_EQ(battle->getBackKeyType(), S::kBackKeyCloseMenu);
    tap(battle->getMenuPopup(), PopupBattleMenu::kOptionButton);
    EXPECT_FALSE(battle->getMenuPopup()->isOpen());
    ASSERT_NE(battle->getOptionPopup(), nullptr);
    EXPECT_TRUE(battle->getOptionPopup()->isOpen());
    // Closing the options keeps their values in the settings copy and brings the menu back.
    tap(battle->getOptionPopup(), PopupBattleMenuOption::kCloseButton);
    EXPECT_EQ(battle->getSetting().getBgmVolume(), battle->getOptionPopup()->getBGM());
    EXPECT_TRUE(battle->getMenuPopup()->isOpen());
}

TEST_F(BattleMenuTest, TheRetireQuestionCancelledReturnsToTheMenu) {
    openMenu();
    tap(battle->getMenuPopup(), PopupBattleMenu::kRetireButton);
    ASSERT_TRUE(battle->getRetirePopup()->isOpen());
    tap(battle->getRetirePopup(), PopupBattleMenuRetire::kCancelButton);
    EXPECT_TRUE(battle->getMenuPopup()->isOpen());
    EXPECT_FALSE(battle->getRetireSent());
}

TEST_F(BattleMenuTest, TheBackKeyOnTheOpenMenuClosesItAndRunsTheCloseOnce) {
    openMenu();
    frames.stepSeconds(0.6f);
    int closes = 0;
    // Replaces the popup's own close callback with a counting one. It has to call the battle's
    // close itself, or the menu would stay open. A count of 1 shows that the back key goes through
    // this callback and does not run it twice.
    battle->getMenuPopup()->_buttonCallbackMap[PopupBattleMenu::kCloseButton] = [&] {
        ++closes;
        battle->closeMenuButtonCallback();
    };
    input.back();
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(battle->getMenuPopup()->isOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(battle->getBackKeyType(), S::kBackKeyOpenMenu);
}

}  // namespace
