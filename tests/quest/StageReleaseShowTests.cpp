#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "quest/FlashStageIcon.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryRelease.h"
#include "quest/StageRoad.h"
#include "quest/StageSelectScene.h"
#include "quest/StageSelectSceneLayer.h"
#include "quest/StageSelectSceneMap.h"
#include "support/SceneQuery.h"
#include "ui/AvatarCharaView.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "ui/LWFNodeEx.h"
#include "frame/Header.h"
#include "frame/HeaderEx.h"

namespace {

using namespace questtest;

// The show of what a clear opened on the stage map, stepped frame by frame for the account
// "story-map": its first area holds stages 1 and 2 (the road 1 -> 2, stage 2 an invasion stage),
// its second area stages 3 and 6 (no road between them, 6 the witch's side story).
class StageReleaseShowTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        makers.install({"friend-select", "home", "event-entrance", "chara-quest-select"});
    }
    // Opens the stage map on the release of `released` and steps until the show has begun (the
    // area button hidden); the frames counted from then on.
    StageSelectScene* openOnRelease(int area, int stage, const std::vector<int>& released) {
        StoryManager* story = StoryManager::getOrCreate();
        story->setReleaseKind(StoryManager::kReleaseStage);
        story->setReleaseMasterIds(released);
        quietGhosts(2);
        StoryManager::getOrCreate()->setContinentId(1);
        engine::Scene* next = SceneFactory::createScene(
            StageSelectScene::kScreenName, {{"continent", Value(1)}, {"area", Value(area)}, {"stage", Value(stage)}});
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        StageSelectScene* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = running<StageSelectScene>();
            return screen && screen->layer() && !shown(screen->layer(), "area_select_button");
        }));
        elapsed = 0;
        return screen;
    }
    // Steps one frame at a time until `done` holds, counting the frames.
    bool stepCounting(const std::function<bool()>& done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            support::ApiSteps::waitForIdle();
            frames.step();
            ++elapsed;
        }
        return done();
    }
    static bool anyRoadVisible(StageSelectScene* screen, int stageId) {
        auto it = screen->stageRoads().find(stageId);
        if (it == screen->stageRoads().end()) return false;
        for (const auto& [from, road] : it->second) {
            if (road->isVisible()) return true;
        }
        return false;
    }
    // How far the road has grown, from 0 to 1.
    float roadGrowth(StageSelectScene* screen, int stageId) {
        StageRoad* road = screen->stageRoads().at(stageId).begin()->second;
        if (fullRoad == 0) fullRoad = road->scaleX();
        return fullRoad > 0 ? road->scaleX() / fullRoad : 0.0f;
    }
    static std::string motion(StageSelectScene* screen) {
        lwf::Movie* chara = screen->avatar()->player()->findMovie("_root.chara");
        return chara ? chara->currentLabel() : "";
    }
    // Ends the clear or release animation on screen with a tap.
    void tapAway() { touches.tap(284, 160); }
    // Taps each frame until the clear animation has gone; the count starts again there.
    bool tapClearAway(StageSelectScene* screen) {
        const bool gone = stepCounting([&] {
            if (!child<FlashStoryClear>(screen)) return true;
            tapAway();
            return false;
        }, 300);
        elapsed = 0;
        return gone;
    }
    // The map is off for the player: the map, the header and both buttons, and the icons until
    // the avatar reaches a released stage.
    static void expectLocked(StageSelectScene* screen, bool icons = false) {
        EXPECT_FALSE(shown(screen->layer(), "area_select_button"));
        EXPECT_FALSE(shown(screen->layer(), "event_button"));
        for (const auto& [id, icon] : screen->stageIcons()) {
            if (icons) EXPECT_FALSE(icon->getTouchEnabled()) << id;
        }
        if (Header* header = screen->headerFrame() ? screen->headerFrame()->getHeader() : nullptr) {
            EXPECT_FALSE(header->getTouchEnable());
        }
    }

    int elapsed = 0;
    // The road's stretch when whole, read before it starts to grow.
    float fullRoad = 0;
};

// The avatar stands on stage 2 (the next quest's stage): the camera first goes to the road's
// start, stage 1, in 0.5 s and the road starts a second later; it grows for 1.0 s, then the
// avatar goes to the new stage, its icon appears and the release animation plays.
TEST_F(StageReleaseShowTest, OneStageWaitsClearsMovesTheCameraGrowsTheRoadAndReleases) {
    StageSelectScene* screen = openOnRelease(1, 0, {2});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentStageId(), 2);
    EXPECT_FALSE(screen->stageIcons().at(2)->isVisible());
    EXPECT_FALSE(anyRoadVisible(screen, 2));
    roadGrowth(screen, 2);
    expectLocked(screen, true);

    // 1 s, then the clear animation.
    ASSERT_TRUE(stepCounting([screen] { return child<FlashStoryClear>(screen) != nullptr; }));
    EXPECT_NEAR(elapsed, 30, 1);
    ASSERT_TRUE(tapClearAway(screen));
    // 1 s of wait, 0.5 s of camera and 1 s more before the road appears.
    ASSERT_TRUE(stepCounting([screen] { return anyRoadVisible(screen, 2); }));
    EXPECT_NEAR(elapsed, 30 + 30, 2);
    expectLocked(screen, true);
    // Half way through its second the road is half grown; the icon still hidden.
    stepCounting([] { return false; }, 15);
    EXPECT_GT(roadGrowth(screen, 2), 0.3f);
    EXPECT_LT(roadGrowth(screen, 2), 0.7f);
    EXPECT_FALSE(screen->stageIcons().at(2)->isVisible());
    ASSERT_TRUE(stepCounting([screen] { return child<FlashStoryRelease>(screen) != nullptr; }, 60));
    EXPECT_NEAR(elapsed, 30 + 30 + 30, 3);
    EXPECT_TRUE(screen->stageIcons().at(2)->isVisible());
    EXPECT_FLOAT_EQ(roadGrowth(screen, 2), 1.0f);
    // The avatar stands on the new stage already: it warps there, arrives and cheers.
    EXPECT_EQ(motion(screen), "magic_move");
    ASSERT_TRUE(stepCounting([screen] { return motion(screen) == "joy"; }, 120));
    expectLocked(screen);
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashStoryRelease>(screen)) tapAway();
        return StoryManager::getOrCreate()->getReleaseKind() == StoryManager::kReleaseNone;
    }));
    EXPECT_TRUE(conversations.empty());
    EXPECT_TRUE(shown(screen->layer(), "area_select_button"));
    EXPECT_TRUE(stepUntil([&] { return !server->received(StoryManager::kGhostDataPath).empty(); }, 10))
        << "start ran at once";
}

