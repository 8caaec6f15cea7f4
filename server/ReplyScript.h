#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The next replies of a path, scripted by a test (POST /__control/script):
//   {"path": "/minigame/reg_push_id.php", "replies": [
//     {"code": 5}, {"code": 6, "message": "..."}, {"code": 8}, {"badSignature": true},
//     {"http": 500}, {"empty": true}, {"raw": "body text"}, {"delayMs": 200}, {"holdUntil": "gate"},
//     {"result": {...}}, {"cut": "before" | "after" | "halfway"},
//     {"badTables": ["quest_master"]}, {"omitTables": ["/lock/setting.ini"]},
//     {"brokenTables": ["quest_master"]}]}
// The last three apply to the batched table endpoints: the named tables' payloads carry a
// signature that does not verify, are left out of the reply, or carry a signed table text
// that is cut off (not JSON).
// A cut closes the connection: "before" the request reaches its route, "after" the route has
// answered and its change is kept (the reply's head goes, none of its body), or "halfway"
// through the reply's body.
// Each request of the path takes the oldest scripted reply; with none left the fixture answers.
// A reply held until a gate is not sent before the test opens that gate (POST /__control/open),
// so that a test can keep requests in flight for as long as it needs without guessing a delay.
class ReplyScript {
public:
    // The longest a reply waits, for a delay or a gate, so that a test that fails before it opens
    // its gate leaves no request hanging.
    static constexpr int kMaxWaitMs = 30000;

    enum class Cut { None, BeforeRoute, AfterAnswer, Halfway };

    struct Reply {
        int delayMs = 0;
        Cut cut = Cut::None;
        std::string holdUntil;     // not empty: wait until this gate is open
        int httpStatus = 0;        // not 0: answer with this status and no envelope
        bool empty = false;        // status 200 with an empty body
        std::optional<std::string> raw;     // status 200 with this body as it stands
        std::optional<int> code;            // the envelope's "c"
        std::string message;                // "r" of a code 6
        bool badSignature = false;          // "h" that does not verify
        std::optional<std::string> result;  // JSON text in place of the fixture
        std::vector<std::string> badTables;
        std::vector<std::string> omitTables;
        unsigned clearsWhenTaken = 0;  // a held reply goes once the script it came from is cleared
        std::vector<std::string> brokenTables;
    };

    // False (and nothing added) when the text is not a script.
    bool add(const std::string& json, std::string& error);
    std::optional<Reply> next(const std::string& path);
    // Waits as the reply says (its delay, then its gate) on the request's own thread.
    void wait(const Reply& reply);
    // Replies waiting now, for a delay or a gate: work a test holds back on purpose, which its
    // waits let game time run past.
    int waiting() const { return waiting_; }
    // Lets the replies held until this gate go, and the ones held until it later.
    void open(const std::string& gate);
    // Forgets the scripted replies and the open gates; the replies still held go.
    void clear();
    // Lets every held reply go, now and later, so that the server can stop.
    void releaseAll();

private:
    std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> replies_;
    std::condition_variable gateChanged_;
    std::set<std::string> openGates_;
    unsigned clears_ = 0;
    bool releasing_ = false;
    std::atomic<int> waiting_{0};
};
