#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "WalkTest.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace walks {

// One way a request fails: the reply the server's script gives for it, the popup the game raises
// and the button on it a player answers with (a retry, or a way back to the start).
struct FaultKind {
    std::string name;    // for the test's messages: "http 500"
    std::string reply;   // one reply of the server's script: {"http": 500}
    std::string popup;   // the class of the popup the failure raises
    std::string button;  // the name of the button that answers it

    bool retried() const { return button == "button_retry"; }
};

// A failure of a road's request and the frames after its popup appeared that the player answers.
struct Fault {
    FaultKind kind;
    int answerAfter = 15;
};

// A walk whose requests fail as a network and a server fail, each popup answered as a player
// would, the store then compared with a walk that nothing failed. The client gives up on a reply
// after a second (the app waits 30), so that a reply delayed past it or never sent raises its
// popup within the walk.
class FaultTable : public WalkTest {
protected:
    // The frames after a popup appeared that a player answers it: at once, after a look, late.
    static constexpr std::array<int, 3> kAnswerTimings{15, 150, 300};

    explicit FaultTable(std::vector<std::string> serverArguments = {}) : WalkTest(std::move(serverArguments)) {}
    void SetUp() override;

    // Every kind of failure, the transport's (answered by retry) first.
    static const std::vector<FaultKind>& kinds();
    static std::vector<FaultKind> retriedKinds();
    static std::vector<FaultKind> answeredByTitleKinds();
    static const FaultKind& kind(const std::string& name);
    // Each retried kind at each answer timing: a request can fail all of them in a row.
    static std::vector<Fault> everyRetriedFault();
    // Whether a table is to run every kind at every timing (MIVY_FAULT_TABLE=full, the by-hand
    // run) rather than a timing a case for the failures that end the road.
    static bool fullTable();

    // The script of a path's replies: `passed` answered as the fixture answers, then the faults.
    static std::string replies(int passed, const std::vector<Fault>& faults);
    // The input lines that answer the faults' popups in turn: each popup awaited, its tree printed
    // and its button tapped at the fault's timing. (A retry's own failure raises its popup at once,
    // while the tapped one is still closing: the tree is taken when the player answers.)
    static std::string answerLines(const std::vector<Fault>& faults);
    // The trees answerLines printed, from `first` on, each shows its fault's popup and no other
    // error popup (nothing the popup hides, nothing raised twice).
    static void expectPopups(const std::vector<Sighting>& seen, size_t first, const std::vector<Fault>& faults);
    // Waits until the server has taken `count` requests of a path in all: the ones the walk gave up
    // on, a delay's and a black hole's (let go now), reach their route after the walk, and what
    // they change must be in the store the test compares. Waits no longer than a delay.
    void awaitLateRequests(const std::string& path, size_t count);
    // Whether a tree shows an error popup of any kind open.
    static bool showsAnyErrorPopup(const Sighting& seen);

    // A walk where nothing fails: the store it left of the account, its trees and the paths it
    // sent, in order.
    struct CleanWalk {
        std::map<std::string, std::string> store;
        std::vector<Sighting> seen;
        std::vector<std::string> sent;

        size_t sentOf(const std::string& path) const;
    };
    // The clean walk of a script, played once for the test program on a device of its own (the
    // fixtures and the day are the same for every test); the server is then put back as the
    // fixtures have it.
    const CleanWalk& cleanWalk(int ownId, const std::string& script, const std::string& options);
    // A device of its own for the next launch, which has no tables yet and asks for every one.
    void freshDevice();

private:
    int devices_ = 0;
};

}  // namespace walks

#endif
