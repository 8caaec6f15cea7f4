/*
 * Plays the battle's one-shot LWF animations a frame at a time and checks the digits, labels,
 * callbacks and visibility that result. A test adds an effect to the fixture's scene, calls a
 * start method, steps until a movie event, a loop count or an end callback turns up, and then
 * reads the movies' current frames and labels. Digit movies are read by frame number: digit d
 * stands at frame d + 1, and frame 11 is a place without a digit. Several tests start the same
 * effect again, to show that the latest value and callback count. Time is counted in frames, 30 to
 * the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/BattleMoveCutinLWF.h"
#include "battle/view/BigBossEncountLWF.h"
#include "battle/view/BossBattleLWF.h"
#include "battle/view/BossEncountLWF.h"
#include "battle/view/ComboLWF.h"
#include "battle/view/DamageLetterLWF.h"
#include "battle/view/DamageNumberLWF.h"
#include "battle/view/EvilEncountLWF.h"
#include "battle/view/GameOverLWF.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/IntrusionEncountLWF.h"
#include "battle/view/ItemDropLWF.h"
#include "battle/view/MatchStartLWF.h"
#include "battle/view/OverKillLWF.h"
#include "battle/view/ResurrectionLWF.h"
#include "battle/view/SituationBackLWF.h"
#include "battle/view/SituationFrontLWF.h"
#include "battle/view/StageClearLWF.h"
#include "battle/view/TurnCountLWF.h"
#include "battle/view/WinLWF.h"
#include "ui/LabelEx.h"

namespace {

// Helpers that return a value use EXPECT, because gtest's ASSERT macros only compile in functions
// that return void. They record the failure and hand back nullptr or -1.
class BattleEffectLWFTest : public battleviewtest::BattleViewFixture {
protected:
    // Takes an effect whose movie is already loaded when create returns. TurnCountLWF loads its
    // movie in start, so its test puts it into the scene by hand.
    template <class T>
    T* add(T* effect) {
        EXPECT_NE(effect, nullptr);
        if (!effect) return nullptr;
        EXPECT_NE(effect->getLWFNode(), nullptr) << "the movie loads";
        effect->setPosition(284, 160);
        scene->addChild(effect);
        return effect;
    }
    // Frames count from 1, so the -1 of a missing movie can't pass for a real frame in a
    // comparison.
    static int frameOf(BattleLWFBase* effect, const std::string& movie) {
        lwf::Movie* found = effect->searchMovie(movie);
        EXPECT_NE(found, nullptr) << movie;
        return found ? found->currentFrame() : -1;
    }
    // The result keeps the order of the names passed in. An expected vector must list its frames
    // in that same order, and some tests name the ones first while others name the tens first.
    static std::vector<int> framesOf(BattleLWFBase* effect, const std::vector<std::string>& movies) {
        std::vector<int> out;
        for (const std::string& movie : movies) out.push_back(frameOf(effect, movie));
        return out;
    }
    static std::string rootLabel(BattleLWFBase* effect) {
        return effect->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot);
    }
    static lwf::Movie* root(BattleLWFBase* effect) { return effect->getLWFNode()->player()->rootMovie(); }
    // Steps until the movie raises the event (the node's own handler of it runs too).
    bool stepUntilEvent(BattleLWFBase* effect, const std::string& event, int maxFrames = 300) {
        bool raised = false;
        const int id = effect->getLWFNode()->player()->addEventHandler(event, [&](lwf::Movie*, lwf::Button*) { raised = true; });
        const bool done = frames.stepUntil([&] { return raised; }, maxFrames);
        // The handler holds a reference to the local flag, so it has to go before this method
        // returns. Left in place, a later raise of the event would write to a dead variable.
        effect->getLWFNode()->player()->removeEventHandler(event, id);
        return done;
    }
};

// Names run from the ones place upwards, so 305 reads as 6, 1, 4 and then two blanks.
const std::vector<std::string> kDamageDigits(std::begin(DamageNumberLWF::kDigitMovies),
                                             std::end(DamageNumberLWF::kDigitMovies));

TEST_F(BattleEffectLWFTest, DamageDigitsComeWithTheNumberEventAndKeepTheirLastValueForOneTheyCannotShow) {
    DamageNumberLWF* number = add(DamageNumberLWF::create());
    EXPECT_EQ(number->getContentSize(), number->getLWFNode()->getLwfContentSize());
    int ends = 0;
    number->startDamage(305, [&] { ++ends; });
    // The digits are read after number_input and not straight after startDamage, since it is with
    // this event that they get the new value.
    ASSERT_TRUE(stepUntilEvent(number, "number_input"));
    EXPECT_EQ(framesOf(number, kDamageDigits), (std::vector<int>{6, 1, 4, 11, 11}));
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    EXPECT_FALSE(number->isVisible());

    // The five places hold 0 to 99999. 100000 is one too many and -1 lies below, so both starts
    // play and raise number_input while the frames stay those of 305.
    for (int value : {100000, -1}) {
        number->startHeal(value, {});
        EXPECT_EQ(rootLabel(number), "heal") << "the animation still plays";
        ASSERT_TRUE(stepUntilEvent(number, "number_input"));
        EXPECT_EQ(framesOf(number, kDamageDigits), (std::vector<int>{6, 1, 4, 11, 11})) << value;
    }
    struct Case {
        int value;
        std::vector<int> frames;
    };
    // Covers the edges of the range: 99999 fills the five places, 0 still shows one digit (frame
    // 1) instead of nothing, and 10000 shows its inner zeros as frame 1, where a leading place
    // would be blank at frame 11.
    const Case cases[] = {{99999, {10, 10, 10, 10, 10}}, {7, {8, 11, 11, 11, 11}}, {0, {1, 11, 11, 11, 11}},
                          {10000, {1, 1, 1, 1, 2}}};
    for (const Case& c : cases) {
        number->startDamage(c.value, {});
        ASSERT_TRUE(stepUntilEvent(number, "number_input"));
        EXPECT_EQ(framesOf(number, kDamageDigits), c.frames) << c.value;
    }
}

TEST_F(BattleEffectLWFTest, TheNumberEventShowsTheValueOfTheLatestStart) {
    DamageNumberLWF* number = add(DamageNumberLWF::create());
    number->startDamage(11, {});
    // This start comes before the first one's number_input, so the one event that follows must
    // show 42: ones 2 at frame 3, tens 4 at frame 5.
    number->startDamage(42, {});
    ASSERT_TRUE(stepUntilEvent(number, "number_input"));
    EXPECT_EQ(framesOf(number, {"dig_number_one", "dig_number_ten"}), (std::vector<int>{3, 5}));
}

TEST_F(BattleEffectLWFTest, ASecondStartReplacesTheEndCallbackAndTheFirstNeverRuns) {
    WinLWF* win = add(WinLWF::create());
    std::vector<std::string> calls;
    win->start([&] { calls.push_back("first"); });
    // Ten frames put the first run well under way, so the check for frame 1 below shows a real
    // rewind.
    frames.step(10);
    win->start([&] { calls.push_back("second"); });
    EXPECT_EQ(root(win)->currentFrame(), 1) << "restarted";
    ASSERT_TRUE(frames.stepUntil([&] { return !calls.empty(); }));
    // Steps on for two more seconds, which gives a leftover first callback or a repeated second
    // one time to show up in the list.
    frames.step(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(win->isVisible());
}

TEST_F(BattleEffectLWFTest, TheWaveCounterLeansBothNumbersOnTheSlash) {
    BattleCountLWF* count = add(BattleCountLWF::create());
    const std::vector<std::string> places = {"number_current_ten", "number_current_one", "number_total_ten",
                                             "number_total_one"};
    int ends = 0;
    count->start(1, 3, [&] { ++ends; });
    // A single digit sits next to the slash on either side. The current 1 takes the ones place
    // (frame 2) with its tens blank, while the total 3 takes the tens place (frame 4) and leaves
    // its ones blank.
    EXPECT_EQ(framesOf(count, places), (std::vector<int>{11, 2, 4, 11})) << " 1/3 ";
    for (const char* part : BattleCountLWF::kPartMovies) EXPECT_EQ(frameOf(count, part), 1) << part;
    frames.step(20);
    EXPECT_EQ(framesOf(count, places), (std::vector<int>{11, 2, 4, 11})) << "the digits hold while it plays";
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    count->start(10, 12, {});
    // With two digits on both sides no place is blank: 1, 0, 1, 2 give frames 2, 1, 2, 3.
    EXPECT_EQ(framesOf(count, places), (std::vector<int>{2, 1, 2, 3})) << "10/12";
}

// Runs the four banners through the same steps, as they share EncountLWFBase::start and its digit
// movies and differ in the labels they play. The last argument stays 0 here, because a boss number
// would bring the big boss's thumbnail variant instead.
TEST_F(BattleEffectLWFTest, TheEncounterBannersShowTurnDigitsOnlyForOneToNinetyNine) {
    struct Case {
        EncountLWFBase* banner;
        const char* withDigits;
        const char* without;
    };
    const Case cases[] = {{add(BossEncountLWF::create()), "start1", "start0"},
                          {add(BigBossEncountLWF::create()), "start2", "start0"},
                          {add(IntrusionEncountLWF::create()), "start1", "start"},
                          {add(EvilEncountLWF::create()), "start1", "start"}};
    const std::vector<std::string> digits = {EncountLWFBase::kTensMovie, EncountLWFBase::kOnesMovie};
    for (const Case& c : cases) {
        // Read before the first start, so that the turn counts without digits can be shown to
        // leave both digit movies alone, not merely to pick another label.
        const std::vector<int> before = framesOf(c.banner, digits);
        for (unsigned turns : {0u, 100u, 250u}) {
            c.banner->start({}, turns, 0);
            EXPECT_EQ(rootLabel(c.banner), c.without) << turns;
            EXPECT_EQ(framesOf(c.banner, digits), before) << turns;
        }
        c.banner->start({}, 7, 0);
        EXPECT_EQ(rootLabel(c.banner), c.withDigits);
        // Here the tens come first: 7 has a blank tens place (11) and its ones at frame 8.
        EXPECT_EQ(framesOf(c.banner, digits), (std::vector<int>{11, 8})) << "7";
        c.banner->start({}, 99, 0);
        EXPECT_EQ(framesOf(c.banner, digits), (std::vector<int>{10, 10})) << "99";
        int ends = 0;
        c.banner->start([&] { ++ends; }, 42, 0);
        EXPECT_EQ(framesOf(c.banner, digits), (std::vector<int>{5, 3})) << "42";
        ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; })) << c.withDigits;
        EXPECT_FALSE(c.banner->isVisible());
    }
}

TEST_F(BattleEffectLWFTest, TheBigBossBannerWearsTheBossThumbnail) {
    BigBossEncountLWF* banner = add(BigBossEncountLWF::create());
    int ends = 0;
    // 12 turns alone would choose the digits' label, start2. The boss number 3 takes precedence,
    // and it also names the folder of the picture that replaces the thumbnail image.
    banner->start([&] { ++ends; }, 12, 3);
    EXPECT_EQ(rootLabel(banner), "start1") << "the boss's thumbnail wins over the digits";
    EXPECT_EQ(banner->getLWFNode()->imageMap().at(BigBossEncountLWF::kThumbnailImage), "image/chara/3/_thum.png");
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
}

// Follows the root movie through its two loop ends. The second stops it on the loop label, and a
// delay of 0.1 seconds passes before the end label plays, so the movie must be standing still and
// still labelled loop for the first two of those three frames.
TEST_F(BattleEffectLWFTest, GameOverHoldsAtTheSecondLoopEndAndPlaysTheEndATenthOfASecondLater) {
    GameOverLWF* over = add(GameOverLWF::create());
    int ends = 0;
    over->start([&] { ++ends; });
    ASSERT_TRUE(frames.stepUntil([&] { return over->getLoopCount() == 1; }));
    EXPECT_TRUE(root(over)->isPlaying()) << "the first loop end plays on";
    ASSERT_TRUE(frames.stepUntil([&] { return over->getLoopCount() == 2; }));
    EXPECT_FALSE(root(over)->isPlaying());
    EXPECT_EQ(rootLabel(over), "loop");
    frames.step(2);
    EXPECT_EQ(rootLabel(over), "loop");
    EXPECT_FALSE(root(over)->isPlaying());
    frames.step(1);
    EXPECT_EQ(rootLabel(over), "end") << "0.1 s: three frames";
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    // Playing the end adds nothing to the loop count. It goes back to 0 only with the next start,
    // so it can still be read after the end callback.
    EXPECT_EQ(over->getLoopCount(), 2);
    over->start({});
    EXPECT_EQ(over->getLoopCount(), 0) << "a start resets the count";
}

TEST_F(BattleEffectLWFTest, StageClearEndsWithTheVariantOfTheLoopThatRaisedTheSecondLoopEnd) {
    StageClearLWF* clear = add(StageClearLWF::create());
    int ends = 0;
    clear->startDefault([&] { ++ends; });
    EXPECT_EQ(rootLabel(clear), "start2");
    ASSERT_TRUE(frames.stepUntil([&] { return clear->getLoopCount() == 1; }));
    EXPECT_EQ(rootLabel(clear), "loop2");
    ASSERT_TRUE(frames.stepUntil([&] { return clear->getLoopCount() == 2; }));
    // The jump to the end label shows one frame after the second loop end was counted, so the
    // label is read only after this step.
    frames.step();
    EXPECT_EQ(rootLabel(clear), "end2");
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));

    // Loops count together: the first from variant 0, the second from variant 1.
    clear->startSpeedChallengeClear({});
    EXPECT_EQ(clear->getLoopCount(), 0);
    ASSERT_TRUE(frames.stepUntil([&] { return clear->getLoopCount() == 1; }));
    // Moves the root by hand from the loop of the started variant to loop1. The second loop end
    // then comes from variant 1, and the end1 below shows that the ending follows the loop that
    // raised it and not the start method that was called.
    clear->getLWFNode()->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "loop1");
    ASSERT_TRUE(frames.stepUntil([&] { return clear->getLoopCount() == 2; }));
    frames.step();
    EXPECT_EQ(rootLabel(clear), "end1");
    clear->startSpeedChallengeFail({});
    EXPECT_EQ(rootLabel(clear), "start1");
}

TEST_F(BattleEffectLWFTest, TheMatchOpeningEndsThreeSecondsAfterItsStart) {
    // Either side without a member makes create return nullptr, so a match needs at least one
    // picture on both sides.
    EXPECT_EQ(MatchStartLWF::create({}, "me", {4}, "them"), nullptr);
    EXPECT_EQ(MatchStartLWF::create({1}, "me", {}, "them"), nullptr);
    MatchStartLWF* match = add(MatchStartLWF::create({1, 2, 3}, "みぃ", {4, 5}, "ライバル"));
    const auto& images = match->getLWFNode()->imageMap();
    // The player's pictures start at thum6 and the enemy's at thum1. The enemy has only two
    // members here, so thum3 keeps its own placeholder name in the map.
    EXPECT_EQ(images.at("dummy__thum6.png"), "image/chara/1/_thum.png");
    EXPECT_EQ(images.at("dummy__thum8.png"), "image/chara/3/_thum.png");
    EXPECT_EQ(images.at("dummy__thum1.png"), "image/chara/4/_thum.png");
    EXPECT_EQ(images.at("dummy__thum2.png"), "image/chara/5/_thum.png");
    EXPECT_EQ(images.at("dummy__thum3.png"), "dummy__thum3.png");
    EXPECT_EQ(match->getPlayerNameLabel()->text(), "みぃ");
    EXPECT_EQ(match->getPlayerNameLabel()->position(), engine::Vec2(84, 280));
    EXPECT_EQ(match->getEnemyNameLabel()->position(), engine::Vec2(464, 20));

    int ends = 0;
    match->start([&] { ++ends; });
    // The label is chosen by the size of the side: three members on the player's side give
    // 3_player in chara2_mc, and two on the enemy's side give 2_player in chara1_mc.
    EXPECT_EQ(match->searchMovie("chara2_mc")->currentLabel(), "3_player");
    EXPECT_EQ(match->searchMovie("chara1_mc")->currentLabel(), "2_player");
    // Three seconds are 90 frames. The callback must not have run after 89 and must have run after
    // one more, and the 120 frames that follow show that it doesn't come a second time.
    frames.step(89);
    EXPECT_EQ(ends, 0);
    frames.step(1);
    EXPECT_EQ(ends, 1) << "3.0 s";
    EXPECT_FALSE(match->isVisible());
    frames.step(120);
    EXPECT_EQ(ends, 1);
}

// Values out of range are dropped before anything plays: the effect stays hidden and its end
// callback is not run, not even late. A caller that waits for that callback must therefore check
// the value first.
TEST_F(BattleEffectLWFTest, StartsWithAValueTheyCannotShowDoNothing) {
    OverKillLWF* overkill = add(OverKillLWF::create());
    overkill->start(100);
    EXPECT_FALSE(overkill->isVisible());
    EXPECT_FALSE(root(overkill)->isPlaying());
    overkill->start(-1);
    EXPECT_FALSE(overkill->isVisible());

    GimmickLWF* gimmick = add(GimmickLWF::create());
    int gimmickEnds = 0;
    gimmick->start(0, [&] { ++gimmickEnds; });
    EXPECT_FALSE(gimmick->isVisible());

    ItemDropLWF* drop = add(ItemDropLWF::create());
    int collected = 0;
    drop->startChest(0);
    EXPECT_FALSE(drop->isVisible());
    // Collecting needs a chest on show. The startChest(0) above was refused, so there is none, and
    // the collect callback is not run either.
    drop->startCollect([&] { ++collected; });
    EXPECT_FALSE(drop->isVisible()) << "no chest to collect";
    frames.step(120);
    EXPECT_EQ(gimmickEnds + collected, 0);
}

TEST_F(BattleEffectLWFTest, OverkillShowsItsTensOnlyWhenThereAreTens) {
    OverKillLWF* overkill = add(OverKillLWF::create());
    overkill->start(7);
    EXPECT_TRUE(overkill->isVisible());
    EXPECT_EQ(frameOf(overkill, OverKillLWF::kOnesMovie), 8);
    // A missing tens digit hides its whole movie here, unlike the counters that use the blank
    // frame 11. The start with 42 further down has to make that movie visible again on the same
    // effect.
    EXPECT_FALSE(overkill->searchMovie(OverKillLWF::kTensMovie)->isVisible());
    ASSERT_TRUE(stepUntilEvent(overkill, "end_end"));
    EXPECT_FALSE(overkill->isVisible());
    overkill->start(42);
    EXPECT_EQ(framesOf(overkill, {OverKillLWF::kTensMovie, OverKillLWF::kOnesMovie}), (std::vector<int>{5, 3}));
    EXPECT_TRUE(overkill->searchMovie(OverKillLWF::kTensMovie)->isVisible());
}

TEST_F(BattleEffectLWFTest, TheGimmickShowsThePictureOfItsType) {
    GimmickLWF* gimmick = add(GimmickLWF::create());
    int ends = 0;
    gimmick->start(3, [&] { ++ends; });
    // The type is the frame number itself, without the shift by one that digits have: type 3 is
    // frame 3 in both the picture and its glow.
    EXPECT_EQ(framesOf(gimmick, {"gimmick", "glow"}), (std::vector<int>{3, 3}));
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
}

TEST_F(BattleEffectLWFTest, AChestStaysUntilCollectedAndShowsItsGrade) {
    ItemDropLWF* drop = add(ItemDropLWF::create());
    drop->startChest(2);
    // The grade reaches the chest movie with the box_rare event, so its frame is read only after
    // that. Like the gimmick's type, grade 2 is frame 2.
    ASSERT_TRUE(stepUntilEvent(drop, "box_rare"));
    EXPECT_EQ(frameOf(drop, ItemDropLWF::kChestMovie), 2);
    // Three seconds without any callback to wait for: a chest has no end of its own and is hidden
    // only once startCollect has played through.
    frames.step(90);
    EXPECT_TRUE(drop->isVisible()) << "the chest stays";
    int collected = 0;
    drop->startCollect([&] { ++collected; });
    EXPECT_EQ(rootLabel(drop), "end1");
    ASSERT_TRUE(frames.stepUntil([&] { return collected == 1; }));
    EXPECT_FALSE(drop->isVisible());

    // The grade is the latest start's.
    drop->startChest(1);
    drop->startChest(3);
    ASSERT_TRUE(stepUntilEvent(drop, "box_rare"));
    EXPECT_EQ(frameOf(drop, ItemDropLWF::kChestMovie), 3);

    int gold = 0;
    drop->startGoldDrop([&] { ++gold; });
    ASSERT_TRUE(frames.stepUntil([&] { return gold == 1; }));
}

TEST_F(BattleEffectLWFTest, TheSituationsStrikeAndEnd) {
    EXPECT_EQ(SituationFrontLWF::create(3), nullptr);
    SituationFrontLWF* tsunami = add(SituationFrontLWF::create(SituationFrontLWF::kSituationShip));
    std::vector<int> hits;
    int ends = 0;
    // The first argument picks the side: 1 mirrors the movie and 0 plays it as drawn. The hit
    // callback gets a running number from 1, up to 4 for the tsunami.
    tsunami->start(1, [&] { ++ends; }, [&](int hit) { hits.push_back(hit); });
    EXPECT_TRUE(tsunami->getLWFNode()->getLwfFlipX());
    EXPECT_EQ(rootLabel(tsunami), "tsunami");
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    EXPECT_EQ(hits, (std::vector<int>{1, 2, 3, 4}));
    // The hit callback is left out, so the one from the previous start must be gone as well. If it
    // were kept, the list would grow past its four entries.
    tsunami->start(0, {});
    EXPECT_FALSE(tsunami->getLWFNode()->getLwfFlipX());
    frames.step(90);
    EXPECT_EQ(hits.size(), 4u) << "no hit callback";

    SituationFrontLWF* tunnel = add(SituationFrontLWF::create(SituationFrontLWF::kSituationTunnel));
    SituationBackLWF* wall = add(SituationBackLWF::create());
    int tunnelEnds = 0;
    // Hits are multiplied by ten to tell them from the tsunami's in the same list, so a last entry
    // of 10 means that the tunnel's final hit was number 1.
    tunnel->start(0, [&] { ++tunnelEnds; }, [&](int hit) { hits.push_back(hit * 10); });
    // Nothing in this test links the wall to the front. Both start in the same frame, and the wall
    // must be hidden by the time the front's end callback has run.
    wall->start();
    EXPECT_EQ(rootLabel(wall), "tunnel");
    ASSERT_TRUE(frames.stepUntil([&] { return tunnelEnds == 1; }));
    EXPECT_EQ(hits.back(), 10);
    EXPECT_FALSE(wall->isVisible()) << "the far wall ends with the front";
}

TEST_F(BattleEffectLWFTest, TheTurnCountLoadsItsMovieAtEveryStartWithTheKeptFrameRate) {
    TurnCountLWF* turn = TurnCountLWF::create();
    ASSERT_NE(turn, nullptr);
    scene->addChild(turn);
    EXPECT_EQ(turn->getLWFNode(), nullptr) << "nothing loaded before the first start";
    // There is no movie yet to take the rate, so the effect keeps it and hands it to the player
    // that start creates.
    turn->setFrameRate(90);
    EXPECT_EQ(turn->getFrameRate(), 90);
    int ends = 0;
    turn->start(7, [&] { ++ends; });
    LWFNodeEx* first = turn->getLWFNode();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->player()->frameRate(), 90);
    EXPECT_EQ(framesOf(turn, {TurnCountLWF::kTensMovie, TurnCountLWF::kOnesMovie}), (std::vector<int>{11, 8}));
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    turn->start(23, {});
    // A second start brings a new movie node. One child means the previous one was taken out, so a
    // node pointer got from getLWFNode should not be kept across starts.
    EXPECT_EQ(turn->children().size(), 1u) << "the movie is replaced, not stacked";
    EXPECT_EQ(framesOf(turn, {TurnCountLWF::kTensMovie, TurnCountLWF::kOnesMovie}), (std::vector<int>{3, 4}));
}

TEST_F(BattleEffectLWFTest, TheResurrectionBannerHasAVariantForTheStore) {
    ResurrectionLWF* revive = add(ResurrectionLWF::create());
    int ends = 0;
    revive->startShop([&] { ++ends; });
    EXPECT_EQ(rootLabel(revive), "start0");
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
    revive->startDefault([&] { ++ends; });
    EXPECT_EQ(rootLabel(revive), "start1");
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 2; }));
}

TEST_F(BattleEffectLWFTest, TheComboWordPlaysOnceEvenForATypeWithoutAWord) {
    ComboLWF* combo = add(ComboLWF::create());
    // Type 0 has no word, so start returns false and the effect doesn't count as running. The
    // animation plays all the same and hides itself at end_end.
    EXPECT_FALSE(combo->start(0));
    EXPECT_TRUE(combo->isVisible()) << "the animation plays";
    EXPECT_FALSE(combo->isRunning());
    ASSERT_TRUE(stepUntilEvent(combo, "end_end"));
    EXPECT_FALSE(combo->isVisible());

    const std::pair<int, const char*> words[] = {{1, "touketu"}, {2, "kousoku"}, {3, "mahi"}, {4, "nensyou"}};
    for (const auto& [type, label] : words) {
        EXPECT_TRUE(combo->start(type));
        EXPECT_TRUE(combo->isRunning());
        EXPECT_EQ(combo->searchMovie(ComboLWF::kWordMovie)->currentLabel(), label);
        ASSERT_TRUE(stepUntilEvent(combo, "end_end"));
        EXPECT_EQ(combo->getState(), ComboLWF::kStateIdle) << "the end makes it idle";
    }
    // convertToType maps 1, 2, 3, 4 to the word types 4, 1, 3, 2, and the tested inputs without a
    // word, 5 and 0, to type 0.
    EXPECT_EQ((std::vector<int>{ComboLWF::convertToType(1), ComboLWF::convertToType(2), ComboLWF::convertToType(3),
                                ComboLWF::convertToType(4), ComboLWF::convertToType(5), ComboLWF::convertToType(0)}),
              (std::vector<int>{4, 1, 3, 2, 0, 0}));
}

TEST_F(BattleEffectLWFTest, ACriticalCutsTheComboWordOff) {
    DamageLetterLWF* letter = add(DamageLetterLWF::create());
    letter->startCombo();
    frames.step(3);
    letter->startCritical();
    EXPECT_EQ(rootLabel(letter), "critical");
    bool comboEnded = false;
    // Added after startCritical, so it listens to what the movie raises from the switch on. It
    // stays registered with a reference to comboEnded, which is why that flag is declared outside
    // the wait.
    letter->getLWFNode()->player()->addEventHandler("combo_end", [&](lwf::Movie*, lwf::Button*) { comboEnded = true; });
    ASSERT_TRUE(stepUntilEvent(letter, "critical_end"));
    EXPECT_FALSE(comboEnded);
    EXPECT_FALSE(letter->isVisible());
}

TEST_F(BattleEffectLWFTest, TheCutinShowsItsLineAndEndsAtTheNextTick) {
    BattleMoveCutinLWF* cutin = add(BattleMoveCutinLWF::create());
    LabelEx* label = cutin->getLabel();
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(label->position().y, -0.5f * cutin->getLWFNode()->getLwfContentSize().height + 32);
    int ends = 0;
    cutin->play([&] { ++ends; });
    EXPECT_EQ(label->text(), BattleMoveCutinLWF::kText);
    EXPECT_EQ(label->opacity(), 0);
    ASSERT_TRUE(stepUntilEvent(cutin, "letter_in"));
    EXPECT_TRUE(label->isVisible());
    // The label becomes visible at letter_in while its opacity has started from 0, and nine frames
    // later the fade is complete at 255.
    frames.step(9);
    EXPECT_EQ(label->opacity(), 255);
    // -1 means that start_end has not been raised yet. The handler copies the state as it is
    // inside the dispatch, which can't be seen from outside a step because the end callback has
    // already run when the step returns.
    int endsAtTheEvent = -1;
    bool shownAtTheEvent = false;
    cutin->getLWFNode()->player()->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) {
        endsAtTheEvent = ends;
        shownAtTheEvent = cutin->isVisible();
    });
    ASSERT_TRUE(frames.stepUntil([&] { return endsAtTheEvent >= 0; }));
    EXPECT_EQ(endsAtTheEvent, 0) << "not inside the movie's dispatch";
    EXPECT_TRUE(shownAtTheEvent);
    EXPECT_EQ(ends, 1) << "once the dispatch has returned";
    EXPECT_FALSE(cutin->isVisible());
}

TEST_F(BattleEffectLWFTest, TheBossBannersPlayWholeAndEnd) {
    BossBattleLWF* boss = add(BossBattleLWF::create());
    // The loaded movie already stands at frame 2, so start has to rewind it to frame 1 for the
    // opening frame to be played.
    EXPECT_EQ(root(boss)->currentFrame(), 2);
    int ends = 0;
    boss->start([&] { ++ends; });
    EXPECT_EQ(root(boss)->currentFrame(), 1);
    ASSERT_TRUE(frames.stepUntil([&] { return ends == 1; }));
}

}  // namespace
