#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/HttpClientEx.h"

// What a table changed on the device before the server accepted it, one record per request: the
// request's failure notice replays its record (the rows and values come back as they were), its
// reply drops it (the server holds the change now, whatever else the reply says). Neither runs
// once the owner has gone, so a table replaced by a reload is never touched by a late notice.
class UndoRecords {
public:
    // Puts back what one request changed.
    using Replay = std::function<void()>;

    // The callbacks to post the request with.
    struct Request {
        int id = 0;
        HttpClientEx::SuccessCallback success;  // drops the record, then runs the owner's callback
        HttpClientEx::FailureNotice failed;     // replays the record
    };

    UndoRecords();
    ~UndoRecords();
    UndoRecords(const UndoRecords&) = delete;
    UndoRecords& operator=(const UndoRecords&) = delete;

    // Keeps a record for a request about to be posted.
    Request open(Replay replay, HttpClientEx::SuccessCallback success);
    // Replays a record at once (its request could not be made).
    void replay(int id);
    // Keeps the record and posts the request with it (queued, no error callback); a request that
    // could not be made puts its changes back at once. True when the request was made.
    bool post(const std::string& path, const engine::ValueMap& params, Replay replay,
              HttpClientEx::SuccessCallback success);

    size_t size() const { return state_->records.size(); }

private:
    struct State {
        std::map<int, Replay> records;
        int nextId = 0;
    };
    // The record of the id, taken out; empty when it is gone.
    static Replay take(State& state, int id);

    std::shared_ptr<State> state_;
};
