#pragma once

#include <string>

namespace qfn {

// What every app built on the in-house library does at launch and around the background: its
// folders, notifications, the audio facade paused in the background and ended with the app, and
// two lifecycle events that listeners may take up.
class Application {
public:
    // Custom event names: the maker's reverse-domain prefix (a setting) followed by
    // ".application.DidEnterBackground" and ".application.WillEnterForeground".
    static std::string kEventDidEnterBackground();
    static std::string kEventWillEnterForeground();

    Application() = default;
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // lifecycle, called by the platform's host
    virtual bool applicationDidFinishLaunching();
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
};

}  // namespace qfn
