/*
 * Opens the stage map and the area map with a chosen tutorial step in the user's row, then checks
 * whether the tutorial overlay hangs on the screen, what the main script count is, and whether the
 * map or the quest list may be dragged. A looped case destroys the tutorial service, loads the row
 * and only then opens the screen, so nothing carries over from the case before. Two tests write
 * their own main script to the writable path before the service is first used, which makes the
 * touch, wait and finish steps predictable.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/user/UserTutorial.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "quest/AreaSelectSceneLayer.h"
#include "quest/StageSelectSceneLayer.h"
#include "quest/TableQuestSelect.h"
#include "tutorial/TutorialService.h"

namespace {

using namespace questtest;

// The story maps' steps of the main tutorial and of their own screen tutorials, over the
// package's tutorial scripts.
class StoryMapTutorialTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        makers.install({"friend-select", "home"});
        TutorialService::destroyInstance();
        // The lists these steps follow are stage 2's.
        makePlainStage(2);
    }
    void TearDown() override {
        TutorialService::destroyInstance();
        UserTutorial::destroyInstance();
        QuestScreenTest::TearDown();
    }
    // The flags default to 0, meaning no screen tutorial has been seen yet.
    static void setTutorial(int mainStep, int sub2Flags = 0) {
        popuptest::load<UserTutorial>(
            ValueMap{{"1", Value(row({{"main_step", Value(mainStep)}, {"sub2_flags", Value(sub2Flags)}}))}});
    }
    // A service that does not exist, or has no overlay, counts as not attached. The parent is
    // compared with the given screen, so an overlay on another node does not pass.
    static bool attachedTo(engine::Node* screen) {
        if (!TutorialService::hasInstance()) return false;
        engine::Layer* layer = TutorialService::getInstance()->tutorialLayer();
        return layer && layer->parent() == screen;
    }
    // A path that finds no scroll view counts as not touchable.
    static bool mapTouchable(CSLoaderEx* layer, const char* path) {
        auto* scroll = layer->searchChild<engine::ui::ScrollView>(path);
        return scroll && scroll->isTouchEnabled();
    }
};

TEST_F(StoryMapTutorialTest, TheStageMapAttachesTheMainScriptUpToStepTwoAndHoldsTheMap) {
    for (int step : {2, 3}) {
        SCOPED_TRACE(step);
        TutorialService::destroyInstance();
        setTutorial(step);
        StageSelectScene* screen = openStageMap(1);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(attachedTo(screen), step == 2);
        // At step 3 the service may not exist at all, which is counted as 0 just like an idle one.
        EXPECT_EQ(TutorialService::hasInstance() ? TutorialService::getInstance()->mainCount() : 0, step == 2 ? 1 : 0);
    }
}

TEST_F(StoryMapTutorialTest, OpeningAListFollowsTheMainStep) {
    struct Case {
        int step;
        int sub2;
        int mainCount;      // the main script count after the list opened
        bool dragStopped;   // the list keeps still under the tutorial's hand
    } cases[] = {
        {4, 0, 12, true},   // hands over to the second quest-selection script
        {5, 0, 1, false},   // attaches the next main script and stops there
        {7, 0, 0, false},   // no script runs: nothing to continue
        {7, 2, 0, false},   // its own tutorial already seen
    };
    for (const Case& c : cases) {
        // The trace packs both values in one number: 72 is step 7 with flags 2.
        SCOPED_TRACE(c.step * 10 + c.sub2);
        TutorialService::destroyInstance();
        setTutorial(c.step, c.sub2);
        StageSelectScene* screen = openStageMap(1);
        ASSERT_NE(screen, nullptr);
        tapIcon(screen, 2);
        frames.step();
        ASSERT_TRUE(screen->isQuestTableOpen());
        EXPECT_EQ(TutorialService::getInstance()->mainCount(), c.mainCount);
        EXPECT_EQ(!screen->questTable(2)->dragScroll(), c.dragStopped);
        // Where no script ran the count is 0, and there the overlay is not asked about.
        if (c.mainCount > 0) EXPECT_TRUE(attachedTo(screen));
    }
}

TEST_F(StoryMapTutorialTest, AWaitingScriptGoesOnWhenTheListOpensAndWhenItCloses) {
    // A script that lets the tap on the map through, then waits for the list to close.
    paths.writeFile("writable/tutorial/main/1.xml",
                    "<?xml version=\"1.0\"?><tutorial><touch/><wait/><finish/></tutorial>");
    // Step 3 is the one at which the stage map attaches nothing by itself, so the overlay attached
    // below is the test's own.
    setTutorial(3);
    StageSelectScene* screen = openStageMap(1);
    ASSERT_NE(screen, nullptr);
    TutorialService* tutorial = TutorialService::getInstance();
    ASSERT_TRUE(tutorial->attachTutorialLayer(screen));
    ASSERT_TRUE(tutorial->isActive());
    // The tap on stage 2 uses up the touch step, and the open list then stands at the wait step.
    tapIcon(screen, 2);
    frames.step();
    ASSERT_TRUE(screen->isQuestTableOpen());
    EXPECT_TRUE(tutorial->isActive()) << "on to the wait";
    EXPECT_TRUE(attachedTo(screen));
    EXPECT_FALSE(screen->questTable(2)->dragScroll());
    screen->callbackStageSelectButton(nullptr);
    EXPECT_FALSE(attachedTo(screen)) << "the close ran the script to its finish, which took the overlay off";
}

TEST_F(StoryMapTutorialTest, PastTheMainTutorialTheListContinuesOnlyAnUnseenStageTutorial) {
    paths.writeFile("writable/tutorial/main/1.xml",
                    "<?xml version=\"1.0\"?><tutorial><touch/><wait/><finish/></tutorial>");
    // Both rounds attach the overlay by hand, so the flag is the only difference. With 0 the list
    // is held still; with the stage tutorial's flag set it can be dragged at once.
    for (int sub2 : {0, static_cast<int>(PHPDefine::kSub2TutorialStageSelect1)}) {
        SCOPED_TRACE(sub2);
        TutorialService::destroyInstance();
        setTutorial(7, sub2);
        StageSelectScene* screen = openStageMap(1);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(TutorialService::getInstance()->attachTutorialLayer(screen));
        tapIcon(screen, 2);
        frames.step();
        ASSERT_TRUE(screen->isQuestTableOpen());
        EXPECT_EQ(screen->questTable(2)->dragScroll(), sub2 != 0);
    }
}

TEST_F(StoryMapTutorialTest, TheAreaMapAttachesTheMainScriptBelowStepThreeAndItsOwnFromLevelTwenty) {
    struct Case {
        int step;
        int lv;
        int sub2;
        bool attached;
        bool mapHeld;
    } cases[] = {
        {2, 1, 0, true, true},
        {7, 20, 0, true, false},
        {7, 20, PHPDefine::kSub2TutorialAreaSelect, false, false},
        {7, 19, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.lv) + "/" + std::to_string(c.sub2));
        TutorialService::destroyInstance();
        // The tutorial and status rows both go in before the map opens, because the overlay is
        // checked straight after opening with no frame between.
        setTutorial(c.step, c.sub2);
        popuptest::load<UserStatus>(ValueMap{{"1", Value(row({{"lv", Value(c.lv)}, {"actpt", Value(30)},
                                                              {"actpt_max", Value(30)}}))}});
        AreaSelectScene* screen = openAreaMap();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(attachedTo(screen), c.attached);
        EXPECT_EQ(!mapTouchable(screen->layer(), "map"), c.mapHeld);
    }
}

}  // namespace
