#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// The stand-in for the phone's web view: it keeps a history of URLs and draws the current URL
// as a label instead of a page. A load first asks the should-start-loading callback (a false
// answer leaves the page as it was); an allowed load becomes the current page and finishes at
// the next frame, when the did-finish-loading callback runs. Links a page would follow are
// simulated with `followLink`, which asks the same question.
class WebView : public Widget {
public:
    using ShouldStartCallback = std::function<bool(WebView*, const std::string&)>;
    using LoadCallback = std::function<void(WebView*, const std::string&)>;

    // creation
    static WebView* create();
    bool init() override;
    WebView() = default;

    // loading
    void loadURL(const std::string& url);
    // A link on the current page: the same as a load.
    void followLink(const std::string& url) { loadURL(url); }
    void reload();
    void stopLoading();
    bool isLoading() const { return loading_; }
    const std::string& url() const;

    // history
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < static_cast<long>(history_.size()); }
    void goBack();
    void goForward();
    const std::vector<std::string>& history() const { return history_; }

    // callbacks
    void setShouldStartLoadingCallback(ShouldStartCallback callback) { shouldStart_ = std::move(callback); }
    void setDidFinishLoadingCallback(LoadCallback callback) { didFinish_ = std::move(callback); }
    void setDidFailLoadingCallback(LoadCallback callback) { didFail_ = std::move(callback); }

    Label* urlLabel() const { return label_; }
    void setContentSize(const Size& size) override;

private:
    void show(long index);

    Label* label_ = nullptr;  // child
    std::vector<std::string> history_;
    long index_ = -1;
    bool loading_ = false;
    ShouldStartCallback shouldStart_;
    LoadCallback didFinish_;
    LoadCallback didFail_;
};

}  // namespace engine::ui
