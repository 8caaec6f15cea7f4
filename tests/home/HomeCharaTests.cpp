/*
 * Tests the characters that walk about on the hub's floor, both as a whole stage built from the
 * party data and as single actors placed by the test. The single-actor tests script the shared
 * random source before the actor draws from it, then step frames and read back its label,
 * position, flip and flags. The order of the scripted values must therefore match the order in
 * which the actor draws them.
 */
#include "HomeTestSupport.h"
#include "data/user/UserParty.h"
#include "engine/RandomSource.h"
#include "home/HomeSceneCharaActor.h"
#include "home/HomeSceneCharaStage.h"
#include "support/StandingPicture.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaViewBase.h"

namespace {

using hometest::HomeTest;

class HomeCharaTest : public HomeTest {
protected:
    void TearDown() override {
        // The random source is shared by the whole process, so values left in its script would
        // reach the next test.
        engine::RandomSource::shared().reset();
        HomeTest::TearDown();
    }
    static std::string label(const CharaViewBase* view) { return view->getCurrentLabel(view->getCurrentInstance()); }
    // Turns a wanted result into the raw output the source has to give for it. The bounds must be
    // those the actor draws with: 0 to 1 for the facing, 0 to 2000 for the motion.
    static uint32_t draw(int value, int low, int high) { return engine::RandomSource::outputFor(value, low, high); }
    // An actor of character 1 on a floor of 300 x 60, facing right, placed by the test.
    HomeSceneCharaActor* actor(const engine::Vec2& at) {
        // The facing draw (0: not flipped), then the first idle time (3 s).
        engine::RandomSource::shared().script({draw(0, 0, 1), 0});
        auto* made = new HomeSceneCharaActor(engine::Size(300, 60));
        EXPECT_TRUE(made->initWithCharaId(1));
        // Gives up the reference from new, so that the scene keeps the actor once it is added and
        // removeFromParent can let it go.
        made->autorelease();
        made->setPosition(at);
        scene->addChild(made);
        return made;
    }
};

TEST_F(HomeCharaTest, APartyOfThreeAndTheMainCharacterMakeFourActors) {
    // An id of 0 is an empty slot: five slots holding 1, 0, 2, 3 and 0 give three members, and the
    // main character makes four.
    engine::ValueMap party{{"party_id", engine::Value(1)}, {"own_id", engine::Value(1001)},
                           {"id1", engine::Value(1)},      {"id2", engine::Value(0)},
                           {"id3", engine::Value(2)},      {"id4", engine::Value(3)},
                           {"id5", engine::Value(0)}};
    engine::ValueMap table{{"1", engine::Value(party)}};
    // The party is replaced before the stage is created, because the stage builds its actors from
    // it.
    UserParty::destroyInstance();
    UserParty::createInstance();
    UserParty::_instance->initResponse(table);
    HomeSceneCharaStage* stage = HomeSceneCharaStage::create(engine::Size(340, 50));
    ASSERT_NE(stage, nullptr);
    const auto actors = stage->actors();
    ASSERT_EQ(actors.size(), 4u);
    for (HomeSceneCharaActor* one : actors) {
        SCOPED_TRACE(one->positionX());
        // The bounds leave a tenth of the width free at each side: 34 of 340 on the left, and 340
        // - 34 = 306 on the right.
        EXPECT_GE(one->positionX(), 34.0f);
        EXPECT_LE(one->positionX(), 306.0f);
        // The cast drops the fraction, so a y of 20.7 gives a z of -20; a lower y gives a higher
        // z.
        EXPECT_EQ(one->localZ(), -static_cast<int>(one->positionY())) << "nearer characters draw in front";
    }
    EXPECT_NE(dynamic_cast<AvatarCharaView*>(actors[0]->charaView()), nullptr) << "the dressed-up main character first";
    for (size_t i = 1; i < actors.size(); ++i) {
        EXPECT_EQ(dynamic_cast<AvatarCharaView*>(actors[i]->charaView()), nullptr) << "then the party";
    }
}

TEST_F(HomeCharaTest, TheHubPutsTheCharactersOnItsFloor) {
    HomeScene* home = open(HomeScene::kViewMain);
    ASSERT_NE(home, nullptr);
    std::vector<HomeSceneCharaStage*> stages;
    // Collects every stage instead of stopping at the first, so that a second one would fail the
    // size check.
    support::SceneQuery::findAll([&stages](engine::Node* node) {
        if (auto* stage = dynamic_cast<HomeSceneCharaStage*>(node)) stages.push_back(stage);
        return false;
    });
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0]->parent()->name(), "bese_specification_bg01_4_0");
    EXPECT_EQ(stages[0]->actors().size(), 3u) << "the returning party's two members and the main character";
}

