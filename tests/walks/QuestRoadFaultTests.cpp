#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RoadFaultWalk.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace quest_road_faults {

using walks::FailingRequest;
using walks::RoadStep;
using walks::Sighting;

constexpr int kMe = 1001;  // the returning fixture account
constexpr const char* kLaunch = "--account returning --screen home";

// The quest road from home: the story menu, the area's opening conversation read by taps, the
// stage map, the quest list, the supporters (looked at), the departure with the party (looked
// at) and into the battle.
const std::string kHead =
    "wait HomeScene 3000\nwait FriendBonusPopup 900\n+30 tap CloseBtn\n+120 tap 284,30\n+60 tap 494,230\n";
const std::vector<RoadStep> kSteps = {
    {"wait", "AreaSelectScene", 900, "", ""},
    {"tap 284,170 every 30 until", "StageSelectScene", 900, "", "+90 tap 284,250\n"},
    {"tap 220,105 every 30 until", "TableQuestSelect", 900, "", ""},
    {"tap 400,144 every 30 until", "FriendSelectScene", 900, "+60 tree\n", ""},
    {"tap 312,222 every 30 until", "QuestLeaveScene", 900, "+30 tree\n", ""},
    {"tap 508,96 every 30 until", "AttackButton", 1200, "", ""},
};
const std::string kTail = "+30 tree\nend\n";
// The road to the departure alone, nothing entered yet.
const std::vector<RoadStep> kToTheDeparture(kSteps.begin(), kSteps.end() - 1);

// The requests the quest road sends once home stands, by the step that sends them and the times
// the launch sent their path before. The ghosts' first message is taken out as its band starts,
// when the area screen has their data.
std::vector<FailingRequest> theRoadsRequests() {
    return {
        {0, "/resources/get_manifest.php", 1, "DataManagerRetryPopup", {}},
        {0, "/user/update_check.php", 1, "HttpConnectErrorPopUp", {}},
        {0, "/quest/get_ghost_data.php", 0, "HttpConnectErrorPopUp", {}},
        {0, "/quest/del_ghost_message_data.php", 0, "HttpConnectErrorPopUp", {}},
        {1, "/conversation/get_adv_data.php", 0, "HttpConnectErrorPopUp", {}, true},
        {1, "/user/update_check.php", 2, "HttpConnectErrorPopUp", {}},
        {1, "/invasion/success_conf.php", 0, "HttpConnectErrorPopUp", {}, true},
        {1, "/quest/get_ghost_data.php", 1, "HttpConnectErrorPopUp", {}},
        {3, "/quest/get_support.php", 0, "HttpConnectErrorPopUp", {}, true},
        {3, "/user/update_check.php", 3, "HttpConnectErrorPopUp", {}},
        {4, "/user/update_check.php", 4, "HttpConnectErrorPopUp", {}},
        {5, "/quest/entry.php", 0, "HttpConnectErrorPopUp", {}, true},
        {5, "/mainte/get_mainte_last_date.php", 0, "HttpConnectErrorPopUp", {}, true},
    };
}

// The same with the ghosts' two other messages, whose deletions go as their bands play on: the
// second's while the failures before it hold the player on the area screen (its reward's
// animation comes up under the popup), the third's once the player taps on. Where they go depends
// on how long the road stood before them, so only the walk that fails every request has them.
std::vector<FailingRequest> theRoadsRequestsWithEveryGhostMessage() {
    std::vector<FailingRequest> requests = theRoadsRequests();
    auto first = std::find_if(requests.begin(), requests.end(),
                              [](const FailingRequest& r) { return r.path == "/quest/del_ghost_message_data.php"; });
    const FailingRequest second{0, first->path, 1, first->popup, {}}, third{1, first->path, 2, first->popup, {}};
    requests.insert(first + 1, {second, third});
    return requests;
}

