/*
 * Keeps a history of addresses, fetches the current one through the page source and lays its
 * blocks out in a scroll view. Loading, reloading and moving back or forward all go through show,
 * which gives the load a new serial; the answer reaches arrive, which uses it only if that load is
 * still current. With no page source, show puts the address in the label and reports the finish
 * from the scheduler. Callbacks run from copies, with a handle on the view, since they may replace
 * themselves or let the view go.
 */
#include "engine/ui/WebView.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {
const char* const kFinishKey = "web_view_finish";
// url() returns a reference, so the case of no page needs a string that outlives the call.
const std::string kNoURL;

WebView::PageSource& pageSource() {
    // One source serves all web views; it is made on first use, so setting it does not depend on
    // the order of static initialisation.
    static WebView::PageSource source;
    return source;
}

// A plain page: dark text on the view's white, links in the blue readers know.
const Color4 kTextColor(40, 40, 40, 255);
const Color4 kHeadingColor(20, 20, 20, 255);
const Color4 kLinkColor(25, 90, 200, 255);
constexpr float kGap = 6;
// Links sit a little apart, so that a finger finds the one it meant.
constexpr float kLinkGap = 12;

float fontSizeOf(WebPage::Kind kind) {
    switch (kind) {
        case WebPage::Kind::Heading1: return 17;
        case WebPage::Kind::Heading2: return 15;
        case WebPage::Kind::Heading3: return 13;
        default: return 11;
    }
}

}  // namespace

void WebView::setPageSource(PageSource source) { pageSource() = std::move(source); }

bool WebView::hasPageSource() { return static_cast<bool>(pageSource()); }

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

// A negative index_ means that nothing has been loaded yet.
const std::string& WebView::url() const { return index_ >= 0 ? history_[static_cast<size_t>(index_)] : kNoURL; }

void WebView::loadURL(const std::string& url) {
    if (url.empty()) return;
    Handle<WebView> keep(this);
    // Asked before the history changes, so a refused address leaves no trace. Only loadURL asks;
    // reload, back and forward do not.
    if (shouldStart_) {
        ShouldStartCallback ask = shouldStart_;
        if (!ask(this, url)) return;
    }
    // A new page drops the pages one could have gone forward to.
    history_.resize(static_cast<size_t>(index_ + 1));
    // With three pages and index_ at 0, one page is left here, and the new one becomes the second
    // of two.
    history_.push_back(url);
    show(static_cast<long>(history_.size()) - 1);
}

void WebView::reload() {
    if (index_ >= 0) show(index_);
}

void WebView::stopLoading() {
    // Makes arrive drop an answer still to come; the unschedule covers loads without a page
    // source. The history keeps the address.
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
    // Must come first, as url() reads it.
    index_ = index;
    label_->setText(url());
    loading_ = true;
    const unsigned long serial = ++serial_;
    // A copy, because url() refers into history_, which can change before the load ends.
    const std::string loaded = url();
    if (const PageSource& source = pageSource()) {
        Handle<WebView> keep(this);
        // The source may answer within this call or later: the serial and loading_ are already
        // set, and the captured handle keeps the view for a late answer.
        source(loaded, [keep, serial](bool ok, const std::string& body) { keep->arrive(serial, ok, body); });
        return;
    }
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

void WebView::arrive(unsigned long serial, bool loaded, const std::string& body) {
    // A page that comes after another load began, or after the load was stopped, is not shown.
    if (serial != serial_ || !loading_) return;
    loading_ = false;
    failed_ = !loaded;
    page_ = loaded ? WebPage::parse(body) : WebPage();
    // Laid out before the callback, which therefore finds the new page in place.
    layOutPage();
    Handle<WebView> keep(this);
    LoadCallback done = loaded ? didFinish_ : didFail_;
    if (done) done(this, url());
}

void WebView::layOutPage() {
    if (content_) {
        removePart(content_);
        content_ = nullptr;
    }
    // The address label stands in whenever the layout gives up below; it is hidden only once the
    // page is in place.
    label_->setVisible(true);
    std::vector<WebPage::Block> blocks = page_.blocks();
    if (failed_) {
        blocks = {WebPage::Block(WebPage::Kind::Heading3, kFailedText), WebPage::Block(WebPage::Kind::Paragraph, url())};
    } else if (blocks.empty() && !page_.title().empty()) {
        blocks.emplace_back(WebPage::Kind::Heading1, page_.title());
    }
    const Size view = contentSize();
    if (view.width <= 2 * kMargin || view.height <= 0) return;
    ScrollView* scroll = ScrollView::create();
    if (!scroll) return;
    scroll->setAnchor({0, 0});
    scroll->setContentSize(view);
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setBounceEnabled(true);

    // Laid out top down; the inner container's height is known only at the end.
    const float width = view.width - 2 * kMargin;
    std::vector<std::pair<Node*, float>> column;
    float height = kMargin;
    for (const WebPage::Block& block : blocks) {
        TrueTypeConfig config;
        config.fontSize = fontSizeOf(block.kind());
        const bool item = block.kind() == WebPage::Kind::ListItem;
        // An item starts one font size further in and wraps that much narrower, so its right edge
        // stays at the margin.
        const float indent = item ? config.fontSize : 0;
        Label* text = Label::createTrueType(config, item ? "・" + block.text() : block.text(), TextHAlign::Left,
                                            width - indent);
        if (!text) continue;
        text->setAnchor({0, 1});
        const Size size = text->contentSize();
        Node* line = text;
        if (block.kind() == WebPage::Kind::Link) {
            text->setTextColor(kLinkColor);
            Widget* link = Widget::create();
            if (!link) continue;
            link->setAnchor({0, 1});
            link->setContentSize(size);
            // The label hangs from its top left corner, so this puts it exactly over the link's
            // area.
            text->setPosition({0, size.height});
            link->addChild(text);
            link->setTouchEnabled(true);
            // Lets the touch reach the scroll view as well, so the page can be dragged from a
            // link.
            link->setSwallowTouches(false);
            const std::string target = WebPage::resolve(url(), block.href());
            link->setClickCallback([this, target](Widget*) { followLink(target); });
            line = link;
        } else {
            text->setTextColor(block.kind() == WebPage::Kind::Paragraph || item ? kTextColor : kHeadingColor);
        }
        column.emplace_back(line, height);
        // Only x is final here; y waits until the whole height is known.
        line->setPosition({kMargin + indent, 0});
        const bool link = block.kind() == WebPage::Kind::Link;
        // A first-level heading 20 high takes 20 + 6 + 6 = 32, and a link 14 high takes 14 + 12 =
        // 26.
        height += size.height + (link ? kLinkGap : kGap) + (block.kind() == WebPage::Kind::Heading1 ? kGap : 0);
    }
    // Replaces the gap after a last plain line with the bottom margin.
    height += kMargin - kGap;
    scroll->setInnerContainerSize(Size(view.width, height));
    const float top = std::max(height, view.height);
    for (auto& [line, y] : column) {
        line->setPosition({line->position().x, top - y});
        scroll->addChild(line);
    }
    scroll->jumpToTop();
    addPart(scroll, 0);
    content_ = scroll;
    label_->setVisible(false);
}

void WebView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // A size may be set before init has made the label.
    if (!label_) return;
    label_->setDimensions(size.width, 0);
    label_->setPosition({0, size.height});
    // Another width wraps the lines differently, so the page is built again, which also returns it
    // to the top.
    if (content_) layOutPage();
}

}  // namespace engine::ui