TEST_F(HomeCharaTest, TheMotionDrawChoosesAGestureAWalkOrTheIdleLoop) {
    // The rows sit on the edges of the ranges: up to 99 a jump, from 1100 to 1699 a walk, from
    // 1700 the idle loop. Gestures make the actor busy; a walk does not.
    const struct {
        int draw;
        const char* label;
        bool busy, walking;
    } cases[] = {
        {0, "jump", true, false},         {99, "jump", true, false},    {100, "indication", true, false},
        {1099, "stretch1", true, false},  {1100, "walk1", false, true}, {1699, "walk1", false, true},
        {1700, "wait", false, false},     {2000, "wait", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        HomeSceneCharaActor* one = actor({150, 30});
        frames.step(2);
        // A walk draws its displacement after the motion, x first: here half way, no move at all.
        engine::RandomSource::shared().script({draw(c.draw, 0, 2000)});
        // 0x80000000 is half of the 32-bit range, which falls in the middle of a displacement
        // range that is even about zero.
        if (c.walking) engine::RandomSource::shared().script({0x80000000u, 0x80000000u});
        one->playMotion();
        // Nothing may be left over: a gesture or the idle loop uses one value, a walk three.
        EXPECT_EQ(engine::RandomSource::shared().scriptedRemaining(), 0u);
        EXPECT_EQ(label(one->charaView()), c.label);
        if (c.walking) EXPECT_FLOAT_EQ(one->walkDelta().x, 0.0f);
        EXPECT_EQ(one->isBusy(), c.busy);
        EXPECT_EQ(one->isWalking(), c.walking);
        one->removeFromParent();
    }
}

TEST_F(HomeCharaTest, AWalkerLooksTheWayItWalks) {
    HomeSceneCharaActor* one = actor({150, 30});
    // Right, left, right again, so that the flip is seen both set and cleared.
    for (float dx : {50.0f, -50.0f, 30.0f}) {
        SCOPED_TRACE(dx);
        one->walk(1.0f, engine::Vec2(dx, 0));
        frames.step();
        // The flip alone does not tell the direction, since it depends on which way the
        // character's picture is drawn; the helper combines the two into 1 for right and -1 for
        // left.
        const int looks = support::StandingPicture::facingOnScreen(1, one->charaView()->getLwfFlipX());
        EXPECT_EQ(looks, dx > 0 ? 1 : -1);
    }
}

TEST_F(HomeCharaTest, AWalkOverTheRightEdgeTurnsBackFacingLeft) {
    // From 290 a walk of 50 would end at 340, past the floor's width of 300, so the actor has to
    // turn on the way.
    HomeSceneCharaActor* one = actor({290, 30});
    one->walk(2.0f, engine::Vec2(50, 0));
    EXPECT_FALSE(one->charaView()->getLwfFlipX()) << "a walk to the right faces right";
    ASSERT_TRUE(frames.stepUntil([one] { return one->walkDelta().x < 0; }, 120));
    EXPECT_FLOAT_EQ(one->positionX(), 299.0f) << "set one unit inside the edge";
    EXPECT_TRUE(one->charaView()->getLwfFlipX());
    one->walk(2.0f, engine::Vec2(-50, 0));
    EXPECT_TRUE(one->charaView()->getLwfFlipX());
    // This walk starts at 299 and meets the edge again, so after it only the end state is checked,
    // not the facing.
    one->walk(2.0f, engine::Vec2(50, 0));
    EXPECT_FALSE(one->charaView()->getLwfFlipX());
    // A walk ends after its duration with the idle loop.
    frames.stepSeconds(2.2f);
    EXPECT_FALSE(one->isWalking());
    EXPECT_EQ(label(one->charaView()), "wait");
}

TEST_F(HomeCharaTest, TheIdleCountRestsWhileAGesturePlays) {
    HomeSceneCharaActor* one = actor({150, 30});
    // The second value scripted in actor(), a raw 0, gives the low end of the idle time.
    ASSERT_FLOAT_EQ(one->nextMotionTime(), 3.0f);
    // 99 is the last draw that gives a jump, a gesture long enough to be still playing three
    // frames later.
    engine::RandomSource::shared().script({draw(99, 0, 2000)});
    one->playMotion();
    ASSERT_TRUE(one->isBusy());
    const float before = one->idleElapsed();
    frames.step(3);
    ASSERT_TRUE(one->isBusy());
    EXPECT_FLOAT_EQ(one->idleElapsed(), before);
    // The gesture's end frees the actor; the next motion comes 3 to 5 s later.
    ASSERT_TRUE(frames.stepUntil([one] { return !one->isBusy(); }, 300));
    // At most the frame in which the gesture ended has been counted.
    EXPECT_LE(one->idleElapsed(), 1.0f / 30 + 1e-4f);
    // No value is scripted for this draw, so the test checks the range and not an exact time.
    EXPECT_GE(one->nextMotionTime(), 3.0f);
    EXPECT_LE(one->nextMotionTime(), 5.0f);
}

}  // namespace