class QuestRoadFaults : public walks::RoadFaultWalk {
protected:
    // The road where nothing fails, from the fixture account: its store and what it showed.
    void walkClean() {
        ASSERT_TRUE(server.reset());
        clean = playFile(paths.writeFile("clean.txt", walks::scriptWithRetries(kHead, kSteps, {}, kTail)), kLaunch);
        expectCleanRun();
        ASSERT_EQ(clean.size(), 3u) << errors.substr(0, 3000);
        ASSERT_EQ(clean[2].screen(), "BattleMainScene");
        cleanStore = storeOf(kMe);
        cleanSends = sendCounts();
        ASSERT_EQ(cleanSends["/quest/entry.php"], 1u);
    }
    static int cellsOf(const Sighting& seen) {
        int cells = 0;
        for (const std::string& node : seen.nodes) cells += node.find("engine::ui::TableCell ") != std::string::npos;
        return cells;
    }
    // The supporters listed and the departure's party and cost, as the clean road showed them.
    void expectSameRoad(const std::vector<Sighting>& seen) {
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0].screen(), "FriendSelectScene");
        EXPECT_EQ(cellsOf(seen[0]), cellsOf(clean[0]));
        EXPECT_GT(cellsOf(seen[0]), 0) << "the supporters are listed";
        EXPECT_EQ(seen[1].screen(), "QuestLeaveScene");
        EXPECT_EQ(seen[1].text("actpt"), clean[1].text("actpt"));
        EXPECT_EQ(seen[1].shows("name=\"add_button\""), clean[1].shows("name=\"add_button\""));
        EXPECT_EQ(seen[2].screen(), "BattleMainScene");
    }

    // What the player owns and has reached: money, points, level, things, characters, parties and
    // quests (the road's reads keep marks of their own: conversations read, ghosts seen).
    static std::map<std::string, std::string> owned(std::map<std::string, std::string> rows) {
        static const std::vector<std::string> tables = {"user_data#", "user_status#", "user_item#", "user_material#",
                                                        "user_character#", "user_party#", "user_quest#", "user_present#"};
        std::erase_if(rows, [](const auto& row) {
            return std::none_of(tables.begin(), tables.end(), [&](const std::string& t) { return row.first.rfind(t, 0) == 0; });
        });
        return rows;
    }

    std::vector<Sighting> clean;
    std::map<std::string, std::string> cleanStore;
    std::map<std::string, size_t> cleanSends;
};

// Each request of the quest road fails in every way of the wire, each failure answered by retry
// at each of the player's moments, in one launch: each popup stands alone, and the supporters,
// the party and the battle are those of a road without failures, and so is the store (the quest
// entered and paid once, however often its request was cut, delayed or held and sent again).
TEST_F(QuestRoadFaults, EveryRequestFromHomeToTheDepartureFailingInEveryWayIsRetriedIntoTheBattleAndPaidOnce) {
    walkClean();
    std::vector<FailingRequest> failing = theRoadsRequestsWithEveryGhostMessage();
    failEveryWay(failing);
    ASSERT_TRUE(server.reset());
    for (const auto& [path, replies] : walks::scriptedReplies(failing)) ASSERT_TRUE(server.script(path, replies)) << path;
    const std::vector<Sighting> seen = roadTreesOf(
        playFile(paths.writeFile("retries.txt", walks::scriptWithRetries(kHead, kSteps, failing, kTail)), kLaunch), failing);
    expectCleanRun();
    ASSERT_EQ(seen.size(), 3u) << errors.substr(0, 3000);
    expectSameRoad(seen);
    EXPECT_EQ(popupsIn(seen[2]), "") << "every popup answered";
    expectEverySendArrived(failing, cleanSends);
    walks::WalkTest::expectSameStore(storeOf(kMe), cleanStore);
}

