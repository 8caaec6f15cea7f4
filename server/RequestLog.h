#pragma once

#include <deque>
#include <mutex>
#include <string>

// The requests the server received, oldest first, for GET /__control/requests.
class RequestLog {
public:
    struct Entry {
        std::string method;
        std::string path;
        std::string userAgent;
        bool digestOk = false;
        std::string data;      // the request's "data" text (JSON of its parameters)
        std::string query;     // the query string of a GET
        int code = 0;          // the envelope's "c", 0 when none was sent
        int httpStatus = 0;
    };

    void add(Entry entry);
    std::string json() const;
    void clear();

private:
    mutable std::mutex mutex_;
    // A queue: the oldest goes at no cost once the log is full (every request adds one, under
    // the one lock of the log).
    std::deque<Entry> entries_;
};
