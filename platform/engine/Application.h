#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the device as a whole. There is no browser or dialog here: URL and
// message-box requests are logged and recorded, so that tests can read them.
class Application {
public:
    struct MessageBoxRequest {
        std::string text;
        std::string title;
    };
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;
    // Installed by the renderer: writes the frame now on screen as a PNG at `path`.
    using CaptureHook = std::function<bool(const std::string& path)>;

    static Application& shared();

    // device
    // Two-letter language code from LANG ("ja_JP.UTF-8" -> "ja"); "en" when unset, "C" or "POSIX".
    std::string languageCode() const;
    void setLanguageCode(const std::string& code) { languageOverride_ = code; }
    void setKeepScreenOn(bool on) { keepScreenOn_ = on; }
    bool keepScreenOn() const { return keepScreenOn_; }

    // requests
    void openUrl(const std::string& url);
    void showMessageBox(const std::string& text, const std::string& title);
    const std::vector<std::string>& openedUrls() const { return urls_; }
    const std::vector<MessageBoxRequest>& messageBoxes() const { return messageBoxes_; }

    // Captures the screen into `fileName` (a relative name lands in the writable folder) after
    // the current frame, then calls `callback` on the main thread with the outcome. Without a
    // capture hook, or with a name that would leave the writable folder, it fails.
    void captureScreen(const std::string& fileName, CaptureCallback callback);
    void setCaptureHook(CaptureHook hook) { captureHook_ = std::move(hook); }
    bool hasCaptureHook() const { return static_cast<bool>(captureHook_); }

    // Forgets recorded requests, the language override, the flag and the hook (between tests).
    void reset();

private:
    Application() = default;

    std::string languageOverride_;
    bool keepScreenOn_ = false;
    std::vector<std::string> urls_;
    std::vector<MessageBoxRequest> messageBoxes_;
    CaptureHook captureHook_;
};

}  // namespace engine
