/*
 * Routes links that open the app, opens pages and saves screenshots. A link is classified on the
 * calling thread and then posted to the main thread, where callFunction checks for a new player
 * before it follows the versus route. A screenshot runs from SStoSaveFile through callbackCaptured
 * to saveImageToTerminal, with the callback and the picture flag held in the instance meanwhile.
 */
#include "lib/AppUtils.h"

#include <ctime>

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "java/AppClasses.h"
#include "lib/DateTime.h"
#include "lib/FileUtils.h"
#include "lib/JniCallHelpers.h"
#include "lib/StrUtils.h"

namespace {

// Main thread only: installed at start, read when a link is routed.
struct Routes {
    AppUtils::NewbieCheck isNewbie;
    AppUtils::StartRoute toStart;
    AppUtils::VersusRoute versus;
};

Routes& routes() {
    // Built on first use, so routes can be installed without regard to the order in which static
    // objects are initialised.
    static Routes r;
    return r;
}

// More shots than this in one second means the folder is not ours to fill.
constexpr int kMaxShotsPerSecond = 1000;

}  // namespace

AppUtils::URLParam AppUtils::URLParam::parse(const std::string& host, const std::string& query) {
    URLParam param;
    param.host = host;
    for (const std::string& item : qfn::StrUtils::split(query, "&")) {
        std::vector<std::string> parts = qfn::StrUtils::split(item, "=");
        // For "key=a=b&x&key=c" the first item stores "a", "x" has a single part and is skipped,
        // and the last item leaves "c" under "key".
        if (parts.size() >= 2) param.params[parts[0]] = parts[1];
    }
    return param;
}

void AppUtils::setNewbieCheck(NewbieCheck check) { routes().isNewbie = std::move(check); }
void AppUtils::setStartRoute(StartRoute route) { routes().toStart = std::move(route); }
void AppUtils::setVersusRoute(VersusRoute route) { routes().versus = std::move(route); }

void AppUtils::launchURL(const URLParam& param) {
    if (param.host.empty()) return;
    // The flag travels with the link: a second link arriving before the first is routed must
    // not change how the first one goes.
    const bool versusLink = param.host == kVersusHost;
    engine::postToMainThread([param, versusLink] {
        // The instance is created inside the posted task, so a link that comes before anything
        // else has used this class is still routed.
        if (!_instance) createInstance();
        _instance->callFunction(param, versusLink);
    });
}

void AppUtils::callFunction(const URLParam& param, bool versusLink) {
    versusLink_ = versusLink;
    Routes& r = routes();
    // This check precedes the versus test, so a new player is sent to the start whatever the link
    // was, and its room key is not used.
    if (r.isNewbie && r.isNewbie()) {
        if (r.toStart) r.toStart();
        return;
    }
    if (!versusLink) return;
    auto key = param.params.find(kRoomKeyParam);
    if (key == param.params.end()) {
        engine::Log::info("link", "a versus link without a room key is ignored");
        return;
    }
    if (r.versus) r.versus(key->second);
}

void AppUtils::openURL(const std::string& url) { engine::Application::shared().openUrl(url); }

void AppUtils::SStoSaveFile(bool saveToPictures, ScreenshotCallback callback) {
    // There is room for one pending request: the callback and the flag must stay as they are until
    // the capture reports back.
    screenshotCallback_ = std::move(callback);
    saveToPictures_ = saveToPictures;
    engine::Application::shared().captureScreen(kCaptureFileName, [](bool succeeded, const std::string& path) {
        // The capture may finish after the instance is gone, so the lambda looks it up again
        // instead of capturing this.
        if (_instance) _instance->callbackCaptured(succeeded, path);
    });
}

void AppUtils::callbackCaptured(bool succeeded, const std::string& capturedPath) {
    if (succeeded) {
        saveImageToTerminal(capturedPath);
    } else if (screenshotCallback_) {
        screenshotCallback_("");
    }
}

void AppUtils::saveImageToTerminal(const std::string& capturedPath) {
    if (saveToPictures_) {
        const std::string folder = callStaticMethodString(java::AppClasses::nativeGlueClass(), "getScreenshotDirectory");
        std::vector<uint8_t> bytes;
        std::string destination;
        if (folder.empty()) {
            engine::Log::warning("app", "no picture folder: the screenshot is not saved");
        } else if (!engine::FileSystem::shared().readBytes(capturedPath, bytes)) {
            engine::logf(engine::LogLevel::Warning, "app", "cannot read the captured screen {}", capturedPath);
        } else if ((destination = screenshotDestination(folder)).empty() ||
                   !qfn::FileUtils::writeToFile(bytes, destination)) {
            engine::logf(engine::LogLevel::Warning, "app", "cannot save the screenshot in {}", folder);
        }
    }
    // Reached even when the copy to the pictures failed: the caller gets the path of the capture
    // itself, not that of the copy.
    if (screenshotCallback_) screenshotCallback_(capturedPath);
}

std::string AppUtils::screenshotDestination(const std::string& folder) {
    const std::string stem = folder + "/Screenshot_" + qfn::DateTime::format("Y-m-d-H-i-s", std::time(nullptr));
    auto& files = engine::FileSystem::shared();
    std::string path = stem + ".png";
    for (int n = 2; files.fileExists(path); ++n) {
        // The first name has no number and the next is "_2". Once "_1000" is taken as well, n
        // reaches 1001 and the empty result tells the caller to give up.
        if (n > kMaxShotsPerSecond) return {};
        path = stem + "_" + std::to_string(n) + ".png";
    }
    return path;
}
