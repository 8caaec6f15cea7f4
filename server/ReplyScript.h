#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The next replies of a path, scripted by a test (POST /__control/script):
//   {"path": "/minigame/reg_push_id.php", "replies": [
//     {"code": 5}, {"code": 6, "message": "..."}, {"code": 8}, {"badSignature": true},
//     {"http": 500}, {"empty": true}, {"raw": "body text"}, {"delayMs": 200},
//     {"result": {...}},
//     {"badTables": ["quest_master"]}, {"omitTables": ["/lock/setting.ini"]},
//     {"brokenTables": ["quest_master"]}]}
// The last three apply to the batched table endpoints: the named tables' payloads carry a
// signature that does not verify, are left out of the reply, or carry a signed table text
// that is cut off (not JSON).
// Each request of the path takes the oldest scripted reply; with none left the fixture answers.
class ReplyScript {
public:
    struct Reply {
        int delayMs = 0;
        int httpStatus = 0;        // not 0: answer with this status and no envelope
        bool empty = false;        // status 200 with an empty body
        std::optional<std::string> raw;     // status 200 with this body as it stands
        std::optional<int> code;            // the envelope's "c"
        std::string message;                // "r" of a code 6
        bool badSignature = false;          // "h" that does not verify
        std::optional<std::string> result;  // JSON text in place of the fixture
        std::vector<std::string> badTables;
        std::vector<std::string> omitTables;
        std::vector<std::string> brokenTables;
    };

    // False (and nothing added) when the text is not a script.
    bool add(const std::string& json, std::string& error);
    std::optional<Reply> next(const std::string& path);
    void clear();

private:
    std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> replies_;
};
