#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "FaultTable.h"
#include "WalkTest.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace walks {

// Whether the server makes a failed request's change before its reply goes wrong (a cut after it
// answered, or halfway; a reply whose signature fails; a delay it goes on from).
inline bool serverMakesIt(const FaultKind& kind) {
    return kind.reply.find("after") != std::string::npos || kind.reply.find("halfway") != std::string::npos ||
           kind.reply.find("badSignature") != std::string::npos || kind.reply.find("delayMs") != std::string::npos;
}

// One step of a road as its input script plays it: taps at a place, again and again, until what
// ends the step is shown ("tap 60,250 every 10 until", "ResultScene", 3000).
// `look`: the lines that look at where the step ended (its `tree`s), which only the whole road
// plays; `then`: input that leaves it for the next step.
struct RoadStep {
    std::string taps;
    std::string until;
    int limit = 1800;
    std::string look;
    std::string then;
};

// A request of a road that fails: the step whose taps send it, the times the road sends the path
// before it, the popup it raises and, in order, the failures its retries meet (kind, frames).
struct FailingRequest {
    size_t step = 0;
    std::string path;
    int before = 0;
    std::string popup = "HttpConnectErrorPopUp";
    std::vector<Fault> failures;
    // One of the road's own requests (what it reads to go on, what it pays), not a check every
    // screen makes: it meets a slow server and a reply never sent too.
    bool hot = false;
};

