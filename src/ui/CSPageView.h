#pragma once

#include <string>

#include "ui/PageViewEx.h"

class CSLoaderEx;

// The layout-file family (a PageViewEx) whose pages are one layout file, filled for each page
// by the subclass's csbDataConvert. A page file that does not load gives empty pages, and
// csbDataConvert gets null for them.
class CSPageView : public PageViewEx {
public:
    // creation: without looping the view starts at `startPage`
    bool init(const std::string& pageFile, const engine::Size& viewSize, int startPage, bool loop, bool autoScroll);
    using PageViewEx::init;
    CSPageView() = default;

    const std::string& pageFile() const { return pageFile_; }
    // The layout node of a page made here, or null.
    static CSLoaderEx* layoutOf(engine::ui::Panel* page);

protected:
    engine::ui::Panel* createPage(int index) override;
    // what a subclass supplies (with createPageNumber)
    virtual void csbDataConvert(CSLoaderEx* layout, int page) = 0;

private:
    std::string pageFile_;
};
