/*
 * Steps the rank-change and match-waiting flashes frame by frame and reads back their labels,
 * movies, state and parent. The waiting flash depends on the ArenaManager singleton: its play kind
 * is set before the flash is created, and a match is found by calling the manager's join callback
 * directly, with no server answer needed. The flash reports through two callbacks that raise the
 * fixture's counters. A flash that ends leaves its parent, so tests that read it afterwards hold
 * an engine::Handle to it. Times are counted in frames, 30 to a second.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ArenaTestSupport.h"
#include "engine/Label.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "social/FlashArenaMatch.h"
#include "social/FlashArenaRankUp.h"
#include "social/PopUpArenaPromotionBattleMatching.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"

namespace {

using socialtest::ArenaTest;

class ArenaFlashTest : public ArenaTest {
protected:
    // The emblem clip's frame, -1 without the clip.
    static int clipFrame(FlashArenaRankUp* flash, const std::string& clip) {
        // The clip is looked up by its full path under the icon. Frames count from 1, so a clip
        // stopped on class 10 answers 10.
        lwf::Movie* movie = flash->animation()->player()->findMovie(FlashArenaRankUp::kIconPath + clip);
        return movie ? movie->currentFrame() : -1;
    }
    // The dots after the searching text.
    static int dots(FlashArenaMatch* flash) {
        const std::string text = flash->statusLabel()->text();
        const std::string searching = FlashArenaMatch::kSearchingText;
        // rfind from position 0 is a starts-with test. Another text, such as the one for a found
        // match, gives -1 and is not mistaken for zero dots.
        if (text.rfind(searching, 0) != 0) return -1;
        const std::string dot = FlashArenaMatch::kDot;
        // Sizes are in bytes, so the rest is divided by the dot's own size: with a dot of 3 bytes,
        // 6 bytes after the text are 2 dots.
        return static_cast<int>((text.size() - searching.size()) / dot.size());
    }
    FlashArenaMatch* matching(ArenaManager::PlayKind kind) {
        ArenaManager* arena = ArenaManager::getOrCreate();
        // The kind goes in before the flash is made, because it decides whether the wait gets a
        // count-down.
        arena->init(kind, {});
        FlashArenaMatch* flash = FlashArenaMatch::create([this] { ++found; }, [this] { ++timedOut; });
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value; callers
        // assert the pointer themselves.
        EXPECT_NE(flash, nullptr);
        if (flash) scene->addChild(flash);
        return flash;
    }
    // Both start at 0 in each test, as gtest builds a new fixture object for every one.
    int found = 0;
    int timedOut = 0;
};

// The loop part plays twice, then the closing part, and the movie's stop ends the flash once;
// taps on the way end nothing.
TEST_F(ArenaFlashTest, ARankChangePlaysItsLoopTwiceAndIgnoresTouches) {
    for (auto kind : {FlashArenaRankUp::kKindRankUp, FlashArenaRankUp::kKindRankDown, FlashArenaRankUp::kKindRankFail}) {
        const std::string label = FlashArenaRankUp::labelOf(kind);
        SCOPED_TRACE(label);
        int ends = 0;
        FlashArenaRankUp* flash = kind == FlashArenaRankUp::kKindRankUp   ? FlashArenaRankUp::createRankUp(8, [&] { ++ends; })
                                  : kind == FlashArenaRankUp::kKindRankDown ? FlashArenaRankUp::createRankDown(7, [&] { ++ends; })
                                                                            : FlashArenaRankUp::createRankFail([&] { ++ends; });
        ASSERT_NE(flash, nullptr);
        ASSERT_NE(flash->animation(), nullptr);
        // The flash leaves the scene within the loop below, yet its parent and loopSeen are read
        // after that.
        engine::Handle<FlashArenaRankUp> held(flash);
        scene->addChild(flash);
        lwf::Player* player = flash->animation()->player();
        int loops = 0;
        int loopsAtClose = -1;
        player->addEventHandler(label + FlashArenaRankUp::kLoopEnd, [&](lwf::Movie*, lwf::Button*) { ++loops; });
        // The limit of 400 frames keeps a flash that never ends from hanging the test; the checks
        // on ends and parent then fail.
        for (int frame = 0; frame < 400 && flash->parent(); ++frame) {
            // Taps come at frames 10, 30, 50 and so on. If one could skip ahead, the loop count
            // would fall short of 2.
            if (frame % 20 == 10) touches.tap(284, 160);
            frames.step();
            // Taken only on the first frame that shows the closing label, so it tells how many
            // loops came before it: a close after one loop would leave 1.
            if (loopsAtClose < 0 && flash->animation()->getCurrentLabel(LWFNodeEx::kRoot) == label + FlashArenaRankUp::kEnd) {
                loopsAtClose = loops;
            }
        }
        EXPECT_EQ(loops, 2);
        EXPECT_EQ(loopsAtClose, 2) << "the closing part after the second loop";
        EXPECT_TRUE(flash->loopSeen());
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(flash->parent(), nullptr);
    }
}

// A rank-up shows the class reached; a rank-down from class 11 to 10 the class left as the
// current emblem and the new one as the next, their frames at their groups of five.
TEST_F(ArenaFlashTest, TheEmblemsStopOnTheirClasses) {
    FlashArenaRankUp* down = FlashArenaRankUp::createRankDown(10, {});
    ASSERT_NE(down, nullptr);
    scene->addChild(down);
    // The emblems are read once the loop part has been seen, not while the opening may still be
    // moving them.
    ASSERT_TRUE(stepUntil([down] { return down->loopSeen(); }, 200));
    EXPECT_EQ(clipFrame(down, FlashArenaRankUp::kRankCurrent), 11);
    // Groups run 1 to 5, 6 to 10, 11 to 15: class 11 opens the third and class 10 closes the
    // second, so this pair also catches a group that is off by one.
    EXPECT_EQ(clipFrame(down, FlashArenaRankUp::kRankFrameCurrent), 3);
    EXPECT_EQ(clipFrame(down, FlashArenaRankUp::kRankNext), 10);
    EXPECT_EQ(clipFrame(down, FlashArenaRankUp::kRankFrameNext), 2);
    lwf::Movie* current = down->animation()->player()->findMovie(std::string(FlashArenaRankUp::kIconPath) +
                                                                 FlashArenaRankUp::kRankCurrent);
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->isPlaying()) << "stopped, not cycling";
    shots.shoot(frames, "arena", "rank-down");
    down->removeFromParent();

    FlashArenaRankUp* up = FlashArenaRankUp::createRankUp(36, {});
    ASSERT_NE(up, nullptr);
    scene->addChild(up);
    ASSERT_TRUE(stepUntil([up] { return up->loopSeen(); }, 200));
    EXPECT_EQ(clipFrame(up, FlashArenaRankUp::kRankCurrent), 36);
    // Class 36 is the first of the eighth group, 36 to 40.
    EXPECT_EQ(clipFrame(up, FlashArenaRankUp::kRankFrameCurrent), 8);
}

// With no opponent the count-down reads 60 down to 00 seconds, and the tick after 00 times out
// and ends the flash.
TEST_F(ArenaFlashTest, TheCountDownRunsOutAMinuteLater) {
    FlashArenaMatch* flash = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(flash, nullptr);
    engine::Handle<FlashArenaMatch> held(flash);
    ASSERT_NE(flash->countLabel(), nullptr);
    EXPECT_EQ(flash->countLabel()->text(), "マッチング残り時間：60秒");
    std::vector<std::string> seen{flash->countLabel()->text()};
    // The loop normally ends when the label goes away with the time-out; the limit of 70 texts
    // stops a count that runs on past 00.
    while (flash->countLabel() && seen.size() < 70) {
        frames.step();
        // The step may have removed the label, so it is asked for again before its text is read.
        // Only changes are kept, one entry for each second shown.
        if (flash->countLabel() && flash->countLabel()->text() != seen.back()) seen.push_back(flash->countLabel()->text());
    }
    // 60 down to 00 with both ends counted is 61 texts; a skipped second would make it fewer.
    ASSERT_EQ(seen.size(), 61u);
    EXPECT_EQ(seen[1], "マッチング残り時間：59秒");
    EXPECT_EQ(seen.back(), "マッチング残り時間：00秒");
    EXPECT_EQ(timedOut, 1) << "on the tick after 00";
    EXPECT_EQ(flash->getState(), FlashArenaMatch::kStateTimedOut);
    EXPECT_EQ(flash->parent(), nullptr) << "the flash ended";
    EXPECT_EQ(found, 0);
}

// A match found stops the count-down at once and calls the found function 60 frames later, once.
TEST_F(ArenaFlashTest, AFoundMatchStopsTheCountDownAndCallsBackTwoSecondsLater) {
    FlashArenaMatch* flash = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(flash, nullptr);
    frames.step(100);
    // The room_data key is what marks a match as found, and an empty map under it is enough.
    ArenaManager::getOrCreate()->callbackSocketIOJoin({{"room_data", engine::Value(engine::ValueMap{})}});
    frames.step();
    EXPECT_EQ(flash->getState(), FlashArenaMatch::kStateFound);
    EXPECT_EQ(flash->countLabel(), nullptr);
    EXPECT_FALSE(flash->isScheduled(FlashArenaMatch::kTickKey));
    EXPECT_EQ(flash->statusLabel()->text(), "対戦相手が見つかりました！");
    EXPECT_FLOAT_EQ(flash->statusLabel()->position().x, EngineUtils::kVisibleSize.width * 0.5f);
    EXPECT_FALSE(flash->animation()->isVisible()) << "the found movie in place of the loading one";
    // Stopping one frame short and then stepping once more pins the callback to its exact frame,
    // counted from the step that showed the found state.
    frames.step(FlashArenaMatch::kFoundFrames - 1);
    EXPECT_EQ(found, 0);
    frames.step();
    EXPECT_EQ(found, 1);
    frames.step(200);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(timedOut, 0);
}

// A match found while the screen still dims keeps the loading movie hidden once the dim ends.
TEST_F(ArenaFlashTest, AMatchFoundAtOnceStillHidesTheLoadingMovie) {
    FlashArenaMatch* flash = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(flash, nullptr);
    frames.step();
    ArenaManager::getOrCreate()->callbackSocketIOJoin({{"room_data", engine::Value(engine::ValueMap{})}});
    // The dim's length at 30 frames a second plus 5 more, so the end of the dim has run and had
    // its chance to show the loading movie.
    frames.step(UIFlashBase::kDimSeconds * 30 + 5);
    EXPECT_EQ(flash->getState(), FlashArenaMatch::kStateFound);
    EXPECT_FALSE(flash->animation()->isVisible());
}

// The searching text grows a dot every 15 frames, 0 to 6, and starts again.
TEST_F(ArenaFlashTest, TheDotsGrowEveryFifteenFrames) {
    FlashArenaMatch* flash = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(flash, nullptr);
    std::vector<int> counts;
    // A full cycle is 7 counts of 15 frames, 105 in all; 130 leaves room for the dotless frames
    // before the first dot.
    for (int frame = 0; frame < 130; ++frame) {
        frames.step();
        counts.push_back(dots(flash));
    }
    const auto first = std::find(counts.begin(), counts.end(), 1);
    ASSERT_NE(first, counts.end());
    const size_t one = static_cast<size_t>(first - counts.begin());
    // The first dot's frame is measured with some slack instead of being fixed; from there on
    // every step must fall exactly 15 frames apart.
    ASSERT_GE(one, 13u);
    for (size_t i = 0; i < one; ++i) EXPECT_EQ(counts[i], 0) << i;
    for (int k = 0; k < 7; ++k) {
        for (int j = 0; j < 15 && one + 15 * k + j < counts.size(); ++j) {
            // k = 0 expects 1 dot, k = 5 expects 6, and k = 6 wraps to 0.
            EXPECT_EQ(counts[one + static_cast<size_t>(15 * k + j)], (k + 1) % 7) << k << " " << j;
        }
    }
}

// A friend's room joined by link waits without a limit: no count-down, no time-out.
TEST_F(ArenaFlashTest, AJoinedRoomHasNoCountDown) {
    FlashArenaMatch* flash = matching(ArenaManager::kPlayKindFriendJoin);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->countLabel(), nullptr);
    EXPECT_FALSE(flash->isScheduled(FlashArenaMatch::kTickKey));
    // 62 seconds, past the point where a wait with a count-down would have timed out.
    frames.step(62 * 30);
    EXPECT_EQ(timedOut, 0);
    EXPECT_EQ(flash->getState(), FlashArenaMatch::kStateSearching);
    EXPECT_NE(flash->parent(), nullptr);
}

// In a promotion series the movie and the text move right by 0.34 of the width, and the
// series' popup opens beside them.
TEST_F(ArenaFlashTest, APromotionSeriesMovesTheWaitAsideForItsPopup) {
    // The player below stands in class 2, so the series is for class 3; its 5 and 4 are the
    // numbers in the popup's message.
    loadJson<MatchClassMaster>(R"({"3": {"match_class_id": 3, "promotion_battle_max": 5, "promotion_battle_min": 4}})");
    const engine::Size visible = EngineUtils::kVisibleSize;
    FlashArenaMatch* plain = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(plain, nullptr);
    const engine::Vec2 movie = plain->animation()->position();
    const engine::Vec2 status = plain->statusLabel()->position();
    plain->removeFromParent();
    // The second wait starts from a new manager, with nothing carried over from the plain one.
    ArenaManager::destroyInstance();

    // Loaded only after the plain wait has been measured, since with this row that wait would
    // stand aside too and give no base to compare with.
    loadJson<UserMatch>(R"({"1": {"class_num": 2, "promotion_cnt": 2, "latest_win_data": "1:1:0:1:1"}})");
    FlashArenaMatch* series = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(series, nullptr);
    ASSERT_TRUE(ArenaManager::getOrCreate()->getPromotionBattle());
    EXPECT_FLOAT_EQ(series->animation()->position().x, movie.x + visible.width * FlashArenaMatch::kPromotionShift);
    EXPECT_FLOAT_EQ(series->statusLabel()->position().x, status.x + visible.width * FlashArenaMatch::kPromotionShift);
    PopUpArenaPromotionBattleMatching* popup = nullptr;
    for (engine::Node* child : series->children()) {
        // Keeps the first match; the cast gives null for children of other types.
        popup = popup ? popup : dynamic_cast<PopUpArenaPromotionBattleMatching*>(child);
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup, PopUpArenaPromotionBattleMatching::kMessage), "5戦中4勝で昇格");
    settle(1.0f);
    ASSERT_TRUE(waitForImages());
    shots.shoot(frames, "arena", "matching-promotion");

    // The opponent found: the found text stands aside too, its whole width on the screen.
    ArenaManager::getOrCreate()->callbackSocketIOJoin({{"room_data", engine::Value(engine::ValueMap{})}});
    frames.step();
    ASSERT_EQ(series->getState(), FlashArenaMatch::kStateFound);
    const engine::Label* label = series->statusLabel();
    // The label's own corners are converted to world space, so its width, anchor and shifted
    // position all count; its position alone would not show an overrun.
    const float right = label->toWorldSpace({label->contentSize().width, 0}).x;
    const float left = label->toWorldSpace({0, 0}).x;
    EXPECT_LE(right, visible.width) << "the found text runs off the screen's right edge";
    EXPECT_GT(left, visible.width * 0.5f) << "still aside of the popup";
    shots.shoot(frames, "arena", "matching-promotion-found");
}

// The wait as the player sees it, its count-down running.
TEST_F(ArenaFlashTest, TheMatchingWaitAsItShows) {
    FlashArenaMatch* flash = matching(ArenaManager::kPlayKindWorld);
    ASSERT_NE(flash, nullptr);
    ASSERT_TRUE(waitForImages());
    // 5 seconds and 20 frames: the reading falls between two ticks, where a frame more or less
    // does not change the text.
    frames.step(5 * 30 + 20);
    EXPECT_EQ(flash->countLabel()->text(), "マッチング残り時間：55秒");
    shots.shoot(frames, "arena", "matching");
}

}  // namespace
