#pragma once

#include <string>

// The crash reporter's user identity, set through the native interface of its library. The
// library is optional: when it, any of its entry points or its context is missing, nothing
// happens. Its name is the setting "sdk.crashlyticsLibrary" (kDefaultLibrary when unset).
class CrashlyticsInterface {
public:
    static constexpr const char* kDefaultLibrary = "libcrashlytics.so";

    // The player's own id, as decimal text.
    static void setUserIdentifier(const std::string& text);
};
