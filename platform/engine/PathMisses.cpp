#include "engine/PathMisses.h"

#include <set>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// The tree is the main thread's, and so are the lookups that report here.
struct MissState {
    std::set<std::pair<std::string, std::string>> logged;
    PathMisses::Watcher watcher;
};

MissState& state() {
    static MissState s;
    return s;
}

}  // namespace

void PathMisses::report(const std::string& file, const std::string& path, const std::string& detail) {
    if (state().logged.emplace(file, path).second) {
        Log::warning("layout", file + ": \"" + path + "\": " + detail);
    }
    // A copy, so that a watcher that replaces itself stays alive through its call.
    Watcher watcher = state().watcher;
    if (watcher) watcher(file, path, detail);
}

void PathMisses::setWatcher(Watcher watcher) { state().watcher = std::move(watcher); }

void PathMisses::forget() { state().logged.clear(); }

}  // namespace engine
