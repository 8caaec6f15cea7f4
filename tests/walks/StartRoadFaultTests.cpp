#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "FaultTable.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace {

using walks::Sighting;

// A request of the start road of a returning account on a device that has no tables yet: its
// path, how many requests of that path the road sent before it (the batches), whether it goes
// before the title stands, and whether it is the download's (not the game's API: its failures,
// whatever they are, ask the player to retry or go back to the title).
struct StartRequest {
    const char* name;
    const char* path;
    int passed;
    bool beforeTitle;
    bool download;
};

const StartRequest kStartRoad[] = {
    {"AccountData", "/user/get_user_data.php", 0, true, false},
    {"MaintenanceDate", "/mainte/get_mainte_last_date.php", 0, true, false},
    {"Registration", "/user/regist_conf.php", 0, false, false},
    {"Manifest", "/resources/get_manifest.php", 0, false, true},
    {"FirstMasterBatch", "/master/get_master_data_v2.php", 0, false, false},
    {"Download", "/resources/get_file.php", 0, false, true},
    {"SecondMasterBatch", "/master/get_master_data_v2.php", 1, false, false},
    {"LastMasterBatch", "/master/get_master_data_v2.php", 2, false, false},
    {"IniTables", "/ini/get_ini_data_v2.php", 0, false, false},
    {"UpdateCheck", "/user/update_check.php", 0, false, false},
    {"FirstUserTables", "/user/get_user_data_v2.php", 0, false, false},
    {"SecondUserTables", "/user/get_user_data_v2.php", 1, false, false},
    {"ThirdUserTables", "/user/get_user_data_v2.php", 2, false, false},
    {"FourthUserTables", "/user/get_user_data_v2.php", 3, false, false},
    {"LastUserTables", "/user/get_user_data_v2.php", 4, false, false},
    {"PushId", "/user/update_push_id.php", 0, false, false},
    {"LoginBonus", "/login_bonus/perform.php", 0, false, false},
    {"SupportBonus", "/home/perform_helper_bonus.php", 0, false, false},
    {"Banners", "/home/get_banner_ini.php", 0, false, false},
    {"ViewConfig", "/home/get_view_config.php", 0, false, false},
};

constexpr int kReturning = 1001;  // the returning fixture account
const char* const kOptions = "--account returning --screen title";
const char* const kDownloadPopup = "DataManagerRetryPopup";

// The start road of a returning account, title to home, with a request failing in the given ways;
// a tree at every popup and one where the road ends.
class StartRoadFaults : public walks::FaultTable, public ::testing::WithParamInterface<StartRequest> {
protected:
    StartRoadFaults() : FaultTable({"--seed", "1"}) {}