// Standing on the road's start, the road grows a second after the clear animation.
TEST_F(StageReleaseShowTest, OnTheRoadsStartTheRoadGrowsWithoutACameraMove) {
    StageSelectScene* screen = openOnRelease(1, 1, {2});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentStageId(), 1);
    ASSERT_TRUE(stepCounting([screen] { return child<FlashStoryClear>(screen) != nullptr; }));
    roadGrowth(screen, 2);
    ASSERT_TRUE(tapClearAway(screen));
    ASSERT_TRUE(stepCounting([screen] { return anyRoadVisible(screen, 2); }));
    EXPECT_NEAR(elapsed, 30, 2);
    stepCounting([] { return false; }, 15);
    shots.shoot(frames, "story", "release-show-road");
    // Grown, the avatar runs to the neighbour and cheers there.
    ASSERT_TRUE(stepCounting([screen] { return child<FlashStoryRelease>(screen) != nullptr; }, 40));
    EXPECT_EQ(motion(screen), "run2");
    stepCounting([] { return false; }, 12);
    shots.shoot(frames, "story", "release-show-run");
    ASSERT_TRUE(stepCounting([screen] { return motion(screen) == "joy"; }, 60));
    EXPECT_EQ(screen->currentStageId(), 2);
}

// Two stages play one after the other, the ids consumed one by one; neither has a road under it,
// so the camera goes to each stage itself. The side story's stage is visited after the show and
// its sub tutorial attached; a due conversation plays first and its end starts the map.
TEST_F(StageReleaseShowTest, TwoStagesPlayInTurnThenTheConversationThenTheSideStoryStage) {
    StoryManager::getOrCreate()->setStoryConversationId(9901);
    // The clear that opened both: the forest path's first quest and the witch's.
    ValueMap quests = popuptest::fixtureTable("../accounts/story-map/tables/user_quest.json");
    quests["90"] = Value(row({{"quest_id", Value(1004)}, {"state", Value(1)}}));
    quests["91"] = Value(row({{"quest_id", Value(2001)}, {"state", Value(1)}}));
    popuptest::load<UserQuest>(quests);
    StageSelectScene* screen = openOnRelease(2, 3, {3, 6});
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->stageIcons().count(3) && screen->stageIcons().count(6));
    EXPECT_TRUE(screen->stageRoads().empty());
    ASSERT_TRUE(stepCounting([screen] { return child<FlashStoryClear>(screen) != nullptr; }));
    ASSERT_TRUE(tapClearAway(screen));
    ASSERT_TRUE(stepCounting([screen] { return child<FlashStoryRelease>(screen) != nullptr; }, 200));
    EXPECT_TRUE(screen->stageIcons().at(3)->isVisible());
    EXPECT_FALSE(screen->stageIcons().at(6)->isVisible());
    EXPECT_EQ(StoryManager::getOrCreate()->getReleaseMasterIds(), (std::vector<int>{3, 6}));
    tapAway();
    ASSERT_TRUE(stepCounting([] { return StoryManager::getOrCreate()->getReleaseMasterIds() == std::vector<int>{6}; }));
    expectLocked(screen);
    EXPECT_EQ(screen->pendingKeyCharacterStage(), 0);
    ASSERT_TRUE(stepUntil([&] {
        if (child<FlashStoryRelease>(screen)) tapAway();
        return StoryManager::getOrCreate()->getReleaseKind() == StoryManager::kReleaseNone;
    }));
    EXPECT_TRUE(screen->stageIcons().at(6)->isVisible());
    ASSERT_EQ(conversations, (std::vector<int>{9901}));
    EXPECT_TRUE(server->received(StoryManager::kGhostDataPath).empty()) << "start waits for the conversation";
    EXPECT_EQ(screen->pendingKeyCharacterStage(), 6);
    // The conversation's end pops back and runs start: the avatar walks to the side story.
    ASSERT_TRUE(conversationEnd);
    conversationEnd();
    ASSERT_TRUE(stepUntil([&] { return !server->received(StoryManager::kGhostDataPath).empty(); }));
    EXPECT_EQ(screen->pendingKeyCharacterStage(), 0);
    ASSERT_TRUE(stepUntil([&] { return screen->currentStageId() == 6; }));
}

}  // namespace
