#pragma once

#include <string>
#include <vector>

namespace java {

class Registry;

// Local notifications: nothing pops up on this machine, so each one is logged and kept in the
// list of pending notifications, which tests read.
class QfnStatusNotification {
public:
    struct Pending {
        std::string key;    // the first text: cancel() names a notification by it
        double delay = 0;   // the number
        std::string text;   // the second text
        bool flag = false;
    };

    static void registerMethods(Registry& registry);

    static std::vector<Pending> pending();
    static void clearPending();
};

}  // namespace java
