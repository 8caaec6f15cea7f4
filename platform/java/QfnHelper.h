#pragma once

#include <string>

namespace java {

class Registry;

// The in-house helper class: app name and versions (from the settings), random UUIDs, the
// device's virtual id, the final User-Agent, and AES-128 of byte arrays.
class QfnHelper {
public:
    static void registerMethods(Registry& registry);

    // What genUserAgent appends to the native side's text: the platform part of the User-Agent.
    static std::string userAgentSuffix();
    // Stable for this machine and app: the settings' "device.virtualUdid" when present, else
    // derived from the machine id.
    static std::string virtualUdid();
    static std::string randomUuid();
};

}  // namespace java
