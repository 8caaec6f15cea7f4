#pragma once

#include <functional>
#include <string>

namespace engine {

// A name path that a loaded file was expected to hold and did not: the code that binds a
// control to it would otherwise do nothing, silently. Each miss is logged (area "layout") the
// first time its (file, path) comes up, and every miss goes to the watcher, so that a test can
// turn it into a failure that names both.
class PathMisses {
public:
    // `detail` says what was found instead ("no node", "a Text, not a Button").
    using Watcher = std::function<void(const std::string& file, const std::string& path, const std::string& detail)>;

    static void report(const std::string& file, const std::string& path, const std::string& detail);
    // An empty watcher leaves the log alone to tell.
    static void setWatcher(Watcher watcher);
    // Forgets which (file, path) pairs were logged.
    static void forget();
};

}  // namespace engine
