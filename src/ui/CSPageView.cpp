/*
 * Gives every page of a page view its own instance of one layout file, tagged so that layoutOf can
 * find it again.
 */
#include "ui/CSPageView.h"

#include "ui/CSLoaderEx.h"

bool CSPageView::init(const std::string& pageFile, const engine::Size& viewSize, int startPage, bool loop,
                      bool autoScroll) {
    // createPage reads this name, so it is stored before anything can ask for a page.
    pageFile_ = pageFile;
    if (!PageViewEx::init()) return false;
    setContentSize(viewSize);
    setAutoScrollFlg(autoScroll);
    setLoopFlg(loop);
    reloadData();
    // A looping view ignores `startPage`.
    if (!loop) changePage(startPage);
    return true;
}

CSLoaderEx* CSPageView::layoutOf(engine::ui::Panel* page) {
    return page ? dynamic_cast<CSLoaderEx*>(page->childByTag(CSLoaderEx::kRootTag)) : nullptr;
}

engine::ui::Panel* CSPageView::createPage(int index) {
    engine::ui::Panel* page = engine::ui::Panel::create();
    if (!page) return nullptr;
    CSLoaderEx* layout = CSLoaderEx::createNode(pageFile_);
    csbDataConvert(layout, index);
    if (layout) page->addChild(layout, 0, CSLoaderEx::kRootTag);
    return page;
}
