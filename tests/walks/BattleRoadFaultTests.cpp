#include <map>
#include <string>
#include <vector>

#include "RoadFaultWalk.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace battle_road_faults {

using walks::FailingRequest;
using walks::RoadStep;
using walks::Sighting;

constexpr int kMe = 5201;  // the battle-auto fixture account, which fights in auto
constexpr const char* kLaunch = "--account battle-auto --battle 1001";

// The battle road once the battle stands: its waves' conversations read by taps beside the
// popups' place, the result (the rank-up popup's numbers looked at) and the stage map it leads to.
const std::string kHead = "wait AttackButton 900\n";
const std::vector<RoadStep> kSteps = {
    {"tap 60,250 every 10 until", "ResultScene", 3000, "", ""},
    {"tap 284,160 every 20 until", "PopUpLevelUp", 1200, "+40 tree\n", "tap close_button\n"},
    {"tap 284,160 every 30 until", "StageSelectScene", 1800, "", ""},
};
const std::string kTail = "+90 tree\nend\n";

// The requests the battle road sends after the battle starts, by the step that sends them and
// the times the launch sent their path before (the start road's manifest and update check).
std::vector<FailingRequest> theRoadsRequests() {
    return {
        {0, "/conversation/get_adv_data.php", 0, "HttpConnectErrorPopUp", {}},  // the first wave's
        {0, "/conversation/get_adv_data.php", 1, "HttpConnectErrorPopUp", {}},  // the boss's
        {0, "/quest/result.php", 0, "HttpConnectErrorPopUp", {}},
        {2, "/resources/get_manifest.php", 1, "DataManagerRetryPopup", {}},
        {2, "/user/update_check.php", 1, "HttpConnectErrorPopUp", {}},
        {2, "/quest/get_ghost_data.php", 0, "HttpConnectErrorPopUp", {}},
    };
}

class BattleRoadFaults : public walks::RoadFaultWalk {
protected:
    // The road where nothing fails, from the fixture account: its store and what it showed.
    void walkClean() {
        ASSERT_TRUE(server.reset());
        clean = playFile(paths.writeFile("clean.txt", walks::scriptWithRetries(kHead, kSteps, {}, kTail)), kLaunch);
        expectCleanRun();
        ASSERT_EQ(clean.size(), 2u) << errors.substr(0, 3000);
        ASSERT_EQ(clean[1].screen(), "StageSelectScene");
        cleanStore = storeOf(kMe);
        cleanSends = sendCounts();
        ASSERT_EQ(cleanSends["/quest/result.php"], 1u);
    }
    // What a result shows that the store pays: the gold counted up, the experience, the level.
    void expectSameResult(const Sighting& seen) {
        for (const char* path : {"base_frame/game_money", "base_frame/exp", "base_frame/now_level", "base_frame/next_exp"}) {
            EXPECT_EQ(seen.textAt(path), clean[0].textAt(path)) << path;
        }
    }

    // The store without the conversations' read marks, which each conversation's own request
    // keeps as it goes: a battle left at its second conversation has read the first.
    static std::map<std::string, std::string> withoutReadMarks(std::map<std::string, std::string> rows) {
        std::erase_if(rows, [](const auto& row) { return row.first.rfind("user_conversation#", 0) == 0; });
        return rows;
    }

    std::vector<Sighting> clean;
    std::map<std::string, std::string> cleanStore;
    std::map<std::string, size_t> cleanSends;
};

// Each request of the battle road after the battle starts fails in every way of the wire, each
// failure answered by retry at each of the player's moments, all in one launch: the result and the
// stage map show what a battle without failures shows and the store is that battle's, the result
// paid once however often its reply was cut after the server had paid it.
TEST_F(BattleRoadFaults, EveryRequestAfterTheBattleStartsFailingInEveryWayIsRetriedToTheStageMapAndPaidOnce) {
    walkClean();
    std::vector<FailingRequest> failing = theRoadsRequests();
    failEveryWay(failing);
    ASSERT_TRUE(server.reset());
    for (const auto& [path, replies] : walks::scriptedReplies(failing)) ASSERT_TRUE(server.script(path, replies)) << path;
    const std::vector<Sighting> seen =
        playFile(paths.writeFile("retries.txt", walks::scriptWithRetries(kHead, kSteps, failing, kTail)), kLaunch);
    expectCleanRun();
    ASSERT_EQ(seen.size(), 2u) << errors.substr(0, 3000);
    EXPECT_EQ(seen[1].screen(), "StageSelectScene");
    EXPECT_EQ(popupsIn(seen[1]), "") << "every popup answered";
    std::map<std::string, size_t> sends = sendCounts(), expected = cleanSends;
    for (const FailingRequest& request : failing) expected[request.path] += request.failures.size();
    for (const FailingRequest& request : failing) EXPECT_EQ(sends[request.path], expected[request.path]) << request.path;
    expectSameResult(seen[0]);
    EXPECT_EQ(seen[1].text("game_money_num"), clean[1].text("game_money_num"));
    EXPECT_EQ(seen[1].text("actpt_num"), clean[1].text("actpt_num"));
    walks::WalkTest::expectSameStore(storeOf(kMe), cleanStore);
}

