#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/WebPage.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class ScrollView;

// The stand-in for the phone's web view: it keeps a history of URLs and shows the current page.
// A load first asks the should-start-loading callback (a false answer leaves the page as it
// was); an allowed load becomes the current page. Where the pages come from is the host's
// (`setPageSource`: the desktop host fetches them over HTTP): the page's text is then laid out
// in a column that scrolls (`WebPage`), its links are lines that a touch follows, and the load
// finishes when the page has arrived (did-finish) or could not be had (did-fail, and the view
// says so). Without a source the view draws the address alone and the load finishes at the next
// frame. Links are also followed with `followLink`, which asks the same question.
class WebView : public Widget {
public:
    using ShouldStartCallback = std::function<bool(WebView*, const std::string&)>;
    using LoadCallback = std::function<void(WebView*, const std::string&)>;
    // The page's bytes arrived (true, the body) or not (false, a reason).
    using PageReply = std::function<void(bool loaded, const std::string& body)>;
    using PageSource = std::function<void(const std::string& url, PageReply reply)>;

    // Where every web view gets its pages (none: the address alone is shown).
    static void setPageSource(PageSource source);
    static bool hasPageSource();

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
    // The page shown (empty until one has arrived).
    const WebPage& page() const { return page_; }
    void setContentSize(const Size& size) override;

    static constexpr float kMargin = 10;
    static constexpr const char* kFailedText = "ページを表示できませんでした";

private:
    void show(long index);
    void arrive(unsigned long serial, bool loaded, const std::string& body);
    void layOutPage();

    Label* label_ = nullptr;       // child
    ScrollView* content_ = nullptr;  // child, while a page is shown
    WebPage page_;
    bool failed_ = false;
    // Counts the loads, so that a page arriving after another load began is not shown.
    unsigned long serial_ = 0;
    std::vector<std::string> history_;
    long index_ = -1;
    bool loading_ = false;
    ShouldStartCallback shouldStart_;
    LoadCallback didFinish_;
    LoadCallback didFail_;
};

}  // namespace engine::ui
