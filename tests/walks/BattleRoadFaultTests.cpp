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
        {0, "/conversation/get_adv_data.php", 0, "HttpConnectErrorPopUp", {}, true},  // the first wave's
        {0, "/conversation/get_adv_data.php", 1, "HttpConnectErrorPopUp", {}},  // the boss's
        {0, "/quest/result.php", 0, "HttpConnectErrorPopUp", {}, true},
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
// failure answered by retry at each of the player's moments, all in one launch: each popup stands
// alone, the result and the stage map show what a battle without failures shows and the store is
// that battle's, the result paid once however often its reply was cut after the server had paid
// it, or delayed or held and sent again.
TEST_F(BattleRoadFaults, EveryRequestAfterTheBattleStartsFailingInEveryWayIsRetriedToTheStageMapAndPaidOnce) {
    walkClean();
    std::vector<FailingRequest> failing = theRoadsRequests();
    failEveryWay(failing);
    ASSERT_TRUE(server.reset());
    for (const auto& [path, replies] : walks::scriptedReplies(failing)) ASSERT_TRUE(server.script(path, replies)) << path;
    const std::vector<Sighting> seen = roadTreesOf(
        playFile(paths.writeFile("retries.txt", walks::scriptWithRetries(kHead, kSteps, failing, kTail)), kLaunch), failing);
    expectCleanRun();
    ASSERT_EQ(seen.size(), 2u) << errors.substr(0, 3000);
    EXPECT_EQ(seen[1].screen(), "StageSelectScene");
    EXPECT_EQ(popupsIn(seen[1]), "") << "every popup answered";
    expectEverySendArrived(failing, cleanSends);
    expectSameResult(seen[0]);
    EXPECT_EQ(seen[1].text("game_money_num"), clean[1].text("game_money_num"));
    EXPECT_EQ(seen[1].text("actpt_num"), clean[1].text("actpt_num"));
    walks::WalkTest::expectSameStore(storeOf(kMe), cleanStore);
}

// A server code (or a reply the game cannot trust) on a request after the battle starts, each
// kind in a launch of its own: its popup stands over the battle or the result, its button leads to
// the start, and the store is the clean battle's up to that request: the battle paid when the
// server made its result (a reply whose signature fails came from a server that had paid), not
// otherwise.
class BattleRoadCodeFaults : public BattleRoadFaults, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        BattleRoadFaults::SetUp();
        if (HasFatalFailure()) return;
        stores();
    }

    // The store after the way in alone (the action points paid), as a result the server never
    // made leaves it; after the result (what it pays, before the stage map collects the quest's
    // invasion, a change of its own that a road ending at the start never makes); after the whole
    // road. Walked once for the program.
    struct Stores {
        std::map<std::string, std::string> entered, resulted, walked;
    };
    const Stores& stores() {
        static const Stores walked = [this] {
            Stores out;
            EXPECT_TRUE(server.reset());
            EXPECT_EQ(play("battle-entry.txt", kLaunch).size(), 1u) << errors.substr(0, 3000);
            out.entered = storeOf(kMe);
            EXPECT_TRUE(server.reset());
            EXPECT_EQ(playFile(paths.writeFile("to-result.txt", walks::scriptWithRetries(kHead, {kSteps[0], kSteps[1]}, {}, kTail)),
                               kLaunch).size(), 2u) << errors.substr(0, 3000);
            out.resulted = storeOf(kMe);
            walkClean();
            out.walked = cleanStore;
            return out;
        }();
        return walked;
    }
    // The store once a request failed with a code, as the server made its change or not. The
    // stage map sends its invasion collection after the update check, even when that check's
    // popup was answered by its title button.
    const std::map<std::string, std::string>& storeAfter(size_t request, bool made) {
        const std::vector<FailingRequest> requests = theRoadsRequests();
        size_t resultAt = 0;
        while (requests[resultAt].path != "/quest/result.php") ++resultAt;
        const bool paid = request > resultAt || (request == resultAt && made);
        const bool mapCollected = request > resultAt && requests[request].path != "/resources/get_manifest.php";
        return !paid ? stores().entered : mapCollected ? stores().walked : stores().resulted;
    }
};

TEST_P(BattleRoadCodeFaults, EachShowsItsPopupWhoseButtonLeadsToTheStartWithTheBattlePaidAsTheServerMadeIt) {
    const FailingRequest failing = theRoadsRequests().at(GetParam());
    for (const walks::Fault& fault : eachKindOnce(codeKindsFor(failing.popup), GetParam())) {
        SCOPED_TRACE(fault.kind.name + ", answered after " + std::to_string(fault.answerAfter) + " frames");
        playToTheStart(kHead, kSteps, failing, fault, kLaunch);
        if (HasFatalFailure()) return;
        walks::WalkTest::expectSameStore(withoutReadMarks(storeOf(kMe)),
                                         withoutReadMarks(storeAfter(GetParam(), walks::serverMakesIt(fault.kind))));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, BattleRoadCodeFaults, ::testing::Range<size_t>(0, theRoadsRequests().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return walks::nameOf(theRoadsRequests().at(info.param));
                         });

}  // namespace battle_road_faults

#endif
