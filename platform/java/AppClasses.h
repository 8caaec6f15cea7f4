#pragma once

#include <string>

namespace java {

class Registry;

// The app's own classes in the maker's package (their names are settings): the main activity's
// tweet dialog and deep links, the glue's screenshot folder. On this machine they are recorded
// stand-ins.
class AppClasses {
public:
    static void registerMethods(Registry& registry);

    static std::string mainActivityClass();
    static std::string nativeGlueClass();

    // Opening the app through a link: the main activity hands host and query to the native entry
    // exeCppUrl from the Java thread.
    static void openDeepLink(const std::string& host, const std::string& query);
    // What the Java side learns from the native getDebugFlag of QfnHelper (false when the game
    // installed none).
    static bool debugFlag();
    static std::string screenshotDirectory();
};

}  // namespace java
