#pragma once

#include <map>
#include <string>
#include <vector>

#include "WalkTest.h"

#if defined(MIVY_GAME_BINARY) && defined(MIVY_WALKS_DIR)

namespace walks::road {

// One way a request fails, as the server's reply script writes it.
struct FaultKind {
    const char* name;
    const char* reply;      // one entry of the path's scripted replies
    bool routeRuns;         // the server makes the request's change before the reply goes wrong
};

// The failures of the wire, which a connection popup answers by retry.
inline const std::vector<FaultKind>& transportFaults() {
    static const std::vector<FaultKind> kinds = {
        {"HTTP 500", R"({"http": 500})", false},
        {"an empty 200", R"({"empty": true})", false},
        {"cut before", R"({"cut": "before"})", false},
        {"cut after", R"({"cut": "after"})", true},
        {"cut halfway", R"({"cut": "halfway"})", true},
    };
    return kinds;
}

// A failure the server (or a reply the game cannot trust) reports: its popup offers only the way
// back to the start.
struct CodeFault {
    FaultKind kind;
    const char* popup;
    const char* button;
    // The screen the button leads to: the bird game after the logo for the error popups, the
    // title for the download's retry popup.
    const char* start = "MivyBirdScene";
};

inline const std::vector<CodeFault>& codeFaults() {
    static const std::vector<CodeFault> kinds = {
        {{"code 5", R"({"code": 5})", false}, "UpdatePopup", "button_title"},
        {{"code 6", R"({"code": 6, "message": "メンテナンス中です"})", false}, "MaintenancePopup", "TitleBtn"},
        {{"code 8", R"({"code": 8})", false}, "BanPopup", "button_title"},
        {{"code 90", R"({"code": 90})", false}, "UnexpectedErrorPopup", "button_title"},
        {{"code 91", R"({"code": 91})", false}, "UnexpectedErrorPopup", "button_title"},
        {{"a bad signature", R"({"badSignature": true})", true}, "UnexpectedErrorPopup", "button_title"},
        {{"no envelope", R"({"raw": "<html>busy</html>"})", false}, "UnexpectedErrorPopup", "button_title"},
    };
    return kinds;
}

// The frames a player takes to answer a popup: at once, after reading it, after a while.
inline const std::vector<int>& answerTimings() {
    static const std::vector<int> frames = {15, 150, 300};
    return frames;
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
    std::vector<std::pair<FaultKind, int>> failures;

};

// The scripted replies of each path the failing requests name: the sends between them answered
// as the fixture would, each failing send's failures one after another, its last retry answered.
inline std::map<std::string, std::string> scriptedReplies(const std::vector<FailingRequest>& failing) {
    std::map<std::string, std::string> replies;
    std::map<std::string, int> answered;  // the path's sends the script has passed
    for (const FailingRequest& request : failing) {
        std::string& out = replies[request.path];
        for (int& done = answered[request.path]; done < request.before; ++done) out += std::string(out.empty() ? "" : ", ") + "{}";
        for (const auto& [kind, frames] : request.failures) out += std::string(out.empty() ? "" : ", ") + kind.reply;
        answered[request.path] = request.before + 1;
    }
    for (auto& [path, text] : replies) text = "[" + text + "]";
    return replies;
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
                script += '+';
                script += std::to_string(request.failures[i].second) + " tap button_retry\n";
            }
            // The last popup's slide away, so that the next wait sees only a new one.
            script += "+40\n";
        }
        script += "+10 " + step.taps + " " + step.until + " " + std::to_string(step.limit) + "\n" + step.look + step.then;
    }
    return script + tail;
}

// The same road up to a request that fails once with a server code: its popup seen (`tree`) and
// answered by its button at the frames given, then the start it leads to (the logo, then the bird
// game this build launches into; or the title) seen.
inline std::string scriptToTheStart(const std::string& head, const std::vector<RoadStep>& steps, size_t failingStep,
                                    const CodeFault& fault, int frames) {
    std::string script = head;
    for (size_t s = 0; s < failingStep; ++s) {
        script += "+10 " + steps[s].taps + " " + steps[s].until + " " + std::to_string(steps[s].limit) + "\n" + steps[s].then;
    }
    script += "+10 " + steps[failingStep].taps + " " + fault.popup + " " + std::to_string(steps[failingStep].limit) +
              "\n+" + std::to_string(frames - 1) + " tree\n+1 tap " + fault.button +
              "\n" + (std::string(fault.start) == "MivyBirdScene" ? "wait LogoScene 600\n" : "") + "wait " + fault.start +
              " 900\n+30 tree\nend\n";
    return script;
}

// The walk tests of a road under faults: a short client timeout, so that a reply that never
// comes is given up in a second, as a player's device gives up in its own time.
class RoadFaultWalk : public WalkTest {
protected:
    RoadFaultWalk() : WalkTest({"--seed", "1"}) {}

    void SetUp() override {
        WalkTest::SetUp();
        engine::ValueMap file = qfn::JSON::decodeObjectFromFile(settingsFile);
        file["api"].asValueMap()["timeout"] = engine::Value(1);
        settingsFile = paths.writeFile("settings.json", qfn::JSON::encode(file));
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

}  // namespace walks::road

#endif
