/*
 * Logs each recorded call and keeps the latest ones in memory behind a mutex; readers get copies,
 * which later calls do not change.
 */
#include "java/Recorder.h"

#include "engine/Log.h"

namespace java {

namespace {
constexpr size_t kMaxEntries = 1000;
}

Recorder& Recorder::shared() {
    static Recorder recorder;
    return recorder;
}

void Recorder::record(const std::string& cls, const std::string& method, std::vector<std::string> arguments) {
    std::string line = cls + "." + method + "(";
    // The separator precedes each argument but the first, giving "Cls.method(a, b)". This has to
    // run before arguments is moved into the entry.
    for (size_t i = 0; i < arguments.size(); ++i) line += (i ? ", " : "") + arguments[i];
    engine::Log::info("java", line + ")");
    std::lock_guard<std::mutex> lock(mutex_);
    // At the limit the oldest entry makes room, so the list never exceeds 1000.
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
    entries_.push_back({cls, method, std::move(arguments)});
}

std::vector<Recorder::Entry> Recorder::entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

std::vector<Recorder::Entry> Recorder::entries(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Entry> out;
    for (const auto& e : entries_) {
        // Compares the method name alone, so calls of different classes can match.
        if (e.method == method) out.push_back(e);
    }
    return out;
}

void Recorder::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

}  // namespace java