// A failing request's name in a table: its path's last part and the sends before it
// ("/user/update_check.php", 2: UpdateCheck2).
inline std::string nameOf(const FailingRequest& request) {
    const size_t from = request.path.rfind('/') + 1;
    std::string name;
    bool upper = true;
    for (size_t i = from; i < request.path.size() && request.path[i] != '.'; ++i) {
        const char c = request.path[i];
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name + std::to_string(request.before);
}

// The scripted replies of each path the failing requests name: the sends between them answered
// as the fixture would, each failing send's failures one after another, its last retry answered.
inline std::map<std::string, std::string> scriptedReplies(const std::vector<FailingRequest>& failing) {
    std::map<std::string, std::string> replies;
    std::map<std::string, int> answered;  // the path's sends the script has passed
    for (const FailingRequest& request : failing) {
        std::string& out = replies[request.path];
        for (int& done = answered[request.path]; done < request.before; ++done) out += std::string(out.empty() ? "" : ", ") + "{}";
        for (const Fault& fault : request.failures) out += std::string(out.empty() ? "" : ", ") + fault.kind.reply;
        // The retry that gets through takes a reply of the script too.
        out += std::string(out.empty() ? "" : ", ") + "{}";
        answered[request.path] = request.before + 1;
    }
    for (auto& [path, text] : replies) text = "[" + text + "]";
    return replies;
}

// A popup's button tapped `frames` after the popup appeared, the tree looked at just before. Its
// buttons slide in and take touches from 0.3 s (18 frames) on: a tap sooner lands on a button on
// its way, which takes nothing, so "at once" is 20 frames.
inline std::string answering(const std::string& button, int frames) {
    return "+" + std::to_string(std::max(frames, 20) - 1) + " tree\n+1 tap " + button + "\n";
}

// A road's input script with failures on the way: each failing request's popups answered by retry
// at their frames, then the road played on; the head (the screens before the first step) and the
// tail (after the last, its `tree` lines and the end) as the caller writes them.
inline std::string scriptWithRetries(const std::string& head, const std::vector<RoadStep>& steps,
                                     const std::vector<FailingRequest>& failing, const std::string& tail) {
    std::string script = head;
    for (size_t s = 0; s < steps.size(); ++s) {
        const RoadStep& step = steps[s];
        for (const FailingRequest& request : failing) {
            if (request.step != s || request.failures.empty()) continue;
            script += "+10 " + step.taps + " " + request.popup + " " + std::to_string(step.limit) + "\n";
            for (size_t i = 0; i < request.failures.size(); ++i) {
                // The retry's failure may come back while the answered popup still slides away
                // (half a second): the next popup is waited for once that one has gone.
                if (i > 0) script += "+40 wait " + request.popup + " 1200\n";
                script += answering("button_retry", request.failures[i].answerAfter);
            }
            // The last popup's slide away, so that the next wait sees only a new one.
            script += "+40\n";
        }
        script += "+10 " + step.taps + " " + step.until + " " + std::to_string(step.limit) + "\n" + step.look + step.then;
    }
    return script + tail;
}

// Where a popup's way back leads: the error popups to the logo and the bird game this build
// launches into, the download's retry popup to the title.
inline std::string startOf(const FaultKind& kind) {
    return kind.popup == "DataManagerRetryPopup" ? "TitleScene" : "MivyBirdScene";
}

// The same road up to a request that fails once with a server code: its popup seen (`tree`) and
// answered by its button at the frames given (and again while it slides in), then the start it leads to (the logo, then the bird
// game this build launches into; or the title) seen.
inline std::string scriptToTheStart(const std::string& head, const std::vector<RoadStep>& steps, size_t failingStep,
                                    const Fault& fault) {
    std::string script = head;
    for (size_t s = 0; s < failingStep; ++s) {
        script += "+10 " + steps[s].taps + " " + steps[s].until + " " + std::to_string(steps[s].limit) + "\n" + steps[s].then;
    }
    const int frames = std::max(fault.answerAfter, 20);
    const std::string& button = fault.kind.button;
    script += "+10 " + steps[failingStep].taps + " " + fault.kind.popup + " " + std::to_string(steps[failingStep].limit) +
              "\n+" + std::to_string(frames - 1) + " tree\n+1 tap " + button + " every 5 until gone " + button + " 600\n";
    script += startOf(fault.kind) == "MivyBirdScene" ? "wait LogoScene 600\nwait MivyBirdScene 900\n" : "wait TitleScene 900\n";
    return script + "+30 tree\nend\n";
}

// The walk tests of a road under faults.
class RoadFaultWalk : public FaultTable {
protected:
    RoadFaultWalk() : FaultTable({"--seed", "1"}) {}

    // Each request meets every quickly retried kind at every moment, the moments turning with
    // the request so that each kind meets each moment on some request; the hot ones then meet a
    // slow server and a reply never sent at every moment (a second each: the others' are the start
    // road's table's, where the same client gives up on them the same way).
    static void failEveryWay(std::vector<FailingRequest>& failing) {
        size_t turn = 0;
        for (FailingRequest& request : failing) {
            for (const FaultKind& kind : quickRetriedKinds()) {
                for (size_t t = 0; t < kAnswerTimings.size(); ++t) {
                    request.failures.push_back({kind, kAnswerTimings[(t + turn) % kAnswerTimings.size()]});
                }
            }
            for (const FaultKind& kind : request.hot ? slowKinds() : std::vector<FaultKind>{}) {
                for (int timing : kAnswerTimings) request.failures.push_back({kind, timing});
            }
            ++turn;
        }
    }
    // The wire's failures a whole road can carry in one launch, each answered by retry: a delay and a
    // black hole cost the client's whole timeout each, and are kept for the roads' hot requests.
    static std::vector<FaultKind> quickRetriedKinds() {
        std::vector<FaultKind> out;
        for (const FaultKind& kind : FaultTable::kinds()) {
            if (kind.retried() && !slow(kind)) out.push_back(kind);
        }
        return out;
    }
    // A reply later than the client waits and one never sent: each raises its popup when the
    // client gives up (a second, in these walks). The delay ends a second after that: for the
    // game it is the start road's 12 s delay, but its request reaches its route while the road
    // goes on, not twelve seconds later, so that the walk need not wait for it before it compares
    // the store.
    static std::vector<FaultKind> slowKinds() {
        std::vector<FaultKind> out;
        for (FaultKind kind : FaultTable::kinds()) {
            if (!kind.retried() || !slow(kind)) continue;
            if (kind.reply.find("delayMs") != std::string::npos) {
                kind.name = "a delay past the client's timeout";
                kind.reply = R"({"delayMs": 2000})";
            }
            out.push_back(kind);
        }
        return out;
    }
    static bool slow(const FaultKind& kind) {
        return kind.reply.find("delayMs") != std::string::npos || kind.reply.find("holdUntil") != std::string::npos;
    }
    // Each failing request's path was sent once more than it failed, in all, counted once the sends
    // the walk gave up on (a delay's, a black hole's, let go now) have reached their route: what
    // they change, or must not change again, is in the store the walk compares next.
    void expectEverySendArrived(const std::vector<FailingRequest>& failing, const std::map<std::string, size_t>& clean) {
        std::map<std::string, size_t> expected = clean;
        for (const FailingRequest& request : failing) expected[request.path] += request.failures.size();
        for (const FailingRequest& request : failing) awaitLateRequests(request.path, expected[request.path]);
        std::map<std::string, size_t> sends = sendCounts();
        for (const FailingRequest& request : failing) EXPECT_EQ(sends[request.path], expected.at(request.path)) << request.path;
    }

    // The failures a server reports (or a reply the game cannot trust) on a request: its popup offers
    // the way back to the start. The download manifest is no envelope: what it cannot read offers a
    // retry or the title.
    static std::vector<FaultKind> codeKindsFor(const std::string& popup) {
        if (popup == "DataManagerRetryPopup") {
            return {{"a manifest that does not read", R"({"raw": "<html>busy</html>"})", "DataManagerRetryPopup", "button_title"}};
        }
        std::vector<FaultKind> out;
        for (const FaultKind& kind : FaultTable::kinds()) {
            if (!kind.retried()) out.push_back(kind);
        }
        return out;
    }

    // The road played from its head to a request that fails once with a server code, on a device
    // of its own: the code's popup stands over the road, its button leads to the start, where no
    // popup stands. (A fatal failure ends the caller's test: it asks HasFatalFailure.)
    void playToTheStart(const std::string& head, const std::vector<RoadStep>& steps, FailingRequest request,
                        const Fault& fault, const std::string& launch) {
        ASSERT_TRUE(server.reset());
        request.failures = {fault};
        for (const auto& [path, replies] : scriptedReplies({request})) ASSERT_TRUE(server.script(path, replies)) << path;
        freshDevice();
        const std::vector<Sighting> seen =
            playFile(paths.writeFile("code.txt", scriptToTheStart(head, steps, request.step, fault)), launch);
        expectCleanRun();
        ASSERT_EQ(seen.size(), 2u) << errors.substr(0, 3000);
        EXPECT_TRUE(stands(seen[0], fault.kind.popup)) << popupsIn(seen[0]);
        EXPECT_EQ(seen[1].screen(), startOf(fault.kind));
        EXPECT_EQ(popupsIn(seen[1]), "");
    }

    // The trees a walk with retries printed (scriptWithRetries), parted: each taken as a failure's
    // popup was answered shows that popup open once and no other error popup (none raised twice,
    // none left from before); the road's own trees, where no error popup stands, are returned.
    static std::vector<Sighting> roadTreesOf(const std::vector<Sighting>& seen, std::vector<FailingRequest> failing) {
        std::vector<Sighting> answered, road;
        for (const Sighting& tree : seen) (showsAnyErrorPopup(tree) ? answered : road).push_back(tree);
        // The script answers them step by step, each step's requests in their order.
        std::stable_sort(failing.begin(), failing.end(),
                         [](const FailingRequest& a, const FailingRequest& b) { return a.step < b.step; });
        std::vector<Fault> faults;
        for (const FailingRequest& request : failing) {
            for (Fault fault : request.failures) {
                fault.kind.popup = request.popup;
                faults.push_back(fault);
            }
        }
        EXPECT_EQ(answered.size(), faults.size()) << "a popup for every failure, each answered";
        if (answered.size() == faults.size()) expectPopups(answered, 0, faults);
        return road;
    }

    // How many times each path was sent, in all.
    std::map<std::string, size_t> sendCounts() {
        std::map<std::string, size_t> counts;
        for (const auto& received : server.received()) ++counts[received.path];
        return counts;
    }
    // A popup of that class or name stands in the tree.
    static bool stands(const Sighting& seen, const std::string& popup) {
        return seen.shows(popup + " ") || seen.shows("name=\"" + popup + "\"");
    }
    // Names the popups that stand in a tree, for a failure's message.
    static std::string popupsIn(const Sighting& seen) {
        std::string out;
        for (const std::string& node : seen.nodes) {
            if (node.find("visible=true") != std::string::npos &&
                (node.find("Popup ") != std::string::npos || node.find("PopUp ") != std::string::npos)) {
                out += node.substr(node.find_first_not_of(' '), node.find(' ', node.find_first_not_of(' ')) -
                                                                   node.find_first_not_of(' ')) + " ";
            }
        }
        return out;
    }
};

}  // namespace walks

#endif
