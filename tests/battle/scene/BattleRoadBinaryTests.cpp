#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../core/GameBinaryFixture.h"

#ifdef MIVY_GAME_BINARY

namespace {

// A whole battle through the game binary: the entry, the load scene, the battle played in auto
// (the account "battle-auto" keeps auto on) and the screen it leaves for. The last frame goes to
// <screenshots>/battle/road-<name>.png.
class BattleRoadTest : public GameBinaryTest {
protected:
    // The battle ends by frame 1200 of these runs; until frame 1000 the player taps the stage
    // every third of a second, as one reads the wave's conversations, then lets the screen be.
    static constexpr int kFrames = 1500;
    static constexpr int kLastTap = 1000;
    std::string play(const std::string& name, int questId, int frames = kFrames) {
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/battle/road-" + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        std::string taps;
        for (int frame = 200; frame <= kLastTap; frame += 10) taps += " --tap 60,250@" + std::to_string(frame);
        return run("--account battle-auto --seed 1 --dt 0.0333333 --log battle.phase --tree --screenshot " + shot +
                   " --frames " + std::to_string(frames) + " --battle " + std::to_string(questId) + taps);
    }
    std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const std::string& line : qfn::StrUtils::split(errors, "\n")) {
            const auto at = line.find("battle.phase");
            if (at != std::string::npos) out.push_back(line.substr(line.rfind(' ') + 1));
        }
        return out;
    }
    static bool has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(BattleRoadTest, TheThreeWaveQuestIsWonAndHandedToTheResultScreen) {
    const std::string tree = play("won", 1001);
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 2000);
    const auto seen = phases();
    EXPECT_TRUE(has(seen, "resultStageClear"));
    EXPECT_TRUE(has(seen, "resultConversation"));
    EXPECT_FALSE(has(seen, "resultGameOver"));
    EXPECT_NE(tree.find("ResultScene"), std::string::npos) << tree.substr(0, 1500);
    const auto results = server.received("/quest/result.php");
    ASSERT_EQ(results.size(), 1u);
    for (const char* key : {"clear_turn", "skill_use_cnt", "chara_kind_kill_counts", "skill_kill"}) {
        EXPECT_NE(results.front().data.find(key), std::string::npos) << key;
    }
    EXPECT_TRUE(server.received("/quest/game_over.php").empty());
}

// Frame 960 of the won quest is its win, after the conversations of its waves: the battle is on
// screen again once each conversation is read. The win comes at frame 921 and the result would
// begin at 967, every run alike, so a reply or a load landing a frame early or late shows here.
TEST_F(BattleRoadTest, TheBattleShowsAgainAfterItsConversationsAndEndsInItsWin) {
    const std::string tree = play("win", 1001, 960);
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 2000);
    EXPECT_FALSE(server.received("/conversation/get_adv_data.php").empty()) << "a conversation was read";
    ASSERT_FALSE(phases().empty());
    EXPECT_EQ(phases().back(), "turnEndWin");
    const std::string first = tree.substr(0, tree.find('\n'));
    EXPECT_NE(first.find("visible=true"), std::string::npos) << first;
    EXPECT_NE(tree.find("BattleMainScene"), std::string::npos);
    EXPECT_NE(tree.find("WinLWF"), std::string::npos);
}

TEST_F(BattleRoadTest, AHopelessQuestWithoutContinuesEndsInTheGameOverAndTheStageMap) {
    const std::string tree = play("game-over", 1004);
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 2000);
    EXPECT_TRUE(has(phases(), "resultGameOver"));
    EXPECT_EQ(server.received("/quest/game_over.php").size(), 1u);
    EXPECT_TRUE(server.received("/quest/result.php").empty());
    EXPECT_NE(tree.find("StageSelectScene"), std::string::npos) << tree.substr(0, 1500);
}

TEST_F(BattleRoadTest, TheSameSeedSendsTheSameRequestsTwice) {
    play("seed-a", 1002);
    // The start road sends some requests side by side; the battle's own come one after another.
    auto battleRequests = [this] {
        std::vector<std::string> order = apiOrder();
        auto entry = std::find(order.begin(), order.end(), "/quest/entry.php");
        return std::vector<std::string>(entry, order.end());
    };
    const std::vector<std::string> first = battleRequests();
    ASSERT_FALSE(first.empty());
    std::vector<std::string> bodies;
    for (const auto& r : server.received("/quest/result.php")) bodies.push_back(r.data);
    ASSERT_EQ(bodies.size(), 1u) << "the battle is won";
    // The second run starts as the first did: the fixture account and a device without its files.
    ASSERT_TRUE(server.reset());
    writable = paths.root() + "game-again/";
    play("seed-b", 1002);
    EXPECT_EQ(battleRequests(), first);
    std::vector<std::string> again;
    for (const auto& r : server.received("/quest/result.php")) again.push_back(r.data);
    EXPECT_EQ(again, bodies) << "the same battle, the same statistics";
}