// A server code (or a reply the game cannot trust) on a request of the quest road, each kind in
// a launch of its own: its popup stands over the road, its button leads to the start, and what
// the player owns is as the road left it before that request, or after it when the server made it
// (a reply whose signature fails came from a server that had made the change).
class QuestRoadCodeFaults : public QuestRoadFaults, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        QuestRoadFaults::SetUp();
        if (HasFatalFailure()) return;
        owning();
    }

    // What the player owns where the road stands: at home, at the departure (the finished
    // invasion collected on the stage map) and in the battle (the quest's points paid). Walked
    // once for the program.
    struct Owned {
        std::map<std::string, std::string> home, departed, entered;
        std::vector<engine::ValueMap> messages;  // the ghosts' messages of the fixture account
    };
    const Owned& owning() {
        static const Owned walked = [this] {
            Owned out;
            EXPECT_TRUE(server.reset());
            out.messages = stored(kMe, "user_ghost_message");
            EXPECT_EQ(playFile(paths.writeFile("home.txt", kHead + "+30 tree\nend\n"), kLaunch).size(), 1u)
                << errors.substr(0, 3000);
            out.home = ownedLessGifts(out.messages);
            EXPECT_TRUE(server.reset());
            EXPECT_EQ(playFile(paths.writeFile("departure.txt", walks::scriptWithRetries(kHead, kToTheDeparture, {}, "end\n")),
                               kLaunch).size(), 2u) << errors.substr(0, 3000);
            out.departed = ownedLessGifts(out.messages);
            walkClean();
            out.entered = ownedLessGifts(out.messages);
            return out;
        }();
        return walked;
    }
    // What the store says the player owns, less the gold the ghosts' messages gave: the stage
    // map's rewarding message pays as it is taken out, which on a road that failed is before or
    // after the failure by how long the map stood; the rest of the road owes nothing to it.
    std::map<std::string, std::string> ownedLessGifts(const std::vector<engine::ValueMap>& messages) {
        std::map<std::string, std::string> rows = owned(storeOf(kMe));
        const long long gifts = ghostGoldGiven(kMe, messages);
        for (auto& [key, row] : rows) {
            if (key.rfind("user_data#", 0) != 0) continue;
            engine::ValueMap data = qfn::JSON::decodeObjectFromString(row);
            data["game_money"] = engine::Value(static_cast<int>(data["game_money"].asInt() - gifts));
            row = qfn::JSON::encode(data);
        }
        return rows;
    }
    // What the player owns once a request has failed with a code, as the server made its change
    // or not. Three requests change it: the stage map's update check, whose popup once answered
    // lets the finished invasion's collection queued behind it go on; the collection itself (its
    // stage's quest cleared); the entry (its points paid). Before any of them, home's.
    const std::map<std::string, std::string>& ownedAfter(size_t request, bool made) {
        const Owned& o = owning();
        struct Change {
            const std::map<std::string, std::string>* made;
            const std::map<std::string, std::string>* notMade;
        };
        const std::map<std::string, Change> changes = {
            {"/user/update_check.php#2", {&o.departed, &o.departed}},
            {"/invasion/success_conf.php#0", {&o.departed, &o.home}},
            {"/quest/entry.php#0", {&o.entered, &o.departed}},
        };
        const std::vector<FailingRequest> requests = theRoadsRequests();
        const std::map<std::string, std::string>* owning = &o.home;
        for (size_t r = 0; r <= request; ++r) {
            auto change = changes.find(requests[r].path + "#" + std::to_string(requests[r].before));
            if (change == changes.end()) continue;
            owning = r < request || made ? change->second.made : change->second.notMade;
        }
        return *owning;
    }
};

TEST_P(QuestRoadCodeFaults, EachShowsItsPopupWhoseButtonLeadsToTheStartAndKeepsWhatThePlayerOwns) {
    const FailingRequest failing = theRoadsRequests().at(GetParam());
    for (const walks::Fault& fault : eachKindOnce(codeKindsFor(failing.popup), GetParam())) {
        SCOPED_TRACE(fault.kind.name + ", answered after " + std::to_string(fault.answerAfter) + " frames");
        playToTheStart(kHead, kSteps, failing, fault, kLaunch);
        if (HasFatalFailure()) return;
        walks::WalkTest::expectSameStore(ownedLessGifts(owning().messages),
                                         ownedAfter(GetParam(), walks::serverMakesIt(fault.kind)));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, QuestRoadCodeFaults, ::testing::Range<size_t>(0, theRoadsRequests().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return walks::nameOf(theRoadsRequests().at(info.param));
                         });

}  // namespace quest_road_faults

#endif
