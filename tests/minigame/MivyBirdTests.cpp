#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RandomSource.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsScene.h"
#include "minigame/MIvyBirdScoreLayer.h"
#include "minigame/MivyBird.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdStateGameOver.h"
#include "minigame/MivyBirdStateRun.h"
#include "minigame/MivyBirdStateSetup.h"
#include "minigame/MivyBirdStateTitle.h"
#include "minigame/MivyBirdStateWait.h"
#include "engine/ui/AtlasText.h"
#include "support/EngineFixture.h"
#include "support/SceneQuery.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"

using engine::physics::PhysicsBody;

namespace {

class MivyBirdTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        paths = std::make_unique<support::TempPaths>();
        engine::RandomSource::shared().setSeed(1);
        scene = MivyBird::createPhysicsScene();
        bird = MivyBird::create();
        ASSERT_NE(bird, nullptr);
        scene->addChild(bird);
        engine::Director::shared().runWithScene(scene);
        // The sprite sheet arrives from the texture worker; its completion runs on a frame.
        ASSERT_TRUE(frames.stepUntil(
            [&] {
                engine::TextureCache::shared().waitUntilWorkerIdle();
                return bird->currentState() != nullptr;
            },
            10));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        paths.reset();
    }

    MivyBirdContainer& container() { return *bird->container(); }
    template <class T>
    T* stateAs() {
        return dynamic_cast<T*>(bird->currentState());
    }
    void goTo(std::unique_ptr<MivyBirdState> state) {
        container().requestState(std::move(state));
        frames.step();
    }
    PhysicsBody* birdBody() { return dynamic_cast<PhysicsBody*>(container().bird->physicsBody()); }

    std::unique_ptr<support::TempPaths> paths;
    engine::Scene* scene = nullptr;
    MivyBird* bird = nullptr;
};

}  // namespace

TEST_F(MivyBirdTest, SetupLastsOneFrameThenTheTitleShows) {
    EXPECT_NE(stateAs<MivyBirdStateSetup>(), nullptr);
    frames.step();
    EXPECT_NE(stateAs<MivyBirdStateTitle>(), nullptr);
    EXPECT_EQ(container().groundTiles.empty(), false);
    EXPECT_NE(container().bird, nullptr);
}

TEST_F(MivyBirdTest, CountdownShowsThreeTwoOneAndRunsAfterTwoSeconds) {
    goTo(std::make_unique<MivyBirdStateWait>());
    auto* wait = stateAs<MivyBirdStateWait>();
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(wait->countdownLabel(), nullptr);
    EXPECT_EQ(wait->countdownLabel()->text(), "3");
    // Each number shows for half a second: just past 0.5 s the label reads "2".
    frames.step(16);
    EXPECT_EQ(wait->countdownLabel()->text(), "2");
    frames.step(15);
    EXPECT_EQ(wait->countdownLabel()->text(), "1");
    frames.step(15);
    EXPECT_EQ(wait->countdownLabel()->text(), "0");
    frames.step(13);  // 59 frames: still counting
    EXPECT_NE(stateAs<MivyBirdStateWait>(), nullptr);
    frames.step(3);
    EXPECT_NE(stateAs<MivyBirdStateRun>(), nullptr);
}

TEST_F(MivyBirdTest, PillarPairsStartBeyondTheRightEdgeAndKeepTheirSpacing) {
    goTo(std::make_unique<MivyBirdStateRun>());
    auto* run = stateAs<MivyBirdStateRun>();
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->pairs().size(), 6u);
    EXPECT_FLOAT_EQ(run->pairs().front()->positionX(), 688);
    for (const auto* pair : run->pairs()) {
        EXPECT_GE(pair->positionY(), -50);
        EXPECT_LT(pair->positionY(), 90);
    }
    // A very long frame recycles several pairs at once.
    for (float dt : {1 / 30.f, 9.0f, 1 / 30.f, 4.5f}) {
        run->update(dt);
        const auto& pairs = run->pairs();
        for (size_t i = 1; i < pairs.size(); ++i) {
            EXPECT_NEAR(pairs[i]->positionX() - pairs[i - 1]->positionX(), 120, 1e-3) << dt;
        }
    }
}

TEST_F(MivyBirdTest, ATapThrowsTheBirdUpOnlyBelowTheTopEdge) {
    goTo(std::make_unique<MivyBirdStateRun>());
    frames.step(10);
    ASSERT_NE(birdBody(), nullptr);
    support::TouchInjector touches;
    touches.tap({100, 100});
    EXPECT_EQ(birdBody()->velocity(), engine::Vec2(0, 20));

    container().bird->setPositionY(330);
    birdBody()->setVelocity({0, -3});
    touches.tap({100, 100});
    EXPECT_EQ(birdBody()->velocity(), engine::Vec2(0, -3));
}

TEST_F(MivyBirdTest, SeveralGameOverContactsInOneStepStartOneGameOver) {
    goTo(std::make_unique<MivyBirdStateRun>());
    auto* run = stateAs<MivyBirdStateRun>();
    ASSERT_NE(run, nullptr);
    engine::UserDefaults::shared().setInt(MivyBirdState::hiScoreKey(), 2);

    auto* pillar = PhysicsBody::createBox({10, 10});
    pillar->setCategoryBitmask(MivyBirdStateRun::kCategoryObstacle);
    engine::physics::PhysicsContact contact{birdBody()->shapes().front(), pillar->shapes().front()};
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(run->onContactBegin(contact));
    frames.step();
    auto* over = stateAs<MivyBirdStateGameOver>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->score(), 0);
    EXPECT_EQ(over->hiScore(), 2);
    EXPECT_EQ(engine::UserDefaults::shared().intFor(MivyBirdState::hiScoreKey()), 2);
}

