#include <string>
#include <vector>

#include "WalkTest.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

// A nationwide arena match as the server keeps it, played through the game binary with the
// real-time peer. A namespace of its own keeps these names apart from the other walks', with which
// this file shares a unity batch.
namespace arena_walks {
namespace {

using walks::grouped;
using walks::Sighting;

class ArenaWalk : public walks::WalkTest {
protected:
    ArenaWalk() : WalkTest({"--seed", "1"}, "returning", true) {}
};

// Home, the entrance, 全国対戦, the match, the battle and its result (tests/walks/arena.txt): the
// battle is scored once into the store, and what the result and the entrance show afterwards is
// the stored standing.
TEST_F(ArenaWalk, ANationwideMatchIsFoughtScoredOnceAndShownAsTheServerKeepsIt) {
    const int me = 1001;
    const engine::ValueMap before = storedRow(me, "user_match");
    ASSERT_FALSE(before.empty());
    const std::vector<Sighting> seen = play("arena.txt", "--account returning --screen home");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"ArenaEntranceScene", "ArenaResultScene", "ArenaEntranceScene"}));

    const engine::ValueMap after = storedRow(me, "user_match");
    const int battles = after.at("total_battle_cnt").asInt();
    const int wins = after.at("total_win_cnt").asInt();
    EXPECT_EQ(battles, before.at("total_battle_cnt").asInt() + 1) << "the battle was scored once";
    const int won = wins - before.at("total_win_cnt").asInt();
    EXPECT_TRUE(won == 0 || won == 1);
    const std::string room = after.at("result_room_key").asString();
    EXPECT_FALSE(room.empty()) << "the room it was scored for";
    // The server paid the room by the real-time peer's report of its end, which agreed with the
    // game's claim (a claim that disagrees is refused, and the walk would not reach the result);
    // a scored room is no longer kept.
    for (const engine::ValueMap& kept : stored(me, "match_room")) EXPECT_NE(kept.at("room_key").asString(), room);
    const std::string latest = after.at("latest_win_data").asString();
    EXPECT_EQ(latest.back(), won ? '1' : '0') << latest;
    const int total = after.at("total_point").asInt();
    EXPECT_NE(total, before.at("total_point").asInt()) << "a played match moves the soul";

    // The result marks this match of the promotion series as the store scored it.
    const std::string mark = "promotion_frame/icon" + std::to_string(before.at("promotion_cnt").asInt());
    EXPECT_EQ(seen[1].shownAt(mark + "/win"), won == 1);
    EXPECT_EQ(seen[1].shownAt(mark + "/lose"), won == 0);
    // The entrance before showed the standing before, and after the result the stored one.
    EXPECT_EQ(seen[0].textAt("soul/num"), grouped(before.at("total_point").asInt()));
    EXPECT_EQ(seen[2].textAt("soul/num"), grouped(total));
    EXPECT_EQ(seen[2].textAt("total_win/num"), grouped(wins));
}

}  // namespace
}  // namespace arena_walks

#endif