    // The row's place in the table, which turns the timings the sampled cases take.
    size_t row() const {
        size_t at = 0;
        while (at + 1 < std::size(kStartRoad) && std::string(kStartRoad[at].name) != GetParam().name) ++at;
        return at;
    }
    // The faults as the row's request raises them: a download's with its own popup, whose
    // buttons are a retry and the title, whatever failed.
    std::vector<Fault> raised(std::vector<Fault> faults) const {
        if (!GetParam().download) return faults;
        for (Fault& f : faults) {
            f.kind.popup = kDownloadPopup;
            if (f.kind.button != "button_retry") f.kind.button = "button_title";
        }
        return faults;
    }
    // The ways a download's request fails: the network's, and a body that is not what was asked
    // for (its replies are no envelope: a code or a signature has no place in them).
    static std::vector<Kind> downloadKinds() {
        std::vector<Kind> out = retriedKinds();
        out.push_back(kind("a body that is no envelope"));
        return out;
    }
    // The input of the road with the request's popups answered where the road sends it. A title
    // button of the game's popups leads to the start (the walk ends there); the download's leads
    // to the title, and the road runs again.
    std::string road(const std::vector<Fault>& faults) {
        const std::string title = "wait TitleScene 900\n"
                                  "+60 tap 100,250\n"   // the title's intro ends
                                  "+20 tap 100,250\n";  // touch to start
        std::string out = GetParam().beforeTitle ? "" : title;
        for (const Fault& f : faults) {
            out += answerLines({f});
            if (f.kind.retried()) continue;
            if (!GetParam().download) return out + "wait LogoScene 300\nwait MivyBirdScene 900\n+30 tree\nend\n";
            out += title;
        }
        if (GetParam().beforeTitle) out += title;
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
    std::vector<Fault> faults = everyRetriedFault();
    if (GetParam().download) {
        // Whatever failed, the download's popup offers its retry.
        faults.clear();
        for (Kind k : downloadKinds()) {
            k.button = "button_retry";
            for (int timing : kAnswerTimings) faults.push_back({k, timing});
        }
        faults = raised(faults);
    }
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
    expectCleanStore(kReturning, clean());
    EXPECT_EQ(home.text("game_money_num"), clean().seen.back().text("game_money_num"));
    EXPECT_EQ(home.text("stone_num"), clean().seen.back().text("stone_num"));
}

// The request answered with a server code or a reply the game cannot trust: its popup stands over
// the road, its title button leads to the start (the logo, then the bird game this build launches
// into), and the next launch runs the road to home with the store of a walk where nothing failed.
// A download's popup offers the title for every failure: the road runs again from there, in the
// same launch, through every kind in turn.
TEST_P(StartRoadFaults, EveryServerCodeShowsItsPopupWhoseTitleButtonLeadsToTheStartAndTheNextLaunchGoesHome) {
    std::vector<Fault> faults = eachKindOnce(GetParam().download ? downloadKinds() : answeredByTitleKinds(), row());
    if (GetParam().download) {
        for (Fault& f : faults) f.kind.button = "button_title";
        faults = raised(faults);
        const std::vector<Sighting> seen = walk(faults);
        expectCleanRun();
        ASSERT_EQ(seen.size(), faults.size() + 1) << errors.substr(0, 3000);
        expectPopups(seen, 0, faults);
        EXPECT_EQ(seen.back().screen(), "HomeScene");
        EXPECT_FALSE(showsAnyErrorPopup(seen.back()));
        awaitLateRequests(GetParam().path, clean().sentOf(GetParam().path) + faults.size());
        expectCleanStore(kReturning, clean());
        return;
    }
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.kind.name + " answered after " + std::to_string(fault.answerAfter) + " frames");
        ASSERT_TRUE(server.reset());
        const std::vector<Sighting> seen = walk({fault});
        expectCleanRun();
        ASSERT_EQ(seen.size(), 2u) << errors.substr(0, 3000);
        expectPopups(seen, 0, {fault});
        EXPECT_EQ(seen[1].screen(), "MivyBirdScene");
        EXPECT_FALSE(showsAnyErrorPopup(seen[1])) << "answered, the popup went with the road";
        // The player starts the game again, on the same device.
        const std::vector<Sighting> again = play("start-again.txt", kOptions);
        expectCleanRun();
        ASSERT_EQ(again.size(), 1u) << errors.substr(0, 3000);
        EXPECT_EQ(again[0].screen(), "HomeScene");
        expectCleanStore(kReturning, clean());
        EXPECT_EQ(again[0].text("game_money_num"), clean().seen.back().text("game_money_num"));
    }
}

INSTANTIATE_TEST_SUITE_P(TitleToHome, StartRoadFaults, ::testing::ValuesIn(kStartRoad),
                         [](const ::testing::TestParamInfo<StartRequest>& info) { return std::string(info.param.name); });

// A request of a new player's start road where it differs from a returning player's: the
// registration that makes the account, the prologue's script and the tutorial's steps it keeps.
// `after`: the line of the road after which the request's popup comes; `duringTaps`: the popup
// comes while the player taps through a conversation (the taps then stop at it).
struct NewPlayerRequest {
    const char* name;
    const char* path;
    const char* after;
    bool duringTaps;
};

const NewPlayerRequest kNewPlayerRoad[] = {
    {"Registration", "/user/regist_conf.php", "+30 tap AcceptBtn\n", false},
    {"Prologue", "/conversation/get_adv_data.php", "+30 tap AcceptBtn\n", false},
    {"PrologueCleared", "/tutorial/clear_prologue.php", "+10 tap \"拾っていく\"\n", true},
    {"Name", "/user/set_name.php", "+5 tap AcceptBtn\n", false},
    {"NameCleared", "/tutorial/clear_input_name.php", "+5 tap AcceptBtn\n", false},
};

// The new player's start road, title to the home screen's tutorial, with a request failing.
class NewPlayerStartFaults : public walks::FaultTable, public ::testing::WithParamInterface<NewPlayerRequest> {
protected:
    NewPlayerStartFaults() : FaultTable({"--seed", "1"}) {}

    const CleanWalk& clean() { return cleanWalk(me(), "new-player-start.txt", kNewOptions); }
    static int me() { return support::LocalServer::nextNewAccountOwnId(); }

