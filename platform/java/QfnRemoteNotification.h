#pragma once

#include <string>

namespace java {

class Registry;

// Push registration: registerPushId answers, from the Java thread, through the native entry
// onRegistrationNative with a development token (stable for this machine and app), or through
// onFailureNative when a test has asked for a failure.
class QfnRemoteNotification {
public:
    static void registerMethods(Registry& registry);

    static std::string developmentToken();
    // The next registration fails with this text (empty: succeeds again).
    static void failNextRegistration(const std::string& error);
    // Replaces the token the next registrations report (empty: the development token).
    static void setToken(const std::string& token);
};

}  // namespace java
