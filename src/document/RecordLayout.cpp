/*
 * Holds the steps shared by record screens: load the layout with its return button, centre a list
 * in a named node, then give the list a scroll bar. addList has to come before addScrollBar, which
 * needs the list's parent.
 */
#include "document/RecordLayout.h"

#include "core/SceneBase.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/TableView.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

CSLoaderEx* RecordLayout::load(SceneBase* screen, const std::string& file, std::function<void()> onReturn) {
    return screen->loadLayout(file, HeaderEx::create(Header::kHeadingLand), {{"return_button", [onReturn](engine::Node*) {
                                                                                 // An empty onReturn leaves the button without effect
                                                                                 // instead of throwing when called.
                                                                                 if (onReturn) onReturn();
                                                                             }}},
                              onReturn);

}

bool RecordLayout::addList(CSLoaderEx* layout, const std::string& path, engine::Node* list) {
    // On false the list has not been attached, and it remains the caller's to deal with.
    if (!layout || !list || !layout->searchChild(path)) return false;
    list->setAnchorIgnoredForPosition(false);
    list->setAnchor({0.5f, 0.5f});
    layout->addChildCenter(path, list);
    return true;
}

// The bar becomes the list's sibling, so it does not scroll with the content. A node that is
// neither a table nor a scroll layer gets none.
void RecordLayout::addScrollBar(engine::Node* list, bool outside, float margin) {
    if (!list || !list->parent()) return;
    ScrollBar* bar = nullptr;
    if (auto* table = dynamic_cast<engine::ui::TableView*>(list)) {
        bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, outside, margin);
    } else if (auto* view = dynamic_cast<engine::ui::ScrollLayer*>(list)) {
        bar = ScrollBar::create(view, ScrollBar::kImagePathDefault, outside, margin);
    }
    if (bar) list->parent()->addChild(bar);
}
