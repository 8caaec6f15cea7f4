/*
 * Keeps the latest requests in a bounded queue and writes them out as a JSON array, with one mutex
 * guarding the queue in every method.
 */
#include "RequestLog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {
constexpr size_t kMaxEntries = 2000;
}

void RequestLog::add(Entry entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Dropping the oldest before adding keeps the log at 2000 entries at most.
    if (entries_.size() >= kMaxEntries) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

std::string RequestLog::json() const {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    auto str = [&](const char* key, const std::string& value) {
        w.Key(key);
        // The explicit length keeps text with a zero byte in it whole.
        w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    };
    // Held until the array is complete, so the text shows one state of the log while add() waits.
    std::lock_guard<std::mutex> lock(mutex_);
    w.StartArray();
    for (const auto& e : entries_) {
        w.StartObject();
        str("method", e.method);
        str("path", e.path);
        str("userAgent", e.userAgent);
        w.Key("digestOk");
        w.Bool(e.digestOk);
        str("data", e.data);
        str("query", e.query);
        w.Key("code");
        w.Int(e.code);
        w.Key("httpStatus");
        w.Int(e.httpStatus);
        w.EndObject();
    }
    w.EndArray();
    return std::string(buf.GetString(), buf.GetSize());
}

void RequestLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}
