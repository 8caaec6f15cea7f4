#include "LandTestSupport.h"
#include "land/LandMainScene.h"
#include "land/LandMiniGameScene.h"
#include "minigame/MivyBird.h"
#include "minigame/MivyBirdScene.h"
#include "minigame/MivyBirdState.h"
#include "minigame/MivyBirdStateHiScore.h"
#include "support/TouchInjector.h"
#include "engine/UserDefaults.h"

namespace {

using landtest::LandScreenTest;

class LandMiniGameTest : public LandScreenTest {
protected:
    LandMiniGameScene* facility() { return open<LandMiniGameScene>("land-minigame"); }
    engine::Vec2 panelCentre(LandMiniGameScene* screen) {
        return support::TouchInjector::centreOnScreen(screen->getLayout()->searchChild(LandMiniGameScene::kPanel));
    }
};

TEST_F(LandMiniGameTest, TheStoredBestScoreShowsAndNoneReadsZero) {
    engine::UserDefaults::shared().remove(MivyBirdState::hiScoreKey());
    EXPECT_EQ(MivyBirdStateHiScore().getHiScore(), 0);
    LandMiniGameScene* screen = facility();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "mini_game01.hi_score.num"), "0");
    MivyBirdState::writeHiScore(12345);
    screen = facility();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "mini_game01.hi_score.num"), "12,345");
    shootLand("minigame");
    touches.back();
    EXPECT_NE(arrive<LandMainScene>(), nullptr);
}

TEST_F(LandMiniGameTest, ATouchThatLeavesThePanelStartsNothing) {
    LandMiniGameScene* screen = facility();
    ASSERT_NE(screen, nullptr);
    touches.press(panelCentre(screen));
    frames.step();
    touches.move(10, 300);
    touches.release({10, 300});
    settle();
    EXPECT_EQ(running<LandMiniGameScene>(), screen);
    EXPECT_NE(engine::Director::shared().runningScene(), nullptr);
}

TEST_F(LandMiniGameTest, ATouchOnThePanelStartsTheLandGameWhoseExitComesBack) {
    LandMiniGameScene* screen = facility();
    ASSERT_NE(screen, nullptr);
    touches.tap(panelCentre(screen));
    MivyBirdScene* game = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (game = running<MivyBirdScene>()) != nullptr && waitForSwitch(); }));
    EXPECT_TRUE(game->isLandMode());
    engine::Node* exit = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        engine::TextureCache::shared().waitUntilWorkerIdle();
        exit = support::SceneQuery::find("ExitBtn");
        return exit && support::SceneQuery::isShown(exit);
    }));
    settle(1.0f);  // the title's fade, with touches off
    touches.tapNode(exit);
    EXPECT_NE(arrive<LandMiniGameScene>(), nullptr) << "the exit returns to the facility";
}

}  // namespace