// A server code (or a reply the game cannot trust) on each request after the battle starts: its
// popup stands over the battle or the result, its button leads to the start, and the store is the
// clean battle's up to that request: the battle paid when the server made its result (a reply
// whose signature fails came from a server that had paid), not otherwise. Each
// request meets several kinds and each kind several requests, the moments turning with them.
TEST_F(BattleRoadFaults, AServerCodeAfterTheBattleStartsShowsItsPopupWhoseButtonLeadsToTheStart) {
    // The way in alone, as a result the server never made leaves the store.
    ASSERT_TRUE(server.reset());
    ASSERT_EQ(play("battle-entry.txt", kLaunch).size(), 1u) << errors.substr(0, 3000);
    const std::map<std::string, std::string> entered = storeOf(kMe);
    // The battle to its result alone: what the result pays, before the stage map collects the
    // quest's invasion (its own change, which a road that ends at the start never makes).
    ASSERT_TRUE(server.reset());
    ASSERT_EQ(playFile(paths.writeFile("to-result.txt", walks::scriptWithRetries(kHead, {kSteps[0], kSteps[1]}, {}, kTail)),
                       kLaunch).size(), 2u) << errors.substr(0, 3000);
    const std::map<std::string, std::string> resulted = storeOf(kMe);
    walkClean();

    const std::vector<FailingRequest> requests = theRoadsRequests();
    size_t resultAt = 0;
    while (requests[resultAt].path != "/quest/result.php") ++resultAt;
    size_t turn = 0;
    for (size_t r = 0; r < requests.size(); ++r) {
        // The result, which pays, meets every kind; the others two each, in turn. The manifest is
        // no envelope: what it cannot read is offered again, or the way to the start.
        const bool pays = requests[r].path == "/quest/result.php";
        const std::vector<walks::FaultKind> codes = codeKindsFor(requests[r].popup);
        std::vector<walks::FaultKind> kinds;
        for (size_t k = 0; k < (pays ? codes.size() : std::min<size_t>(2, codes.size())); ++k) {
            kinds.push_back(codes[pays ? k : (2 * r + k) % codes.size()]);
        }
        for (const walks::FaultKind& code : kinds) {
            const int frames = kAnswerTimings[turn++ % kAnswerTimings.size()];
            SCOPED_TRACE(requests[r].path + " #" + std::to_string(requests[r].before) + ": " + code.name + ", " +
                         std::to_string(frames) + " frames");
            ASSERT_TRUE(server.reset());
            FailingRequest request = requests[r];
            request.failures = {{code, frames}};
            for (const auto& [path, replies] : walks::scriptedReplies({request})) ASSERT_TRUE(server.script(path, replies));
            writable = paths.root() + "device-" + std::to_string(turn) + "/";
            const std::vector<Sighting> seen = playFile(
                paths.writeFile("code.txt", walks::scriptToTheStart(kHead, kSteps, request.step, request.failures[0])), kLaunch);
            expectCleanRun();
            ASSERT_EQ(seen.size(), 2u) << errors.substr(0, 3000);
            EXPECT_TRUE(stands(seen[0], code.popup)) << popupsIn(seen[0]);
            EXPECT_EQ(seen[1].screen(), walks::startOf(code));
            EXPECT_EQ(popupsIn(seen[1]), "");
            const bool paid = r > resultAt || (pays && walks::serverMakesIt(code));
            // The stage map sends its invasion collection after the update check, even when that
            // check's popup was answered by its title button; a road that ends before leaves it unmade.
            const bool mapCollected = r > resultAt && requests[r].path != "/resources/get_manifest.php";
            walks::WalkTest::expectSameStore(withoutReadMarks(storeOf(kMe)),
                                             withoutReadMarks(!paid ? entered : mapCollected ? cleanStore : resulted));
        }
    }
}

}  // namespace battle_road_faults

#endif
