/*
 * Keeps a queue of scripted replies for each path and holds request threads back until a delay or
 * a gate ends. add() parses a script and appends its replies, next() hands out the oldest, and
 * wait() then blocks as that reply says. open(), clear() and releaseAll() change the shared state
 * under the one mutex and wake the waiting threads, which check their own condition again.
 */
#include "ReplyScript.h"

#include <chrono>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

bool ReplyScript::add(const std::string& json, std::string& error) {
    rapidjson::Document d;
    d.Parse(json.c_str());
    if (d.HasParseError() || !d.IsObject()) {
        error = "the script is not a JSON object";
        return false;
    }
    if (!d.HasMember("path") || !d["path"].IsString() || !d.HasMember("replies") || !d["replies"].IsArray()) {
        error = "the script needs \"path\" (text) and \"replies\" (array)";
        return false;
    }
    // Replies collect here first, so an error in a later one leaves the queues untouched.
    std::deque<Reply> parsed;
    for (const auto& r : d["replies"].GetArray()) {
        if (!r.IsObject()) {
            error = "each reply is an object";
            return false;
        }
        Reply reply;
        // Clamped to 0..kMaxWaitMs: -5 becomes 0 and 45000 becomes 30000. A field of the wrong
        // type is ignored and keeps its default.
        if (r.HasMember("delayMs") && r["delayMs"].IsInt()) reply.delayMs = std::max(0, std::min(r["delayMs"].GetInt(), kMaxWaitMs));
        if (r.HasMember("holdUntil") && r["holdUntil"].IsString()) reply.holdUntil = r["holdUntil"].GetString();
        if (r.HasMember("http") && r["http"].IsInt()) reply.httpStatus = r["http"].GetInt();
        if (r.HasMember("empty") && r["empty"].IsBool()) reply.empty = r["empty"].GetBool();
        if (r.HasMember("raw") && r["raw"].IsString())
            reply.raw = std::string(r["raw"].GetString(), r["raw"].GetStringLength());
        // The optional stays unset without a "code", so a scripted 0 differs from none.
        if (r.HasMember("code") && r["code"].IsInt()) reply.code = r["code"].GetInt();
        if (r.HasMember("cut")) {
            const std::string cut = r["cut"].IsString() ? r["cut"].GetString() : "";
            if (cut == "before") reply.cut = Cut::BeforeRoute;
            if (cut == "after") reply.cut = Cut::AfterAnswer;
            if (cut == "halfway") reply.cut = Cut::Halfway;
            // Unlike the fields above, an unknown or non-text "cut" rejects the whole script.
            if (reply.cut == Cut::None) {
                error = "\"cut\" is \"before\", \"after\" or \"halfway\"";
                return false;
            }
        }
        if (r.HasMember("message") && r["message"].IsString()) reply.message = r["message"].GetString();
        if (r.HasMember("badSignature") && r["badSignature"].IsBool()) reply.badSignature = r["badSignature"].GetBool();
        for (auto [key, names] : {std::pair{"badTables", &reply.badTables}, std::pair{"omitTables", &reply.omitTables},
                                  std::pair{"brokenTables", &reply.brokenTables}}) {
            if (!r.HasMember(key) || !r[key].IsArray()) continue;
            for (const auto& name : r[key].GetArray()) {
                if (name.IsString()) names->emplace_back(name.GetString());
            }
        }
        // Any JSON value is taken, even null, and written back as compact text.
        if (r.HasMember("result")) {
            rapidjson::StringBuffer buf;
            rapidjson::Writer<rapidjson::StringBuffer> w(buf);
            r["result"].Accept(w);
            reply.result = std::string(buf.GetString(), buf.GetSize());
        }
        parsed.push_back(std::move(reply));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // A second script for the same path queues behind the first.
    auto& queue = replies_[d["path"].GetString()];
    for (auto& r : parsed) queue.push_back(std::move(r));
    return true;
}

std::optional<ReplyScript::Reply> ReplyScript::next(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = replies_.find(path);
    if (it == replies_.end() || it->second.empty()) return std::nullopt;
    Reply r = std::move(it->second.front());
    it->second.pop_front();
    // Records the clear count at the time of taking, so wait() notices a clear() that comes
    // between next() and the wait.
    r.clearsWhenTaken = clears_;
    return r;
}

void ReplyScript::wait(const Reply& reply) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Only slow, a delayed reply still ends with the server: its stop joins this thread.
    if (reply.delayMs > 0) {
        // Only releaseAll() cuts a delay short; clear() and open() do not. The mutex is free while
        // the thread sleeps.
        gateChanged_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [&] { return releasing_; });
    }
    if (reply.holdUntil.empty()) return;
    ++held_;
    // A reply taken at count 2 goes once clear() makes it 3, even though its gate never opened.
    // The limit is counted anew after the delay, so one reply can wait up to twice kMaxWaitMs.
    gateChanged_.wait_for(lock, std::chrono::milliseconds(kMaxWaitMs), [&] {
        return releasing_ || clears_ != reply.clearsWhenTaken || openGates_.count(reply.holdUntil) > 0;
    });
    --held_;
}

void ReplyScript::open(const std::string& gate) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        openGates_.insert(gate);
    }
    // Waiters on different gates share this condition variable, so waking just one could pick the
    // wrong thread.
    gateChanged_.notify_all();
}

void ReplyScript::clear() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_.clear();
        openGates_.clear();
        ++clears_;
    }
    gateChanged_.notify_all();
}

void ReplyScript::releaseAll() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stays set for good: clear() does not reset it, and later waits return at once.
        releasing_ = true;
    }
    gateChanged_.notify_all();
}