TEST_F(MivyBirdTest, TheScoreCountsWhenTheBirdLeavesASensorAndBetterScoresAreStored) {
    goTo(std::make_unique<MivyBirdStateRun>());
    auto* run = stateAs<MivyBirdStateRun>();
    auto* sensor = PhysicsBody::createBox({10, 10});
    sensor->setCategoryBitmask(MivyBirdStateRun::kCategoryScore);
    engine::physics::PhysicsContact contact{birdBody()->shapes().front(), sensor->shapes().front()};
    EXPECT_FALSE(run->onContactBegin(contact));  // passes through
    EXPECT_EQ(run->score(), 0);
    run->onContactSeparate(contact);
    run->onContactSeparate(contact);
    EXPECT_EQ(run->score(), 2);

    engine::UserDefaults::shared().setInt(MivyBirdState::hiScoreKey(), 2);
    run->onGameOver();  // equal: not stored again, but not lower either
    EXPECT_EQ(MivyBirdState::readHiScore(), 2);
    run->onContactSeparate(contact);
    run->onGameOver();
    EXPECT_EQ(MivyBirdState::readHiScore(), 3);
    frames.step();
    auto* over = stateAs<MivyBirdStateGameOver>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->score(), 3);
    EXPECT_EQ(over->hiScore(), 3);
}

TEST_F(MivyBirdTest, APlayedRunEndsOnTheGroundWithoutTaps) {
    goTo(std::make_unique<MivyBirdStateRun>());
    ASSERT_TRUE(frames.stepUntil([&] { return stateAs<MivyBirdStateGameOver>() != nullptr; }, 600));
}

TEST_F(MivyBirdTest, RetryGoesStraightToTheCountdownAndTitleToTheTitle) {
    struct Case {
        bool retry;
        bool countdown;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        goTo(std::make_unique<MivyBirdStateGameOver>(3, 5));
        auto* over = stateAs<MivyBirdStateGameOver>();
        ASSERT_NE(over, nullptr);
        if (c.retry) {
            over->onPushedRetryButton(nullptr);
        } else {
            over->onPushedTitleButton(nullptr);
        }
        EXPECT_FALSE(engine::Director::shared().eventDispatcher().isEnabled());
        frames.stepSeconds(0.5f);  // the fade to black
        frames.step(2);            // setup, then its successor
        if (c.countdown) {
            EXPECT_NE(stateAs<MivyBirdStateWait>(), nullptr);
            EXPECT_TRUE(engine::Director::shared().eventDispatcher().isEnabled());
        } else {
            EXPECT_NE(stateAs<MivyBirdStateTitle>(), nullptr);
        }
        EXPECT_FALSE(container().retry);
        engine::Director::shared().eventDispatcher().setEnabled(true);
    }
}

TEST_F(MivyBirdTest, TheResultShowsTheScoreAndTheBestScore) {
    goTo(std::make_unique<MivyBirdStateGameOver>(7, 9));
    auto* score = dynamic_cast<engine::ui::AtlasText*>(support::SceneQuery::find("Frame.Score.Num"));
    auto* best = dynamic_cast<engine::ui::AtlasText*>(support::SceneQuery::find("Frame.HiScore.Num"));
    ASSERT_NE(score, nullptr);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(score->string(), "7");
    EXPECT_EQ(best->string(), "9");
    EXPECT_FALSE(support::SceneQuery::find("GameOver")->isVisible());
}

TEST_F(MivyBirdTest, OnlyTheLandVariantOffersTheExitButton) {
    frames.step();  // the title
    ASSERT_NE(stateAs<MivyBirdStateTitle>(), nullptr);
    EXPECT_FALSE(support::SceneQuery::find("ExitBtn")->isVisible());
    EXPECT_FALSE(support::SceneQuery::find("RankingBtn")->isVisible());
    EXPECT_TRUE(support::SceneQuery::find("GameStartBtn")->isVisible());

    engine::Scene* landScene = MivyBird::createPhysicsScene();
    MivyBird* land = MivyBird::createForLand();
    landScene->addChild(land);
    engine::Director::shared().replaceScene(landScene);
    ASSERT_TRUE(frames.stepUntil(
        [&] {
            engine::TextureCache::shared().waitUntilWorkerIdle();
            return land->currentState() != nullptr;
        },
        10));
    frames.step(20);  // the title's fade, with touches off
    int exits = 0;
    land->container()->onExitToLand = [&] { ++exits; };
    engine::Node* exit = support::SceneQuery::find("ExitBtn");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(support::SceneQuery::isShown(exit));
    EXPECT_TRUE(support::SceneQuery::isShown(support::SceneQuery::find("RankingBtn")));
    support::TouchInjector touches;
    touches.tapNode(exit);
    EXPECT_EQ(exits, 1);
}

// A player who taps whenever the bird sinks below the next gap's centre flies through pillars:
// the run is playable with taps alone.
TEST_F(MivyBirdTest, TapsThroughGapsScore) {
    goTo(std::make_unique<MivyBirdStateRun>());
    auto* run = stateAs<MivyBirdStateRun>();
    ASSERT_NE(run, nullptr);
    support::TouchInjector touches;
    int best = 0;
    for (int frame = 0; frame < 900 && stateAs<MivyBirdStateRun>(); ++frame) {
        engine::Sprite* b = container().bird;
        float birdX = b->positionX();
        float gapCentre = 160;
        for (const auto* pair : run->pairs()) {
            if (pair->positionX() + pair->contentSize().width > birdX - 8) {
                gapCentre = pair->positionY() + 160;
                break;
            }
        }
        if (b->positionY() < gapCentre && birdBody()->velocity().y < 5) touches.tap({284, 160});
        best = run->score();
        frames.step();
    }
    EXPECT_GE(best, 3);
}
