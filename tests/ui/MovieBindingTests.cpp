/*
 * Loads the movies behind the character, bust and emotion views and checks that they hold the
 * names those views look up: instances, labels, events and images. No view is created and nothing
 * is played; the movie data is compared with the views' own constants, so renaming either side
 * alone fails here. One helper walks the tables of the shared character view base for the three
 * character movies, and the tests add what is particular to each movie.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "support/MovieAssets.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaBustUpView.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"
#include "UiFixture.h"

namespace {

using support::MovieAssets;

class MovieBindingTest : public uitest::UiFixture {};

// Every motion the character views play is a label of its family's instance, which the root's
// frame of that family holds, and reports its end.
void expectCharacterMotions(const MovieAssets& movie) {
    for (const auto& [frame, name] : CharaViewBase::_kInstanceName) {
        const lwf::ChildData* placed = MovieAssets::placement(movie.root(), name);
        // A failed ASSERT leaves only this helper, which must return void for that; the calling
        // test carries on with its own checks.
        ASSERT_NE(placed, nullptr) << name;
        // A `to` of 0 counts as having no last frame. For frame 2, a child with from 1 and to 0
        // passes, while one with from 1 and to 1 fails.
        EXPECT_TRUE(placed->from <= frame && (placed->to == 0 || placed->to >= frame)) << name;
    }
    for (const auto& [label, frame] : CharaViewBase::_kRootFrameNum) {
        // The two tables are joined by the frame number, so a root frame given to a label must
        // also be a key of the instance name table.
        const std::string& name = CharaViewBase::_kInstanceName.at(frame);
        const lwf::MovieData* family = MovieAssets::instance(movie.root(), name);
        ASSERT_NE(family, nullptr);
        EXPECT_TRUE(MovieAssets::hasLabel(*family, label)) << name << " lacks " << label;
        EXPECT_TRUE(MovieAssets::events(*family).count(CharaViewBase::createLabelEndEventName(label)))
            << label << " reports no end";
    }
    EXPECT_TRUE(movie.root().stops.count(1) && movie.root().stops.count(2)) << "the root holds each family";
}

TEST_F(MovieBindingTest, TheRosterCharacterMovieCarriesEveryMotionHitAndStep) {
    MovieAssets movie(CharaView::kMoviePath);
    ASSERT_TRUE(movie.loaded()) << movie.error();
    expectCharacterMotions(movie);
    EXPECT_TRUE(movie.hasImage(CharaView::kCharaImage));
    EXPECT_TRUE(movie.hasImage(CharaViewBase::kWeaponImage));
    const lwf::MovieData* battle = MovieAssets::instance(movie.root(), "chara_battle");
    const std::set<std::string> events = MovieAssets::events(*battle);
    for (const auto& [label, hits] : CharaView::kAttackHits) {
        // The hit count is exact: a label with 2 hits needs the events _hit_1 and _hit_2 and must
        // not have _hit_3.
        for (int n = 1; n <= hits; ++n) EXPECT_TRUE(events.count(fmt::format("{}_hit_{}", label, n))) << label << n;
        EXPECT_FALSE(events.count(fmt::format("{}_hit_{}", label, hits + 1))) << label << " has a hit too many";
    }
    for (const char* step : {CharaView::kApproachEvent, CharaView::kMoveBackEvent, CharaView::kMoveFrontEvent})
        EXPECT_TRUE(events.count(step)) << step;
    for (const char* repeat : {"down1_repeat", "down2_repeat"}) EXPECT_TRUE(MovieAssets::hasLabel(*battle, repeat));
}

TEST_F(MovieBindingTest, TheMainCharacterAndBustMoviesCarryEveryMotionAndPart) {
    MovieAssets hime(AvatarCharaView::kMoviePath);
    ASSERT_TRUE(hime.loaded()) << hime.error();
    expectCharacterMotions(hime);
    for (const char* image : {CharaViewBase::kWeaponImage, "chara_head.png", "chara_body.png", "graphic_acc.png",
                              "graphic_acc_u.png", "graphic_acc_d.png"})
        EXPECT_TRUE(hime.hasImage(image)) << image;

    MovieAssets bust(CharaBustUpView::kMoviePath);
    ASSERT_TRUE(bust.loaded()) << bust.error();
    expectCharacterMotions(bust);
    EXPECT_TRUE(bust.hasImage("chara.png"));
}

TEST_F(MovieBindingTest, TheEmotionMovieHasBothSidesWithEveryBalloonsStartLoopAndEnd) {
    MovieAssets movie(Emotion::kMoviePath);
    ASSERT_TRUE(movie.loaded()) << movie.error();
    EXPECT_TRUE(MovieAssets::hasLabel(movie.root(), "left"));
    EXPECT_TRUE(MovieAssets::hasLabel(movie.root(), "right"));
    for (const char* side : {"emotion_left", "emotion_right"}) {
        const lwf::MovieData* balloons = MovieAssets::instance(movie.root(), side);
        ASSERT_NE(balloons, nullptr) << side;
        const std::set<std::string> events = MovieAssets::events(*balloons);
        // For balloon 1 this asks for the labels start1 and end1 and the events loop1_end and
        // end1_end. The loop is checked through its event, not through a label of its own.
        for (int n = 1; n <= 6; ++n) {
            EXPECT_TRUE(MovieAssets::hasLabel(*balloons, fmt::format("start{}", n))) << side << n;
            EXPECT_TRUE(MovieAssets::hasLabel(*balloons, fmt::format("end{}", n))) << side << n;
            EXPECT_TRUE(events.count(fmt::format("loop{}_end", n))) << side << n;
            EXPECT_TRUE(events.count(fmt::format("end{}_end", n))) << side << n;
        }
    }
}

}  // namespace
