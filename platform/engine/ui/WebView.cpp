#include "engine/ui/WebView.h"

#include "engine/Label.h"

namespace engine::ui {

namespace {
const char* const kFinishKey = "web_view_finish";
const std::string kNoURL;
}  // namespace

WebView* WebView::create() { return createObject<WebView>(); }

bool WebView::init() {
    if (!Widget::init()) return false;
    setAnchor({0, 0});
    label_ = Label::createTrueType("", "", 10);
    if (!label_) return false;
    label_->setAnchor({0, 1});
    addPart(label_, -1);
    return true;
}

const std::string& WebView::url() const { return index_ >= 0 ? history_[static_cast<size_t>(index_)] : kNoURL; }

void WebView::loadURL(const std::string& url) {
    if (url.empty()) return;
    Handle<WebView> keep(this);
    if (shouldStart_) {
        ShouldStartCallback ask = shouldStart_;
        if (!ask(this, url)) return;
    }
    // A new page drops the pages one could have gone forward to.
    history_.resize(static_cast<size_t>(index_ + 1));
    history_.push_back(url);
    show(static_cast<long>(history_.size()) - 1);
}

void WebView::reload() {
    if (index_ >= 0) show(index_);
}

void WebView::stopLoading() {
    loading_ = false;
    unschedule(kFinishKey);
}

void WebView::goBack() {
    if (canGoBack()) show(index_ - 1);
}

void WebView::goForward() {
    if (canGoForward()) show(index_ + 1);
}

void WebView::show(long index) {
    index_ = index;
    label_->setText(url());
    loading_ = true;
    std::string loaded = url();
    scheduleOnce(
        [this, loaded](float) {
            loading_ = false;
            if (!didFinish_) return;
            Handle<WebView> keep(this);
            LoadCallback finish = didFinish_;
            finish(this, loaded);
        },
        0, kFinishKey);
}

void WebView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (!label_) return;
    label_->setDimensions(size.width, 0);
    label_->setPosition({0, size.height});
}

}  // namespace engine::ui
