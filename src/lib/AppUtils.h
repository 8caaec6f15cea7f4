#pragma once

#include <functional>
#include <map>
#include <string>

#include "lib/BaseSingle.h"

// The app's ties to the world outside it: links that open the app (routed on the main thread),
// pages opened in the browser, and screenshots saved to the device's picture folder.
// The link routes lead to screens above this library, which install them at their start; a route
// that nobody installed does nothing.
class AppUtils : public BaseSingle<AppUtils> {
public:
    // A link that opened the app: its host and its query's parameters.
    struct URLParam {
        std::string host;
        std::map<std::string, std::string> params;

        // The query's "&"-separated items of the form name=value; a later item replaces an
        // earlier one of the same name, text after a second "=" is dropped, items without "="
        // are ignored.
        static URLParam parse(const std::string& host, const std::string& query);
    };
    using ScreenshotCallback = std::function<void(const std::string& path)>;
    using NewbieCheck = std::function<bool()>;
    using StartRoute = std::function<void()>;
    using VersusRoute = std::function<void(const std::string& roomKey)>;

    static constexpr const char* kVersusHost = "versus";
    static constexpr const char* kRoomKeyParam = "key";
    // The capture's file, under the writable path.
    static constexpr const char* kCaptureFileName = "ss.png";

    // routes, installed from above
    // Whether the device has no account yet; without one the player counts as registered.
    static void setNewbieCheck(NewbieCheck check);
    // Where a link takes a player without an account: the start of the app.
    static void setStartRoute(StartRoute route);
    // Where a registered player's "versus" link goes, with the link's room key.
    static void setVersusRoute(VersusRoute route);

    // links
    // Runs on the Java thread that delivered the link: it only decides what kind of link it is
    // and hands a copy of both to the main thread, where callFunction routes it at the next
    // frame. An empty host is dropped.
    static void launchURL(const URLParam& param);
    // Main thread: a player without an account starts the app afresh; a registered player's
    // "versus" link with a room key takes its route; anything else does nothing.
    void callFunction(const URLParam& param, bool versusLink);
    // Whether the link routed last was a "versus" link.
    bool isVersusLink() const { return versusLink_; }

    // pages
    static void openURL(const std::string& url);

    // screenshots
    // Captures the screen into kCaptureFileName and calls back with the captured file's path
    // ("" when the capture failed); with saveToPictures a copy goes to the picture folder too.
    void SStoSaveFile(bool saveToPictures, ScreenshotCallback callback);
    void callbackCaptured(bool succeeded, const std::string& capturedPath);
    void saveImageToTerminal(const std::string& capturedPath);
    void callbackTerminal(const std::string& text) {}

private:
    // "<folder>/Screenshot_<Y-m-d-H-i-s>.png", or with "_2", "_3", ... before ".png" when a shot
    // of the same second is there already.
    static std::string screenshotDestination(const std::string& folder);

    ScreenshotCallback screenshotCallback_;
    bool saveToPictures_ = false;
    bool versusLink_ = false;
};