    // The clean road with the faults' popups answered where the request goes; a title button
    // ends the walk at the start it leads to.
    std::string road(const std::vector<Fault>& faults) {
        const std::string text = support::TempPaths::readFile(std::string(MIVY_WALKS_DIR) + "/new-player-start.txt");
        const std::string after = GetParam().after;
        const size_t at = text.find(after);
        EXPECT_NE(at, std::string::npos) << after;
        std::string head = text.substr(0, at + after.size()), rest = text.substr(at + after.size());
        if (GetParam().duringTaps) {
            // The taps through the conversation go on until the popup stands; once it is answered
            // the road waits for the screen they were tapping towards.
            const size_t end = rest.find('\n');
            const std::string taps = rest.substr(0, end);
            const size_t until = taps.find(" until ") + 7;
            head += taps.substr(0, until) + faults.front().kind.popup + " 900\n";
            rest = "wait " + taps.substr(until, taps.find(' ', until) - until) + " 900\n" + rest.substr(end + 1);
        }
        const bool ends = !faults.back().kind.retried();
        return head + answerLines(faults) + (ends ? kToTheStart : rest);
    }
    std::vector<Sighting> walk(const std::vector<Fault>& faults) {
        EXPECT_TRUE(server.script(GetParam().path, replies(0, faults))) << GetParam().path;
        freshDevice();
        return playFile(paths.writeFile("new-player-faults.txt", road(faults)), kNewOptions);
    }

    void SetUp() override {
        FaultTable::SetUp();
        if (HasFatalFailure()) return;
        clean();
    }

    static constexpr const char* kNewOptions = "--account new --screen title";
    static constexpr const char* kToTheStart = "wait LogoScene 300\nwait MivyBirdScene 900\n+30 tree\nend\n";
};

// The request failing in every way a network fails, each popup retried at every timing: the road
// reaches the tutorial's home with one account, stored as the walk where nothing failed left it.
TEST_P(NewPlayerStartFaults, EveryTransportFailureAtEveryTimingIsRetriedToTheTutorialsHomeWithTheStoreOfACleanWalk) {
    const std::vector<Fault> faults = everyRetriedFault();
    const std::vector<Sighting> seen = walk(faults);
    expectCleanRun();
    ASSERT_EQ(seen.size(), faults.size() + 1) << errors.substr(0, 3000);
    expectPopups(seen, 0, faults);
    EXPECT_EQ(seen.back().screen(), "HomeScene");
    EXPECT_FALSE(showsAnyErrorPopup(seen.back()));
    const size_t sent = clean().sentOf(GetParam().path) + faults.size();
    awaitLateRequests(GetParam().path, sent);
    EXPECT_EQ(server.received(GetParam().path).size(), sent) << "the failed requests and their retries";
    expectCleanStore(me(), clean());
}

// The request answered with a server code or a reply the game cannot trust: its popup, its title
// button to the start, and a next launch that plays the road from the terms again to the
// tutorial's home. (`--account new` keeps the account in memory: the next launch is a new player
// again, and its account is stored as the clean walk's; the first launch's stays as it left it.)
TEST_P(NewPlayerStartFaults, EveryServerCodeShowsItsPopupWhoseTitleButtonLeadsToTheStartAndTheNextLaunchPlaysTheRoad) {
    const size_t row = static_cast<size_t>(std::find_if(std::begin(kNewPlayerRoad), std::end(kNewPlayerRoad),
                                                        [&](const NewPlayerRequest& r) {
                                                            return std::string(r.name) == GetParam().name;
                                                        }) -
                                           std::begin(kNewPlayerRoad));
    for (const Fault& fault : eachKindOnce(answeredByTitleKinds(), row)) {
        SCOPED_TRACE(fault.kind.name + " answered after " + std::to_string(fault.answerAfter) + " frames");
        ASSERT_TRUE(server.reset());
        const std::vector<Sighting> seen = walk({fault});
        expectCleanRun();
        ASSERT_EQ(seen.size(), 2u) << errors.substr(0, 3000);
        expectPopups(seen, 0, {fault});
        EXPECT_EQ(seen[1].screen(), "MivyBirdScene");
        EXPECT_FALSE(showsAnyErrorPopup(seen[1]));
        const std::vector<Sighting> again = play("new-player-start.txt", kNewOptions);
        expectCleanRun();
        ASSERT_EQ(again.size(), 1u) << errors.substr(0, 3000);
        EXPECT_EQ(again[0].screen(), "HomeScene");
        const std::vector<int> now = accounts();
        ASSERT_FALSE(now.empty());
        EXPECT_GE(now.size(), clean().accounts.size()) << "no account lost";
        EXPECT_LE(now.size(), clean().accounts.size() + 1) << "one registration a launch";
        expectCleanAccount(now.back(), clean(), me());
    }
}

INSTANTIATE_TEST_SUITE_P(NewPlayer, NewPlayerStartFaults, ::testing::ValuesIn(kNewPlayerRoad),
                         [](const ::testing::TestParamInfo<NewPlayerRequest>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

#endif
