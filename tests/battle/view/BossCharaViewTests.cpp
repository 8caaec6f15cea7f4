/*
 * Plays the boss view's motions frame by frame and checks its movie, picture, size, callbacks,
 * pause and touch. Events in the movie drive the callbacks: hit and effect events report while a
 * motion runs, and an end event runs the stored end callback. That callback stays stored until a
 * later motion replaces or clears it, so the order of the play calls matters. The last test reads
 * the movie files directly and checks that they hold the labels and events the view relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/BossCharaView.h"
#include "support/MovieAssets.h"
#include "ui/TouchClock.h"

namespace {

class BossCharaViewTest : public battleviewtest::BattleViewFixture {
protected:
    // ASSERT_NE cannot be used in a function that returns a value, so a failed create is recorded
    // and null goes back to the caller.
    BossCharaView* make(int type) {
        BossCharaView* boss = BossCharaView::create(type, 3);
        EXPECT_NE(boss, nullptr) << type;
        if (!boss) return nullptr;
        boss->setPosition(284, 160);
        scene->addChild(boss);
        return boss;
    }
    static std::string rootLabel(BossCharaView* boss) { return boss->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot); }
};

TEST_F(BossCharaViewTest, EachOfTheThreeBossesWearsTheCharactersPictureInItsOwnMovie) {
    struct Case {
        int type;
        const char* file;
        const char* picture;
        bool mirrored;
        float shown;
    };
    // The last value is the factor from the movie's size to the view's: at 0.75, a 200 by 100
    // movie gives a content size of 150 by 75.
    const Case cases[] = {{1, "boss_golem/boss_golem.lwf", "PACK_boss_golem.png", true, 1.0f},
                          {2, "boss_robot/boss_robot.lwf", "PACK_boss_robot.png", true, 0.75f},
                          {3, "boss_dragon/boss_dragon.lwf", "PACK_dragon.png", true, 0.8f}};
    for (const Case& c : cases) {
        EXPECT_EQ(BossCharaView::getFilePath(c.type), c.file);
        BossCharaView* boss = make(c.type);
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->isVisible());
        EXPECT_EQ(boss->getCharaViewType(), c.type);
        LWFNodeEx* movie = boss->getLWFNode();
        EXPECT_EQ(movie->filePath(), std::string(BossCharaView::kMovieFolder) + c.file);
        // The 3 in the path is the character id that make() passes to create. The type picks the
        // movie and the id picks the picture put into it, so the three bosses show the same image
        // here.
        EXPECT_EQ(movie->imageMap().at(c.picture), "image/chara/3/chara.png");
        EXPECT_EQ(movie->getLwfFlipX(), c.mirrored);
        const engine::Size size = movie->getLwfContentSize();
        EXPECT_EQ(boss->getContentSize(), engine::Size(size.width * c.shown, size.height * c.shown));
    }
    // 0 and 4 lie just outside the known types 1 to 3. The caller gets null instead of a default
    // boss, and must check for it.
    EXPECT_EQ(BossCharaView::create(4, 3), nullptr);
    EXPECT_EQ(BossCharaView::create(0, 3), nullptr);
    EXPECT_EQ(BossCharaView::getFilePath(4), "");
}

TEST_F(BossCharaViewTest, OnlyTheGolemHasASecondSkill) {
    for (int type : {1, 2, 3}) {
        BossCharaView* boss = make(type);
        boss->playSkill2({}, {});
        // Types 2 and 3 do not ignore the call: they play skill1 in place of the second skill.
        EXPECT_EQ(rootLabel(boss), type == 1 ? "skill2" : "skill1") << type;
    }
}

TEST_F(BossCharaViewTest, TheStoredEndCallbackRunsAtEveryEndEvent) {
    BossCharaView* boss = make(2);
    int ends = 0;
    boss->playEntry([&] { ++ends; });
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }, 200));
    EXPECT_FALSE(boss->isVisible()) << "the end step hides the boss";
    // Another motion's end, with no start in between, runs it again.
    boss->getLWFNode()->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "appeal");
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 2; }, 200));
    // playWait takes no callback and clears the stored one. The 120 frames that follow leave time
    // for a late end event, which would raise the count to 3.
    boss->playWait();
    frames.step(120);
    EXPECT_EQ(ends, 2) << "a motion without an end callback clears it";
}

TEST_F(BossCharaViewTest, AttacksReportTheirHitAndSkillsTheirEffectAndDownIsSeen) {
    BossCharaView* boss = make(1);
    std::vector<int> hits;
    int attackEnds = 0;
    boss->playAttack([&] { ++attackEnds; }, [&](int n) { hits.push_back(n); });
    ASSERT_TRUE(frames.stepUntil([&] { return attackEnds == 1; }, 200));
    // Two separate events each report the value 1, so one attack calls the hit callback twice
    // before its end.
    EXPECT_EQ(hits, (std::vector<int>{1, 1})) << "attack1_effect_1 and attack1_hit1";

    int effects = 0, skillEnds = 0;
    boss->playSkill1([&] { ++skillEnds; }, [&] { ++effects; });
    ASSERT_TRUE(frames.stepUntil([&] { return skillEnds == 1; }, 200));
    EXPECT_EQ(effects, 2) << "skill1_effect_1 and skill1_effect";
    boss->playSkill2([&] { ++skillEnds; }, [&] { ++effects; });
    ASSERT_TRUE(frames.stepUntil([&] { return skillEnds == 2; }, 200));
    // The counters run on from the first skill: skill1 brought effects to 2, and skill2 adds a
    // single one, making 3.
    EXPECT_EQ(effects, 3);

    boss->playDown({});
    EXPECT_TRUE(boss->isPlayingDown());
    frames.step(60);
    // The down state outlasts the motion's start and is still set after 60 frames; the damage
    // motion below clears it at once.
    EXPECT_TRUE(boss->isPlayingDown()) << "the boss stays down";
    boss->playDamage({});
    EXPECT_FALSE(boss->isPlayingDown());
}

TEST_F(BossCharaViewTest, PausingHoldsTheMovieAndATapIsAShortTouch) {
    BossCharaView* boss = make(3);
    boss->playWalk();
    // Two frames get the walk going before its frame number is taken as the mark. Ten paused
    // frames must not move it, and one step after resume must move it by exactly one, so no paused
    // time is caught up.
    frames.step(2);
    lwf::Movie* root = boss->getLWFNode()->player()->rootMovie();
    const int frame = root->currentFrame();
    boss->pause();
    frames.step(10);
    EXPECT_EQ(root->currentFrame(), frame);
    boss->resume();
    frames.step();
    EXPECT_EQ(root->currentFrame(), frame + 1);

    TouchClock::followGameTime();
    int taps = 0;
    boss->setTouchCallbackFunc(TouchBase::ShortTouch, [&](engine::Node*) { ++taps; });
    // This is the point where make() put the boss. The clock source is static state, so it is
    // reset right after the tap, before the count is checked.
    touches.tap(284, 160);
    TouchClock::setSource({});
    EXPECT_EQ(taps, 1);
}

TEST_F(BossCharaViewTest, TheBossMoviesCarryTheMotionsAndEventsTheViewBinds) {
    for (int type : {1, 2, 3}) {
        support::MovieAssets movie(BossCharaView::kMovieFolder + BossCharaView::getFilePath(type));
        ASSERT_TRUE(movie.loaded()) << movie.error();
        const auto events = support::MovieAssets::events(movie.root());
        std::vector<std::string> labels = {"entry", "appeal", "damage", "down", "walk", "wait", "attack1", "skill1"};
        if (type == 1) labels.push_back("skill2");
        for (const std::string& label : labels) {
            EXPECT_TRUE(support::MovieAssets::hasLabel(movie.root(), label)) << type << " " << label;
            // The wait label is let off the end event, in line with playWait, which has no end
            // callback to run.
            if (label != "wait") {
                EXPECT_TRUE(events.count(label + "_end")) << type << " " << label;
            }
        }
        for (const char* hit : BossCharaView::kHitEvents) EXPECT_TRUE(events.count(hit)) << type << " " << hit;
        EXPECT_TRUE(events.count("skill1_effect_1") && events.count("skill1_effect")) << type;
        if (type == 1) {
            EXPECT_TRUE(events.count("skill2_effect_1"));
        }
    }
    EXPECT_TRUE(support::MovieAssets("flash/lwf/boss/boss_golem/boss_golem.lwf").hasImage("PACK_boss_golem.png"));
    EXPECT_TRUE(support::MovieAssets("flash/lwf/boss/boss_robot/boss_robot.lwf").hasImage("PACK_boss_robot.png"));
    EXPECT_TRUE(support::MovieAssets("flash/lwf/boss/boss_dragon/boss_dragon.lwf").hasImage("PACK_dragon.png"));
}

}  // namespace
