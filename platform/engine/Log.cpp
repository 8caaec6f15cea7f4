/*
 * Filters messages by level and area, then hands each one that passes to the sink or prints it on
 * stderr. Threshold, sink and areas live in one lazily built state, which the methods here touch
 * only under one mutex. That mutex is not recursive, so no method may call another locking one
 * while holding it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Worker threads log too (HTTP, downloads), so the state is guarded.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

// Runs once, when the state is first used; later changes to the variable have no effect. The match
// is exact and case-sensitive, and an unknown value means Info.
LogLevel initialThreshold() {
    const char* env = std::getenv("MIVY_LOG_LEVEL");
    if (!env) return LogLevel::Info;
    if (!std::strcmp(env, "debug")) return LogLevel::Debug;
    if (!std::strcmp(env, "warning")) return LogLevel::Warning;
    if (!std::strcmp(env, "error")) return LogLevel::Error;
    if (!std::strcmp(env, "silent")) return LogLevel::Silent;
    return LogLevel::Info;
}

struct LogState {
    LogLevel threshold = initialThreshold();
    Log::Sink sink;
    std::set<std::string> areas;  // every message of these passes, whatever the threshold
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::write(LogLevel level, const std::string& area, const std::string& text) {
    // The sink is copied under the lock and called after its release, so it may itself log or
    // change the settings without deadlocking. A sink replaced meanwhile can still receive this
    // message.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        if (level == LogLevel::Silent) return;
        // With the threshold at Silent even Error is below it, so only enabled areas get through.
        if (level < state().threshold && state().areas.count(area) == 0) return;
        sink = state().sink;
    }
    if (sink) {
        sink(level, area, text);
        return;
    }
    // Locked again so that lines from several threads do not mix.
    std::lock_guard<std::mutex> lock(logMutex());
    std::fprintf(stderr, "[%s] %s: %s\n", levelName(level), area.c_str(), text.c_str());
}

void Log::enableArea(const std::string& area) {
    std::lock_guard<std::mutex> lock(logMutex());
    state().areas.insert(area);
}

void Log::disableAreas() {
    std::lock_guard<std::mutex> lock(logMutex());
    state().areas.clear();
}

void Log::setThreshold(LogLevel level) {
    std::lock_guard<std::mutex> lock(logMutex());
    state().threshold = level;
}

bool Log::passes(LogLevel level, const std::string& area) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (level == LogLevel::Silent) return false;
    return level >= state().threshold || state().areas.count(area) != 0;
}

LogLevel Log::threshold() {
    std::lock_guard<std::mutex> lock(logMutex());
    return state().threshold;
}

void Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    state().sink = std::move(sink);
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Silent: return "silent";
    }
    return "?";
}

}  // namespace engine
