/*
 * Plays the quest flow's animations frame by frame in a test scene and reads back which label,
 * clip or handler each one chose. The usual path is to load the user or master rows and script the
 * random draw, create the animation, add it to the scene, step frames and then check that it left
 * the scene and called its end callback. The rows and draws are shared state read by the
 * animations, so they have to be in place first. Since an animation releases itself on leaving, a
 * test that looks at it afterwards holds a handle to it.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "data/user/UserInvasion.h"
#include <filesystem>
#include <fstream>

#include "engine/FileSystem.h"
#include "quest/StoryCharacterSlots.h"
#include "engine/RandomSource.h"
#include "engine/Sprite.h"
#include "quest/FlashCharacterAwake.h"
#include "quest/FlashInvasionEscape.h"
#include "quest/FlashLevelUp.h"
#include "quest/FlashQuestLeave.h"
#include "quest/FlashRewardBox.h"
#include "quest/FlashSimpleLevelUp.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryObi.h"
#include "quest/FlashStoryRelease.h"
#include "quest/FlashStoryReward.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"

namespace {

using namespace questtest;

class QuestFlashTest : public QuestTest {
protected:
    // The random stream and the invasion table are shared objects, so scripted draws or invasion
    // rows left by one test would otherwise reach the next.
    void TearDown() override {
        engine::RandomSource::shared().clearScripts();
        UserInvasion::destroyInstance();
        QuestTest::TearDown();
    }
    // The next draw of 0 or 1 on the engine's stream.
    void drawNext(int value) {
        // outputFor turns the wanted result into the raw output that yields it for the range 0 to
        // 1, because the script replaces the stream's outputs and not the finished draws.
        engine::RandomSource::shared().script({engine::RandomSource::outputFor(value, 0, 1)});
    }
    static std::string rootLabel(const UIFlashBase* flash) { return flash->animation()->getCurrentLabel(LWFNodeEx::kRoot); }
    // An event can have an entry whose handler list is empty, so finding the name isn't enough to
    // call it bound.
    static bool bound(const LWFNodeEx* node, const std::string& event) {
        auto it = node->eventHandlerIds().find(event);
        return it != node->eventHandlerIds().end() && !it->second.empty();
    }
    static lwf::Movie* clip(const UIFlashBase* flash, int slot) {
        return flash->animation()->player()->findMovie("_root.chara" + std::to_string(slot));
    }
    // Runs the flash until it has left the screen; false when it never does.
    bool runToEnd(engine::Node* flash, float seconds = 15.0f) {
        engine::Handle<engine::Node> keep(flash);  // it releases itself when it leaves
        // Each step is counted as a thirtieth of a second, so the default of 15 seconds gives up
        // after about 450 frames. A missing parent is the sign that the animation has left.
        for (float t = 0; t < seconds && flash->parent(); t += 1.0f / 30) frames.step();
        return !flash->parent();
    }
};

// The rows show that chara_kick1 goes with the third member and chara_kick2 with the later ones.
// Members 1, 2, 0, 1, 2 leave the third slot empty, so only the second kick is bound; 1, 2, 1
// binds only the first. A draw of 0 plays start3 even when there is nobody to kick, and a draw of
// 1 plays start2 and binds neither.
TEST_F(QuestFlashTest, TheDepartureKicksOnlyAtPresentMembersAfterADrawOf0) {
    struct Case {
        const char* name;
        std::vector<int> members;
        int draw;
        bool kick1;
        bool kick2;
        const char* label;
    } cases[] = {
        {"[a, b, 0, d, e], draw 0", {1, 2, 0, 1, 2}, 0, false, true, "start3"},
        {"two members, draw 0", {1, 2}, 0, false, false, "start3"},
        {"three members, draw 0", {1, 2, 1}, 0, true, false, "start3"},
        {"five members, draw 1", {1, 2, 1, 2, 1}, 1, false, false, "start2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slots beyond the end of the list are written as 0, the value of an empty slot, so the
        // row carries five ids whatever the case.
        popuptest::load<UserParty>(ValueMap{{"1", Value(row({{"party_id", Value(1)}, {"id1", Value(c.members.size() > 0 ? c.members[0] : 0)},
                                                            {"id2", Value(c.members.size() > 1 ? c.members[1] : 0)},
                                                            {"id3", Value(c.members.size() > 2 ? c.members[2] : 0)},
                                                            {"id4", Value(c.members.size() > 3 ? c.members[3] : 0)},
                                                            {"id5", Value(c.members.size() > 4 ? c.members[4] : 0)}}))}});
        // The draw has to be scripted before create: the label and the bindings are checked before
        // any frame is stepped.
        drawNext(c.draw);
        int ended = 0;
        FlashQuestLeave* flash = FlashQuestLeave::create(1, [&ended](engine::RefCounted*) { ++ended; }, false);
        ASSERT_NE(flash, nullptr);
        scene->addChild(flash);
        EXPECT_EQ(bound(flash->animation(), "chara_kick1"), c.kick1);
        EXPECT_EQ(bound(flash->animation(), "chara_kick2"), c.kick2);
        EXPECT_EQ(rootLabel(flash), c.label);
        frames.stepSeconds(0.5f);
        ASSERT_NE(clip(flash, 0), nullptr);
        EXPECT_TRUE(clip(flash, 0)->isVisible());
        EXPECT_TRUE(runToEnd(flash));
        // Counted rather than flagged, so that a callback running twice would fail too.
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(QuestFlashTest, ASideStoryDepartureOrAHiddenMainCharacterHidesSlot0AndNeverKicks) {
    // Slot 4 is empty here while 3 and 5 are filled, so hiding the main character and hiding an
    // empty slot can be told apart.
    popuptest::load<UserParty>(ValueMap{{"1", Value(row({{"party_id", Value(1)}, {"id1", Value(1)}, {"id2", Value(2)},
                                                        {"id3", Value(1)}, {"id4", Value(0)}, {"id5", Value(2)}}))}});
    story().setStageId(6);  // the fixture's side story
    for (bool hideMain : {false, true}) {
        SCOPED_TRACE(hideMain);
        // The queued 0 would give start3 and kicks if it were drawn. Getting start2 with one
        // output still in the script shows that the choice was made without drawing.
        drawNext(0);
        FlashQuestLeave* flash = FlashQuestLeave::create(1, {}, hideMain);
        ASSERT_NE(flash, nullptr);
        scene->addChild(flash);
        EXPECT_EQ(rootLabel(flash), "start2");
        EXPECT_FALSE(bound(flash->animation(), "chara_kick1"));
        EXPECT_FALSE(bound(flash->animation(), "chara_kick2"));
        frames.stepSeconds(0.5f);
        ASSERT_NE(clip(flash, 0), nullptr);
        EXPECT_FALSE(clip(flash, 0)->isVisible());
        ASSERT_NE(clip(flash, 4), nullptr);
        EXPECT_FALSE(clip(flash, 4)->isVisible()) << "an empty slot is hidden";
        EXPECT_TRUE(clip(flash, 1)->isVisible());
        EXPECT_EQ(clip(flash, 1)->currentLabel(), "run1");
        EXPECT_EQ(engine::RandomSource::shared().scriptedRemaining(), 1u) << "no draw";
        // The draw was not consumed, so it is dropped before the next pass queues its own and
        // counts what remains.
        engine::RandomSource::shared().clearScripts();
        flash->removeFromParent();
    }
}

TEST_F(QuestFlashTest, TheInvasionEscapeHidesEmptySlotsAndDropsEverySlot) {
    // The row names members for slots 1 and 3 only; the ids it leaves out must read as empty
    // slots.
    popuptest::load<UserInvasion>(ValueMap{{"1", Value(row({{"stage_id", Value(2)}, {"id1", Value(1)}, {"id3", Value(2)}}))}});
    FlashInvasionEscape* flash = FlashInvasionEscape::create(2, {});
    ASSERT_NE(flash, nullptr);
    scene->addChild(flash);
    EXPECT_EQ(rootLabel(flash), "start1");
    frames.stepSeconds(0.5f);
    for (int slot : {2, 4, 5}) EXPECT_FALSE(clip(flash, slot)->isVisible()) << slot;
    for (int slot : {1, 3}) EXPECT_TRUE(clip(flash, slot)->isVisible()) << slot;
    // One draw for each slot in order, where 1 means down1 and 0 means down2: slot 1 falls with
    // down1, slot 2 with down2, slots 3 and 4 with down1, slot 5 with down2. The hidden slots 2, 4
    // and 5 take a draw as well, so skipping them would shift the results of those after them.
    std::vector<int> draws = {1, 0, 1, 1, 0};
    std::vector<uint32_t> outputs;
    for (int d : draws) outputs.push_back(engine::RandomSource::outputFor(d, 0, 1));
    engine::RandomSource::shared().script(outputs);
    // The fall comes some way into the movie, so frames are stepped until the script is used up,
    // for at most 60 frames.
    for (int i = 0; i < 60 && engine::RandomSource::shared().scriptedRemaining(); ++i) frames.step();
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(clip(flash, slot)->currentLabel(), draws[slot - 1] ? "down1" : "down2") << slot;
    }
}

TEST_F(QuestFlashTest, AStageClearLoopsBehindTheRewardOrGoesStraightToItsEnd) {
    // Quest 1003 ends the invasion stage 2; 1001 lies on stage 1.
    struct Case {
        const char* name;
        int quest;
        std::string reward;
        bool invasion;
    } cases[] = {
        {"an empty reward", 1001, "", false},
        {"a reward", 1001, "0:100:0", false},
        {"an invasion stage", 1003, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quest table is loaded with this one row, so the reward text comes from the case and
        // not from the fixture. It must stand, and the cleared quest be set, before create.
        popuptest::load<QuestMaster>(ValueMap{{"1", Value(row({{"quest_id", Value(c.quest)}, {"clear_reward", Value(c.reward)}}))}});
        story().setClearQuestId(c.quest);
        int ended = 0;
        FlashStoryClear* flash = FlashStoryClear::create(FlashStoryClear::kStageClear, [&ended](engine::RefCounted*) { ++ended; }, {1, 0});
        ASSERT_NE(flash, nullptr);
        // Keeps the animation readable after it has left the scene; the end flag and the parent
        // are still asked for then.
        engine::Handle<FlashStoryClear> keep(flash);
        scene->addChild(flash);
        // An invasion stage plays its clear in the characters' movie, the other stages in a
        // different one. The label names below are the same for both.
        EXPECT_EQ(flash->animation()->player()->document().path().find("story_characters") != std::string::npos, c.invasion);
        EXPECT_EQ(flash->startLabel(), "start0");
        EXPECT_EQ(flash->loopLabel(), "loop0");
        EXPECT_EQ(flash->endLabel(), "end0");
        FlashStoryReward* reward = nullptr;
        // Waits for whichever comes first, the end flag or the announcement appearing as a child
        // of the clear, and gives up after 150 frames.
        for (int i = 0; i < 150 && !flash->getEndFlg() && !reward; ++i) {
            frames.step();
            for (engine::Node* child : flash->children()) {
                if (auto* r = dynamic_cast<FlashStoryReward*>(child)) reward = r;
            }
        }
        if (c.reward.empty()) {
            EXPECT_EQ(reward, nullptr);
            EXPECT_TRUE(flash->getEndFlg()) << "the first loop end goes to the end label";
            EXPECT_EQ(rootLabel(flash), "end0");
        } else {
            ASSERT_NE(reward, nullptr);
            EXPECT_FALSE(flash->getEndFlg());
            // Two seconds without a tap: the announcement must hold the clear in its loop and not
            // time out by itself.
            frames.stepSeconds(2.0f);
            EXPECT_EQ(rootLabel(flash), "loop0") << "the loop runs on behind the reward";
            EXPECT_TRUE(flash->parent());
            // The player taps the announcement through, over the clear's own mask.
            engine::Handle<FlashStoryReward> heldReward(reward);
            // Taps on every frame, so the test doesn't depend on the moment at which the
            // announcement starts to accept one.
            for (int i = 0; i < 300 && !flash->getEndFlg(); ++i) {
                touches.tap(284, 160);
                frames.step();
            }
            EXPECT_TRUE(flash->getEndFlg()) << "the taps reached the announcement";
        }
        EXPECT_TRUE(runToEnd(flash));
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(QuestFlashTest, TheOtherAnimationsPlayTheLabelsOfTheirKind) {
    // The label's number is the kind plus 2, modulo 4: kind 1 gives 3, kind 2 gives 0, kind 3
    // gives 1 and kind 4 gives 2. The label is set by create, so no scene is needed to read it.
    for (auto [kind, label] : {std::pair{1, "start3"}, {2, "start0"}, {3, "start1"}, {4, "start2"}}) {
        FlashStoryRelease* release = FlashStoryRelease::create(FlashStoryRelease::Kind(kind), {});
        ASSERT_NE(release, nullptr);
        EXPECT_EQ(rootLabel(release), label) << kind;
    }
    // A kind outside the table gives an empty string, not a null pointer.
    EXPECT_STREQ(FlashStoryRelease::labelOf(9), "");

    // The tuples name the chest kind first, while create takes the state first. The kind picks the
    // prefix and the state the word: kind 3 in state 0 is sr_wait, kind 1 in state 1 is n_open.
    for (auto [kind, state, label] : {std::tuple{3, 0, "sr_wait"}, {0, 0, "wait"}, {1, 1, "n_open"}, {2, 1, "r_open"}}) {
        FlashRewardBox* box = FlashRewardBox::create(FlashRewardBox::State(state), "0:100:0", FlashRewardBox::ChestKind(kind));
        ASSERT_NE(box, nullptr);
        scene->addChild(box);
        frames.step(2);
        EXPECT_EQ(box->getCurrentLabel("treasure_mc"), label) << kind;
        EXPECT_EQ(box->getItemFormat(), "0:100:0");
        box->removeFromParent();
    }

    FlashSimpleLevelUp* mark = FlashSimpleLevelUp::create(FlashSimpleLevelUp::kSkillLevel);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getCurrentLabel(LWFNodeEx::kRoot), "start2");
    // The wording is a frame of the letter clips, and the base and the glow must stand on the same
    // one or they would show different words.
    for (const char* letters : {"_root.letter_base_mc", "_root.letter_gl_mc"}) {
        ASSERT_NE(mark->player()->findMovie(letters), nullptr);
        EXPECT_EQ(mark->player()->findMovie(letters)->currentFrame(), 3) << letters;
    }

    // Skipping is allowed from the start, before any frame has run.
    FlashCharacterAwake* awake = FlashCharacterAwake::create(7);
    ASSERT_NE(awake, nullptr);
    EXPECT_TRUE(awake->getSkipFlg());
}

// With the end flag raised early, the first loop end still goes back to loop0 and runs the loop
// callback; the second goes to end0 without calling it again. That makes two loop ends but one
// callback.
TEST_F(QuestFlashTest, TheLevelUpBannerLoopsUntilItsEndFlagAndCallsItsLoopCallbackOnce) {
    FlashLevelUp* flash = FlashLevelUp::create();
    ASSERT_NE(flash, nullptr);
    engine::Handle<FlashLevelUp> keep(flash);
    scene->addChild(flash);
    int looped = 0;
    flash->_loopCallback = [&looped] { ++looped; };
    flash->setEndFlg(true);  // before the first loop end
    std::vector<std::string> after;
    int count = 0;
    for (int i = 0; i < 300 && flash->parent(); ++i) {
        frames.step();
        // The label is noted only when the loop count has moved, so the list gets an entry for a
        // loop end and not for each frame.
        if (flash->loopCount() != count) {
            count = flash->loopCount();
            after.push_back(rootLabel(flash));
        }
    }
    EXPECT_EQ(after, std::vector<std::string>({"loop0", "end0"}));
    EXPECT_EQ(looped, 1);
    EXPECT_FALSE(flash->parent()) << "the banner ends after end0";
}

TEST_F(QuestFlashTest, TheCaptionRedsLettersOneAndThreeToFiveOnlyWhereTheyExist) {
    FlashStoryObi* band = FlashStoryObi::create("あいうえお", {});
    ASSERT_NE(band, nullptr);
    LabelEx* caption = band->caption();
    // Five characters make five letters although each takes several bytes in UTF-8, so the
    // colouring has to go by letters.
    ASSERT_EQ(caption->letterCount(), 5);
    const engine::Color3 red = FlashStoryObi::kRedColor;
    const engine::Color3 white{255, 255, 255};
    std::vector<bool> reds;
    for (int i = 0; i < 5; ++i) reds.push_back(caption->letter(i)->color() == red);
    // Letters one and three to five are the indexes 0, 2, 3 and 4; index 1 keeps its white.
    EXPECT_EQ(reds, std::vector<bool>({true, false, true, true, true}));
    EXPECT_EQ(caption->letter(1)->color(), white);
    // The caption is created invisible and appears only once the band's movie reaches letter_in.
    EXPECT_EQ(caption->opacity(), 0);

    FlashStoryObi* empty = FlashStoryObi::create("", {});  // a message of an unknown type
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->caption()->letterCount(), 0);
    // Of the indexes to be coloured only 0 exists in a caption of two letters; 2, 3 and 4 must be
    // skipped.
    FlashStoryObi* shortOne = FlashStoryObi::create("ab", {});
    ASSERT_NE(shortOne, nullptr);
    EXPECT_EQ(shortOne->caption()->letter(0)->color(), red);

    int started = 0;
    FlashStoryObi* shown = FlashStoryObi::create("悪霊", [&started](lwf::Movie*, lwf::Button*) { ++started; });
    // addParent is used in place of the scene's addChild because the caption is a sibling of the
    // band, not its child. It has to enter the same parent one step higher, and setPosition has to
    // move it along with the band.
    shown->addParent(scene);
    shown->setPosition(engine::Vec2(284, 160));
    EXPECT_EQ(shown->caption()->parent(), scene);
    EXPECT_EQ(shown->caption()->localZ(), shown->localZ() + 1);
    EXPECT_EQ(shown->caption()->position(), engine::Vec2(284, 160));
    frames.stepSeconds(1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(shown->caption()->opacity(), 255) << "the caption fades in at letter_in";
}

// Without a movie there are no labels or events to drive the end, so a fixed time has to stand in
// for them; otherwise the quest flow would wait for a callback that never comes.
TEST_F(QuestFlashTest, AMemberWhoseMovieIsMissingSkipsItsStepsAndStillEnds) {
    // Files in the writable folder come before the package's: these stand in for movies that
    // do not load.
    for (const char* file : {StoryCharacterSlots::kFile, FlashStoryClear::kFile, FlashLevelUp::kFile}) {
        const std::filesystem::path broken = paths.writable() + file;
        std::filesystem::create_directories(broken.parent_path());
        std::ofstream(broken) << "{not a movie";
    }
    int ended = 0;
    // This form of create takes the members directly, so no party row is needed.
    FlashQuestLeave* leave = FlashQuestLeave::create({1, 2, 0}, [&ended](engine::RefCounted*) { ++ended; });
    FlashStoryClear* clear = FlashStoryClear::create(FlashStoryClear::kAreaOpen, [&ended](engine::RefCounted*) { ++ended; }, {});
    FlashLevelUp* level = FlashLevelUp::create();
    // All three leave the scene during the test, and their parents are read after that.
    engine::Handle<UIFlashBase> keep[] = {engine::Handle<UIFlashBase>(leave), engine::Handle<UIFlashBase>(clear),
                                          engine::Handle<UIFlashBase>(level)};
    for (UIFlashBase* flash : std::initializer_list<UIFlashBase*>{leave, clear, level}) {
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->animation(), nullptr);
        scene->addChild(flash);
    }
    // The placeholder's time plus a second, so the check doesn't hang on the exact frame at which
    // it runs out.
    frames.stepSeconds(UIFlashBase::kPlaceholderSeconds + 1.0f);
    // Two and not three: the level-up banner was created without an end callback, so for it only
    // the missing parent shows the end.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(leave->parent());
    EXPECT_FALSE(clear->parent());
    EXPECT_FALSE(level->parent());
}

}  // namespace