// Each --battle builds its battle before the maintenance date has come; the first run's
// suspended-battle file must not be taken for the second run's battle.
TEST_F(BattleRoadTest, TwoBattlesInOneFolderEachStartFresh) {
    for (const char* round : {"first", "second"}) {
        run("--account battle-auto --seed 1 --dt 0.0333333 --log battle.phase --frames 400 --battle 1002");
        EXPECT_EQ(exitCode, 0) << round << ": " << errors.substr(0, 2000);
        const auto seen = phases();
        ASSERT_GE(seen.size(), 2u) << round << ": " << errors.substr(0, 2000);
        EXPECT_EQ(seen[0], "beginInit") << round;
        EXPECT_EQ(seen[1], "beginEntryEnemyBattle") << round << ": a fresh battle opens with its entry";
        EXPECT_FALSE(has(seen, "beginSuspended")) << round;
    }
    bool written = false;
    for (const auto& file : std::filesystem::recursive_directory_iterator(writable)) {
        written = written || file.path().filename().string().rfind("suspended", 0) == 0;
    }
    EXPECT_TRUE(written) << "the battle is still saved once the date is known";
}

// The continue through the binary: the quest lost at once that allows continues, played by the
// continue accounts; the offer stands by frame 620, and its buttons are at (214, 70) and (354, 70).
class ContinueRoadTest : public BattleRoadTest {
protected:
    std::string playLost(const std::string& account, const std::string& name, int frames, const std::string& taps) {
        const std::string shot = std::string(MIVY_SCREENSHOT_DIR) + "/battle/continue-" + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
        return run("--account " + account + " --seed 1 --dt 0.0333333 --log battle.phase --tree --screenshot " + shot +
                   " --frames " + std::to_string(frames) + " --battle 4010" + taps);
    }
};

TEST_F(ContinueRoadTest, ATicketContinuesTheLostBattle) {
    const std::string tree = playLost("continue-ticket", "ticket", 900, " --tap 214,70@640");
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 2000);
    const auto seen = phases();
    EXPECT_TRUE(has(seen, "resultContinue"));
    EXPECT_TRUE(has(seen, "resultResurrection"));
    EXPECT_FALSE(has(seen, "resultGameOver"));
    EXPECT_EQ(server.received("/quest/continue.php").size(), 1u);
    EXPECT_TRUE(server.received("/quest/game_over.php").empty());
    const auto after = std::find(seen.begin(), seen.end(), "resultResurrection");
    EXPECT_NE(std::find(after, seen.end(), "turnStartInit"), seen.end()) << "the next turn starts";
}

TEST_F(ContinueRoadTest, TheStoreSellsStonesAndTheBattleGoesOn) {
    // Decide opens the store; the top row's buy button; the purchase-end popup's OK.
    const std::string tree =
        playLost("continue-store", "store", 900, " --tap 214,70@640 --tap 416,231@730 --tap 284,76@820");
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 2000);
    const auto seen = phases();
    EXPECT_TRUE(has(seen, "resultGetPurchaseData"));
    EXPECT_TRUE(has(seen, "resultResurrection"));
    EXPECT_EQ(server.received("/shop/stone/get_purchase_config.php").size(), 1u);
    EXPECT_EQ(server.received("/shop/stone/googleplay/apply_point.php").size(), 1u);
    EXPECT_TRUE(server.received("/quest/game_over.php").empty());
}

TEST_F(ContinueRoadTest, DecliningTwiceEndsInTheGameOver) {
    // Decline, confirm the denial.
    playLost("continue-stones", "declined", 1100, " --tap 354,70@640 --tap 214,76@700");
    EXPECT_EQ(exitCode, 0) << errors.substr(0, 2000);
    EXPECT_TRUE(has(phases(), "resultGameOver"));
    EXPECT_TRUE(server.received("/quest/continue.php").empty());
    EXPECT_EQ(server.received("/quest/game_over.php").size(), 1u);
}

}  // namespace

#endif
