/*
 * Checks the shipped battle movies against what the view nodes look up in them by name. A table
 * built by bindings lists, per movie, the labels, events, instances, digit movies and images its
 * node needs, and both tests walk that table. The first looks for every listed name and for the
 * image files beside the movie; the second follows each digit movie's placements from the root. A
 * node that starts to use another label or instance needs its row extended here, or the tests will
 * not notice when a movie lacks it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/view/ActionButtonLWF.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/BattleMoveCutinLWF.h"
#include "battle/view/BigBossEncountLWF.h"
#include "battle/view/BossBattleLWF.h"
#include "battle/view/BossEncountLWF.h"
#include "battle/view/ChallengeFailedLWF.h"
#include "battle/view/ComboLWF.h"
#include "battle/view/DamageLetterLWF.h"
#include "battle/view/DamageNumberLWF.h"
#include "battle/view/EvilBattleStartLWF.h"
#include "battle/view/EvilEncountLWF.h"
#include "battle/view/GameOverLWF.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/IntrusionBattleStartLWF.h"
#include "battle/view/IntrusionEncountLWF.h"
#include "battle/view/ItemDropLWF.h"
#include "battle/view/MatchStartLWF.h"
#include "battle/view/OverKillLWF.h"
#include "battle/view/ResurrectionLWF.h"
#include "battle/view/SituationBackLWF.h"
#include "battle/view/SituationFrontLWF.h"
#include "battle/view/StageClearLWF.h"
#include "battle/view/TimeLimitLWF.h"
#include "battle/view/TurnCountLWF.h"
#include "battle/view/WinLWF.h"
#include "engine/FileSystem.h"
#include "support/EngineFixture.h"
#include "support/MovieAssets.h"

namespace {

using support::MovieAssets;

// What a node binds of its movie: the root's labels and events, the instances it searches for
// (digit movies among them) and the images it replaces.
struct Binding {
    // Its part up to the last slash is also the folder in which the movie's pictures are looked
    // for.
    std::string path;
    std::vector<std::string> labels;
    std::vector<std::string> events;
    std::vector<std::string> instances;
    // Kept apart from instances because these must also have the eleven-frame digit form and stay
    // on stage throughout.
    std::vector<std::string> digitMovies;
    std::vector<std::string> images;
};

// Fills in the format for first to last, both included: "dummy__thum{}.png" with 1 and 10 gives
// dummy__thum1.png up to dummy__thum10.png. The format is a run-time value, so fmt needs the
// runtime wrapper to accept it.
std::vector<std::string> numbered(const std::string& format, int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(fmt::format(fmt::runtime(format), n));
    return out;
}

std::vector<Binding> bindings() {
    // The four encounter movies with a speed display share these two names.
    const std::vector<std::string> speedDigits = {"dig_ten_mc", "dig_one_mc"};
    // Rows are filled by position in the order of Binding's fields: path, labels, events,
    // instances, digit movies, images. An empty pair of braces asks nothing of that kind, and a
    // value in the wrong place would be checked as the wrong kind of thing.
    std::vector<Binding> all = {
        {ActionButtonLWF::kPath, {"start0", "start0_success", "start0_miss"}, {"start0_success_end", "start0_miss_end"},
         {ActionButtonLWF::kButton}, {}, {}},
        {BattleCountLWF::kPath, {}, {"battlecount_end"}, {"battle", "number_current", "number_total"},
         {"number_current_ten", "number_current_one", "number_total_ten", "number_total_one"}, {}},
        {BattleMoveCutinLWF::kPath, {}, {"start_end", "letter_in"}, {}, {}, {"chara_hime_body.png", "chara_hime_head.png"}},
        {BossBattleLWF::kPath, {}, {"start_end"}, {}, {}, {}},
        {IntrusionBattleStartLWF::kPath, {}, {"start_end"}, {}, {}, {}},
        {EvilBattleStartLWF::kPath, {}, {"end_end"}, {}, {}, {}},
        {ChallengeFailedLWF::kPath, {}, {"start_end"}, {}, {}, {}},
        {TimeLimitLWF::kPath, {}, {"start_end"}, {}, {}, {}},
        {WinLWF::kPath, {}, {"start_end"}, {}, {}, {}},
        {ComboLWF::kPath, {}, {"end_end"}, {ComboLWF::kWordMovie}, {}, {}},
        {DamageLetterLWF::kPath, {"combo", "critical"}, {"combo_end", "critical_end"}, {}, {}, {}},
        {DamageNumberLWF::kPath, {"damage", "heal"}, {"damage_end", "heal_end", "total_end", "number_input"}, {},
         std::vector<std::string>(std::begin(DamageNumberLWF::kDigitMovies), std::end(DamageNumberLWF::kDigitMovies)), {}},
        {BossEncountLWF::kPath, {"start0", "start1"}, {"start0_end", "start1_end"}, {}, speedDigits, {}},
        {BigBossEncountLWF::kPath, {"start0", "start1", "start2"}, {"start0_end", "start1_end", "start2_end"}, {},
         speedDigits, {BigBossEncountLWF::kThumbnailImage}},
        {IntrusionEncountLWF::kPath, {"start", "start1"}, {"start_end", "start1_end"}, {}, speedDigits, {}},
        {EvilEncountLWF::kPath, {"start", "start1"}, {"start_end", "start1_end"}, {}, speedDigits, {}},
        {GameOverLWF::kPath, {"end"}, {"loop_end", "end_end"}, {}, {}, {}},
        {GimmickLWF::kPath, {}, {"start_end"}, {"gimmick", "glow"}, {}, {}},
        {ItemDropLWF::kPath, {"start1", "end1", "start2"}, {"end1_end", "start2_end", "box_rare"},
         {ItemDropLWF::kChestMovie}, {}, {}},
        {MatchStartLWF::kPath, {}, {}, {"chara1_mc", "chara2_mc"}, {}, numbered("dummy__thum{}.png", 1, 10)},
        {OverKillLWF::kPath, {}, {"end_end"}, {}, {OverKillLWF::kTensMovie, OverKillLWF::kOnesMovie}, {}},
        {ResurrectionLWF::kPath, {"start0", "start1"}, {"end0_end", "end1_end"}, {}, {}, {}},
        {SituationFrontLWF::getFilePath(SituationFrontLWF::kSituationShip), {"tsunami"},
         {"tsunami_end", "impact1", "impact2", "impact3", "impact4"}, {}, {}, {}},
        {SituationFrontLWF::getFilePath(SituationFrontLWF::kSituationTunnel), {"tunnel"}, {"tunel_end", "impact"}, {},
         {}, {}},
        {SituationBackLWF::kPath, {"tunnel"}, {"tunel_end"}, {}, {}, {}},
        {TurnCountLWF::kPath, {}, {"turn_end"}, {}, {TurnCountLWF::kTensMovie, TurnCountLWF::kOnesMovie}, {}},
    };
    Binding clear{StageClearLWF::kPath, {"start0", "start1", "start2"}, {}, {}, {}, {}};
    // The start labels are spelled out above, the rest follows the variant number: variant 0 adds
    // the label end0 and the events loop0_end and end0_end.
    for (int i = 0; i < StageClearLWF::kVariantCount; ++i) {
        clear.labels.push_back(fmt::format("end{}", i));
        clear.events.push_back(fmt::format("loop{}_end", i));
        clear.events.push_back(fmt::format("end{}_end", i));
    }
    all.push_back(clear);
    return all;
}

class BattleMovieBindingTest : public support::EngineFixture {};

TEST_F(BattleMovieBindingTest, EveryMovieCarriesTheLabelsEventsInstancesAndImagesItsNodeBinds) {
    for (const Binding& b : bindings()) {
        SCOPED_TRACE(b.path);
        MovieAssets movie(b.path);
        // A movie that does not load ends the whole test here, so the rows after it go unchecked
        // until it is mended.
        ASSERT_TRUE(movie.loaded()) << movie.error();
        // Gathered once per movie, as a set, since several names are looked up in it.
        const std::set<std::string> events = MovieAssets::events(movie.root());
        for (const std::string& label : b.labels) EXPECT_TRUE(MovieAssets::hasLabel(movie.root(), label)) << label;
        for (const std::string& event : b.events) EXPECT_TRUE(events.count(event)) << event;
        for (const std::string& name : b.instances) EXPECT_NE(MovieAssets::instance(movie.root(), name), nullptr) << name;
        for (const std::string& name : b.digitMovies) {
            const lwf::MovieData* digits = MovieAssets::instance(movie.root(), name);
            // Must be an assertion that stops, as the next lines read through the pointer.
            ASSERT_NE(digits, nullptr) << name;
            EXPECT_EQ(digits->frames, 11) << name << ": ten digits and an empty place";
            // One stop per frame keeps a digit still once the node has jumped to it; with a stop
            // missing, the movie would run on to the next digit.
            EXPECT_EQ(digits->stops.size(), 11u) << name << " holds every digit";
        }
        for (const std::string& image : b.images) EXPECT_TRUE(movie.hasImage(image)) << image;
        // Every picture the movie draws is shipped beside it.
        const std::string folder = b.path.substr(0, b.path.rfind('/') + 1);
        // Walks the movie tree with a stack of its own, starting at the root. The folder keeps its
        // trailing slash, so an image name can be appended directly.
        std::vector<const lwf::MovieData*> open = {&movie.root()};
        while (!open.empty()) {
            const lwf::MovieData* m = open.back();
            open.pop_back();
            // Movies that only hold children have no image name and are passed over.
            if (!m->image.empty()) EXPECT_TRUE(engine::FileSystem::shared().fileExists(folder + m->image)) << m->image;
            for (const auto& child : m->children) open.push_back(child.movie.get());
        }
    }
}

// Digit movies that a node sets right after a jump must be on stage on every frame of the root.
TEST_F(BattleMovieBindingTest, DigitMoviesStandOnStageOnEveryFrame) {
    for (const Binding& b : bindings()) {
        MovieAssets movie(b.path);
        ASSERT_TRUE(movie.loaded()) << movie.error();
        for (const std::string& name : b.digitMovies) {
            // The chain of placements from the root down to the digit movie.
            std::vector<const lwf::ChildData*> chain;
            // Depth-first search that calls itself, which is why it is a std::function and not a
            // plain lambda: it needs a name it can capture.
            std::function<bool(const lwf::MovieData&)> find = [&](const lwf::MovieData& m) {
                for (const auto& child : m.children) {
                    // Pushed before the test so that a match stays in the chain along with its
                    // ancestors; a branch without the name is popped again before the next sibling
                    // is tried.
                    chain.push_back(&child);
                    if (child.name == name || find(*child.movie)) return true;
                    chain.pop_back();
                }
                return false;
            };
            ASSERT_TRUE(find(movie.root())) << b.path << " " << name;
            // Every link is checked, not just the last: a digit placed from frame 1 would still be
            // missing if its parent came on stage later. A "to" of 0 or less counts as having no
            // last frame.
            for (const lwf::ChildData* placed : chain)
                EXPECT_TRUE(placed->from <= 1 && placed->to <= 0) << b.path << " " << name << " via " << placed->name;
        }
    }
}

}  // namespace
