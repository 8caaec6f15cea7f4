#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace java {

// What the stand-ins without a visible effect on this machine were asked to do (notifications,
// the tweet dialog, ...): logged and kept, so that tests can read it back.
class Recorder {
public:
    struct Entry {
        std::string cls;
        std::string method;
        std::vector<std::string> arguments;
    };

    static Recorder& shared();

    void record(const std::string& cls, const std::string& method, std::vector<std::string> arguments);
    std::vector<Entry> entries() const;
    // The entries of one method, oldest first.
    std::vector<Entry> entries(const std::string& method) const;
    void clear();

private:
    Recorder() = default;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace java
