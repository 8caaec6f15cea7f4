#include <string>
#include <vector>

#include "FaultTable.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace {

using walks::Fault;
using walks::FaultKind;
using walks::Sighting;

// A request of the start road of a returning account on a device that has no tables yet: its
// path, how many requests of that path the road sent before it (the batches) and whether it goes
// before the title stands.
struct StartRequest {
    const char* name;
    const char* path;
    int passed;
    bool beforeTitle;
};

const StartRequest kStartRoad[] = {
    {"AccountData", "/user/get_user_data.php", 0, true},
    {"MaintenanceDate", "/mainte/get_mainte_last_date.php", 0, true},
    {"Registration", "/user/regist_conf.php", 0, false},
    {"FirstMasterBatch", "/master/get_master_data_v2.php", 0, false},
    {"SecondMasterBatch", "/master/get_master_data_v2.php", 1, false},
    {"LastMasterBatch", "/master/get_master_data_v2.php", 2, false},
    {"IniTables", "/ini/get_ini_data_v2.php", 0, false},
    {"UpdateCheck", "/user/update_check.php", 0, false},
    {"FirstUserTables", "/user/get_user_data_v2.php", 0, false},
    {"SecondUserTables", "/user/get_user_data_v2.php", 1, false},
    {"ThirdUserTables", "/user/get_user_data_v2.php", 2, false},
    {"FourthUserTables", "/user/get_user_data_v2.php", 3, false},
    {"LastUserTables", "/user/get_user_data_v2.php", 4, false},
    {"PushId", "/user/update_push_id.php", 0, false},
    {"LoginBonus", "/login_bonus/perform.php", 0, false},
    {"SupportBonus", "/home/perform_helper_bonus.php", 0, false},
};

constexpr int kReturning = 1001;  // the returning fixture account
const char* const kOptions = "--account returning --screen title";

// The start road of a returning account, title to home, with a request failing in the given ways;
// a tree at every popup and one at home.
class StartRoadFaults : public walks::FaultTable, public ::testing::WithParamInterface<StartRequest> {
protected:
    StartRoadFaults() : FaultTable({"--seed", "1"}) {}

    // The input of the road with the request's popups answered where the road sends it; the
    // failures that end the road end the walk at the start they lead to.
    std::string road(const std::vector<Fault>& faults) {
        const std::string answers = answerLines(faults);
        const bool endsTheRoad = !faults.empty() && !faults.back().kind.retried();
        std::string out = GetParam().beforeTitle ? answers : "";
        if (!(GetParam().beforeTitle && endsTheRoad)) {
            out += "wait TitleScene 900\n"
                   "+60 tap 100,250\n"  // the title's intro ends
                   "+20 tap 100,250\n";  // touch to start
        }
        if (!GetParam().beforeTitle) out += answers;
        if (endsTheRoad) return out + "wait LogoScene 300\nwait MivyBirdScene 900\n+30 tree\nend\n";
        return out + "wait HomeScene 3000\nwait FriendBonusPopup 900\n+30 tap CloseBtn\n+60 tree\nend\n";
    }
    std::vector<Sighting> walk(const std::vector<Fault>& faults) {
        EXPECT_TRUE(server.script(GetParam().path, replies(GetParam().passed, faults))) << GetParam().path;
        freshDevice();
        return playFile(paths.writeFile("start-road-faults.txt", road(faults)), kOptions);
    }
    const CleanWalk& clean() { return cleanWalk(kReturning, "start-clean.txt", kOptions); }

    void SetUp() override {
        FaultTable::SetUp();
        if (HasFatalFailure()) return;
        clean();
    }
};

// The request failing in every way a network fails, one after another, each popup answered by
// its retry after 15, 150 and 300 frames: the road goes on to home, the request sent once more
// than it failed, and the store and the header are those of the walk where nothing failed.
TEST_P(StartRoadFaults, EveryTransportFailureAtEveryTimingIsRetriedToHomeWithTheStoreOfACleanWalk) {
    const std::vector<Fault> faults = everyRetriedFault();
    const std::vector<Sighting> seen = walk(faults);
    expectCleanRun();
    ASSERT_EQ(seen.size(), faults.size() + 1) << errors.substr(0, 3000);
    expectPopups(seen, 0, faults);
    const Sighting& home = seen.back();
    EXPECT_EQ(home.screen(), "HomeScene");
    EXPECT_FALSE(showsAnyErrorPopup(home)) << "every popup answered";
    const size_t sent = clean().sentOf(GetParam().path) + faults.size();
    awaitLateRequests(GetParam().path, sent);
    EXPECT_EQ(server.received(GetParam().path).size(), sent) << "the failed requests and their retries";
    expectSameStore(storeOf(kReturning), clean().store);
    EXPECT_EQ(home.text("game_money_num"), clean().seen.back().text("game_money_num"));
    EXPECT_EQ(home.text("stone_num"), clean().seen.back().text("stone_num"));
}

INSTANTIATE_TEST_SUITE_P(TitleToHome, StartRoadFaults, ::testing::ValuesIn(kStartRoad),
                         [](const ::testing::TestParamInfo<StartRequest>& info) { return std::string(info.param.name); });

}  // namespace

#endif
