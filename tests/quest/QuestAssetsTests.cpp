/*
 * Holds the movie files of the quest flow against the names the code looks up in them, without
 * playing any animation. Each file is read through the path constant of the class that uses it,
 * and its root is searched for labels, events and clips. Names that sit deeper, inside a clip, and
 * replaceable images are checked afterwards. A handler bound to an event that its movie doesn't
 * raise would simply not run, which is why the names are compared here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quest/FlashCharacterAwake.h"
#include "quest/FlashLevelUp.h"
#include "quest/FlashRewardBox.h"
#include "quest/FlashSimpleLevelUp.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryObi.h"
#include "quest/FlashStoryRelease.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/PopUpStoryActptMax.h"
#include "quest/QuestPopup.h"
#include "quest/ResultSceneLayer.h"
#include "quest/StoryCharacterSlots.h"
#include "quest/TableClearReward.h"
#include "support/MovieAssets.h"

namespace {

// The layouts and movies the quest flow names carry the nodes, labels, events and clips it binds.
class QuestAssetsTest : public popuptest::PopupTest {};

TEST_F(QuestAssetsTest, EveryQuestMovieHasTheLabelsEventsAndClipsItsAnimationBinds) {
    using support::MovieAssets;
    // An empty list means nothing is asked of that kind: the row for FlashCharacterAwake checks
    // only that the file loads, and its image is looked up further down.
    const struct {
        std::string file;
        std::vector<std::string> labels;
        std::vector<std::string> events;
        std::vector<std::string> clips;
    } movies[] = {
        {StoryCharacterSlots::kFile, {"start0", "loop0", "end0", "start1", "start2", "start3"},
         {"chara_kick1", "chara_kick2", "charaall_action_down", "loop0_end"},
         {"chara0", "chara1", "chara2", "chara3", "chara4", "chara5"}},
        {FlashStoryClear::kFile, {"start0", "loop3", "end3"}, {"loop0_end", "loop1_end", "loop2_end", "loop3_end"}, {}},
        {FlashStoryRelease::kFile, {"start0", "start1", "start2", "start3"}, {}, {}},
        {FlashCharacterAwake::kFile, {}, {}, {}},
        {FlashLevelUp::kFile, {"loop0", "end0"}, {"loop0_end"}, {}},
        {FlashRewardBox::kFile, {}, {}, {"treasure_mc"}},
        {FlashSimpleLevelUp::kFile, {"start0", "start1", "start2"}, {}, {"letter_base_mc", "letter_gl_mc"}},
        {FlashStoryObi::kFile, {"start", "end"}, {"start_end", "letter_in", "letter_out", "end_end"}, {}},
    };
    for (const auto& m : movies) {
        MovieAssets movie(m.file);
        // A movie that doesn't load ends the test, since its root can't be searched. A missing
        // name only records a failure, so one run reports all the names missing from a loaded
        // file.
        ASSERT_TRUE(movie.loaded()) << m.file << ": " << movie.error();
        for (const auto& label : m.labels) EXPECT_TRUE(MovieAssets::hasLabel(movie.root(), label)) << m.file << ": " << label;
        const auto events = MovieAssets::events(movie.root());
        for (const auto& event : m.events) EXPECT_TRUE(events.count(event)) << m.file << ": " << event;
        for (const auto& clip : m.clips) EXPECT_NE(MovieAssets::instance(movie.root(), clip), nullptr) << m.file << ": " << clip;
    }
    MovieAssets box(FlashRewardBox::kFile);
    const lwf::MovieData* treasure = MovieAssets::instance(box.root(), "treasure_mc");
    ASSERT_NE(treasure, nullptr);
    // These labels belong to the chest clip, not to the root. They are a prefix for the kind of
    // chest (none, n_, r_ or sr_) followed by wait or open, so four kinds and two states need
    // eight labels.
    for (const char* label : {"wait", "open", "n_wait", "n_open", "r_wait", "r_open", "sr_wait", "sr_open"}) {
        EXPECT_TRUE(MovieAssets::hasLabel(*treasure, label)) << label;
    }
    EXPECT_TRUE(box.hasImage(FlashRewardBox::kIconImage));
    EXPECT_TRUE(MovieAssets(FlashCharacterAwake::kFile).hasImage(FlashCharacterAwake::kCharacterImage));
    MovieAssets characters(StoryCharacterSlots::kFile);
    // The motions are labels inside a character's clip, so they are searched there, on chara1
    // alone.
    for (const char* motion : {"run1", "kick", "down1", "down2", "joy"}) {
        EXPECT_TRUE(MovieAssets::hasLabel(*MovieAssets::instance(characters.root(), "chara1"), motion)) << motion;
    }
}

}  // namespace
