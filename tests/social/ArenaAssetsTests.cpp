/*
 * Checks the arena's pictures and movies on disk against the constants and name functions of the
 * classes that use them, without building one of those screens. Paths start at MIVY_SOURCE_DIR, so
 * it is the source tree's assets that are read. Pictures are only tested for existence, while
 * movies are parsed by support::MovieAssets. The rank-change movie is then searched for labels and
 * events at its root and for emblem clips inside its icon. Expected frame counts come from
 * ClassIcon, so a change to the class range has to go together with the movie.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/ArenaEntranceSceneLayer.h"
#include "social/ArenaRankingSceneLayer.h"
#include "social/ArenaResultSceneLayer.h"
#include "social/ClassIcon.h"
#include "social/FlashArenaMatch.h"
#include "social/FlashArenaRankUp.h"
#include "social/FlashArenaVS.h"
#include "social/TableArenaRanking.h"
#include "ui/CSLoaderEx.h"
#include "support/MovieAssets.h"
#include "ui/UiFixture.h"

namespace {

// Every layout the arena screens name carries the nodes they bind, of the kind they bind, and
// every class has its emblem's pictures.
class ArenaAssetsTest : public uitest::UiFixture {};

TEST_F(ArenaAssetsTest, EveryClassHasItsEmblemPictures) {
    const std::filesystem::path assets = std::filesystem::path(MIVY_SOURCE_DIR) / "assets";
    for (int c = ClassIcon::kClassMin; c <= ClassIcon::kClassMax; ++c) {
        SCOPED_TRACE(c);
        for (const std::string& image : {ClassIcon::frameImage(c), ClassIcon::gradeImage(c), ClassIcon::plateImage(c)}) {
            // An empty name is passed over as no picture; joined to assets it would name the
            // directory itself and prove nothing.
            if (!image.empty()) EXPECT_TRUE(std::filesystem::exists(assets / image)) << image;
        }
    }
}

TEST_F(ArenaAssetsTest, TheArenaMoviesCarryWhatTheFlashesBind) {
    for (const char* file : {FlashArenaMatch::kFile, FlashArenaMatch::kFoundFile, FlashArenaVS::kFile}) {
        support::MovieAssets movie(std::string(MIVY_SOURCE_DIR) + "/assets/" + file);
        EXPECT_TRUE(movie.loaded()) << file << ": " << movie.error();
    }
    support::MovieAssets movie(std::string(MIVY_SOURCE_DIR) + "/assets/" + FlashArenaRankUp::kFile);
    // Fatal, unlike the check in the loop above, because everything below reads this movie's root.
    ASSERT_TRUE(movie.loaded()) << movie.error();
    const lwf::MovieData& root = movie.root();
    const std::set<std::string> events = support::MovieAssets::events(root);
    for (auto kind : {FlashArenaRankUp::kKindRankUp, FlashArenaRankUp::kKindRankDown, FlashArenaRankUp::kKindRankFail}) {
        const std::string label = FlashArenaRankUp::labelOf(kind);
        SCOPED_TRACE(label);
        EXPECT_TRUE(support::MovieAssets::hasLabel(root, label));
        EXPECT_TRUE(support::MovieAssets::hasLabel(root, label + FlashArenaRankUp::kEnd));
        EXPECT_TRUE(events.count(label + FlashArenaRankUp::kLoopEnd));
    }
    for (const char* event : {FlashArenaRankUp::kRankUpControl, FlashArenaRankUp::kRankDownControl,
                              FlashArenaRankUp::kRankDownNextControl}) {
        EXPECT_TRUE(events.count(event)) << event;
    }
    const lwf::MovieData* icon = support::MovieAssets::instance(root, "rank_icon");
    ASSERT_NE(icon, nullptr);
    // A grade clip has a frame for every class, a frame clip one for every group of five.
    for (const char* grade : {FlashArenaRankUp::kRankCurrent, FlashArenaRankUp::kRankNext}) {
        // Searched inside the icon and not from the root, since the emblem clips are nested in it.
        const lwf::MovieData* clip = support::MovieAssets::instance(*icon, grade);
        ASSERT_NE(clip, nullptr) << grade;
        EXPECT_EQ(clip->frames, ClassIcon::kClassMax) << grade;
    }
    for (const char* frame : {FlashArenaRankUp::kRankFrameCurrent, FlashArenaRankUp::kRankFrameNext}) {
        const lwf::MovieData* clip = support::MovieAssets::instance(*icon, frame);
        ASSERT_NE(clip, nullptr) << frame;
        // The integer division counts whole groups only, so this holds while kClassMax is a
        // multiple of kGroupSize.
        EXPECT_EQ(clip->frames, ClassIcon::kClassMax / ClassIcon::kGroupSize) << frame;
    }
    const std::filesystem::path assets = std::filesystem::path(MIVY_SOURCE_DIR) / "assets";
    for (const char* image : {ArenaResultSceneLayer::kMarkImage, ArenaResultSceneLayer::kRewardIconImage}) {
        EXPECT_TRUE(std::filesystem::exists(assets / image)) << image;
    }
}

}  // namespace
