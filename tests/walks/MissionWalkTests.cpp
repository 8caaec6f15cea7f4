#include <map>
#include <string>
#include <vector>

#include "WalkTest.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

// The missions as the server keeps them, played through the game binary. A namespace of its own
// keeps these names apart from the other walks', with which this file shares a unity batch.
namespace mission_walks {
namespace {

using walks::grouped;
using walks::Sighting;

// The rows of the mission list on show: each row's name and its progress text.
std::map<std::string, std::string> rowsOf(const Sighting& seen) {
    std::map<std::string, std::string> rows;
    const std::vector<std::string>& nodes = seen.nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].find("ImageView name=\"Frame\"") == std::string::npos) continue;
        std::vector<std::string> texts;
        for (size_t j = i + 1; j < nodes.size() && texts.size() < 2; ++j) {
            if (nodes[j].find("name=\"Frame\"") != std::string::npos) break;
            const size_t at = nodes[j].find("Text name=\"Text\"");
            const size_t text = nodes[j].find(" text=\"");
            if (at != std::string::npos && text != std::string::npos) {
                texts.push_back(nodes[j].substr(text + 7, nodes[j].size() - text - 8));
            }
        }
        if (texts.size() == 2) rows[texts[0]] = texts[1];
    }
    return rows;
}

class MissionWalk : public walks::WalkTest {
protected:
    MissionWalk() : WalkTest({"--seed", "1"}) {}

    // The account's stored progress of a mission: {step, now_count}; {-1, -1} when it has none.
    std::pair<int, long long> progress(int ownId, int missionId) {
        const engine::ValueMap record = storedRow(ownId, "user_mission");
        auto normal = record.find("normal");
        if (normal == record.end()) return {-1, -1};
        for (const engine::Value& row : normal->second.asValueVector()) {
            const engine::ValueMap& mission = row.asValueMap();
            if (mission.at("mission_id").asInt() == missionId) {
                return {mission.at("step").asInt(), mission.at("now_count").asInt()};
            }
        }
        return {-1, -1};
    }
};

// A quest cleared (tests/walks/mission.txt) shows on the mission list as the server's store counts
// it; the reached mission, touched, is claimed: its next step takes the row, its reward is in the
// store, and the header shows it at once: on the list, at home and at the next start.
TEST_F(MissionWalk, AClearedQuestShowsOnTheListAndTouchingTheReachedMissionPaysIt) {
    const int me = 1001;
    const long long stones = storedRow(me, "user_data").at("real_money_point").asInt();
    const long long gold = storedRow(me, "user_data").at("game_money").asInt();
    const std::vector<engine::ValueMap> messages = stored(me, "user_ghost_message");
    const std::vector<Sighting> seen = play("mission.txt", "--account returning --screen home");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"HomeScene", "HomeScene", "MissionScene", "MissionScene", "MissionScene",
                                                 "HomeScene"}));
    EXPECT_FALSE(seen[0].shownAt("btn_mission/mission_cleared")) << "nothing reached before the quest";
    EXPECT_TRUE(seen[1].shownAt("btn_mission/mission_cleared")) << "the home's badge after it";

    // The list: the daily and the first quest mission counted the clear, the gold one the gold
    // the quest earned (a ghost message's reward on the stage map is a gift, not earnings).
    ASSERT_EQ(progress(me, 6700), (std::pair<int, long long>{0, 1}));
    const long long earned = storedRow(me, "user_data").at("game_money").asInt() - gold - ghostGoldGiven(me, messages);
    ASSERT_GT(earned, 0);
    EXPECT_EQ(progress(me, 6703).second, earned);
    const std::map<std::string, std::string> top = rowsOf(seen[2]);
    EXPECT_EQ(top.at("クエストを5回クリアしよう"), "達成度：1/5");
    EXPECT_EQ(top.at("キャラクターを合成しよう"), "達成度：0/5");
    const std::map<std::string, std::string> scrolled = rowsOf(seen[3]);
    EXPECT_EQ(scrolled.at("ゴールドを集めよう"), "達成度：" + grouped(earned) + "/10,000");
    EXPECT_EQ(scrolled.at("クエストをクリアしよう"), "報酬を受け取れます!!");

    // Claimed by its touch: the row shows the next step as the store holds it, the stones are paid.
    EXPECT_EQ(progress(me, 6705), (std::pair<int, long long>{1, 1}));
    const std::map<std::string, std::string> claimed = rowsOf(seen[4]);
    EXPECT_EQ(claimed.count("クエストをクリアしよう"), 0u);
    EXPECT_EQ(claimed.at("クエストを10回クリアしよう"), "達成度：1/10");
    const long long paid = storedRow(me, "user_data").at("real_money_point").asInt();
    EXPECT_EQ(paid, stones + 3) << "the step's 1:3";
    EXPECT_EQ(seen[2].text("stone_num"), grouped(stones)) << "the list's header before the claim";
    EXPECT_EQ(seen[4].text("stone_num"), grouped(paid)) << "the list's header counted to the paid stones";
    EXPECT_EQ(seen[5].text("stone_num"), grouped(paid)) << "and so does home's on the same visit";
    EXPECT_FALSE(seen[5].shownAt("btn_mission/mission_cleared")) << "nothing left to claim";

    const std::string tree = run("--account returning --screen home --seed 1 --frames 150 --tree");
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 3000);
    EXPECT_EQ((Sighting{0, qfn::StrUtils::split(tree, "\n")}).text("stone_num"), grouped(paid));
}

// The beginner board pays the mission it reveals as it shows (tests/walks/mission-board.txt): the
// board's header and home's after it show the store's balances on the same visit.
TEST_F(MissionWalk, TheBeginnerBoardsPaymentShowsInTheHeaderAtOnce) {
    const int me = 6752;
    const long long stones = storedRow(me, "user_data").at("real_money_point").asInt();
    const long long gold = storedRow(me, "user_data").at("game_money").asInt();
    const std::vector<Sighting> seen = play("mission-board.txt", "--account newbie --screen home");
    expectCleanRun();
    std::vector<std::string> screens;
    for (const Sighting& s : seen) screens.push_back(s.screen());
    ASSERT_EQ(screens, (std::vector<std::string>{"HomeScene", "MissionScene", "HomeScene"}));
    const long long paidStones = storedRow(me, "user_data").at("real_money_point").asInt();
    const long long paidGold = storedRow(me, "user_data").at("game_money").asInt();
    ASSERT_EQ(paidStones, stones + 5) << "the profile mission's 1:5";
    ASSERT_EQ(paidGold, gold + 1000);
    EXPECT_EQ(seen[0].text("stone_num"), grouped(stones));
    for (size_t at : {1u, 2u}) {
        EXPECT_EQ(seen[at].text("stone_num"), grouped(paidStones)) << seen[at].screen();
        EXPECT_EQ(seen[at].text("game_money_num"), grouped(paidGold)) << seen[at].screen();
    }
}

}  // namespace
}  // namespace mission_walks

#endif
