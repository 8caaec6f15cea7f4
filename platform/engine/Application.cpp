/*
 * Answers the game's device-wide requests from one shared object. A stored language override wins
 * over the environment. URL and message-box requests are logged and appended to lists that grow
 * until reset. A capture's name is checked at once, but the hook runs in a task posted to the main
 * thread, which then reports through the callback.
 */
#include "engine/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine {

Application& Application::shared() {
    static Application instance;
    return instance;
}

std::string Application::languageCode() const {
    if (!languageOverride_.empty()) return languageOverride_;
    // LC_ALL overrides LANG as the C library's own lookup does.
    const char* env = std::getenv("LC_ALL");
    // An LC_ALL that is set but empty counts as unset.
    if (!env || !*env) env = std::getenv("LANG");
    std::string code;
    // Stops at the first non-letter, so "pt_BR.UTF-8" gives "pt". The casts matter because isalpha
    // and tolower are undefined for negative char values.
    for (const char* p = env ? env : ""; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p) {
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return "en";
    return code;
}

void Application::openUrl(const std::string& url) {
    logf(LogLevel::Info, "app", "open URL {}", url);
    urls_.push_back(url);
}

void Application::showMessageBox(const std::string& text, const std::string& title) {
    logf(LogLevel::Info, "app", "message box \"{}\": {}", title, text);
    messageBoxes_.push_back({text, title});
}

void Application::captureScreen(const std::string& fileName, CaptureCallback callback) {
    bool absolute = !fileName.empty() && fileName[0] == '/';
    if (!absolute && !FileSystem::isSafeRelativePath(fileName)) {
        logf(LogLevel::Warning, "app", "refused screen capture to \"{}\"", fileName);
        // A refusal also answers from a posted task, and passes back the name as given instead of
        // a full path.
        postToMainThread([callback, fileName] { if (callback) callback(false, fileName); });
        return;
    }
    std::string path = FileSystem::shared().writePath(fileName);
    // The capture runs at the next main-thread pass, once the frame that asked for it is drawn.
    postToMainThread([this, callback, path] {
        // The hook is looked up when the task runs, so one installed or reset after the request
        // counts.
        bool ok = captureHook_ && captureHook_(path);
        if (!ok) logf(LogLevel::Warning, "app", "screen capture to {} failed", path);
        if (callback) callback(ok, path);
    });
}

void Application::reset() {
    languageOverride_.clear();
    keepScreenOn_ = false;
    urls_.clear();
    messageBoxes_.clear();
    captureHook_ = nullptr;
}

}  // namespace engine
