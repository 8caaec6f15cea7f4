/*
 * Follows one touch at a time across the menu's items, highlighting the one under it and
 * activating the one still selected when it ends. The listener set up at init feeds the touch
 * methods, which share the tracking flag and the selected item. Tracking can continue with no item
 * selected, after the touch slides off or the item is removed. Disabling the menu or leaving the
 * scene cancels the touch.
 */
#include "engine/Menu.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

namespace engine {

Menu* Menu::create() { return createObject<Menu>(); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) { return createObject<Menu>(items); }

bool Menu::init() { return init({}); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Director& director = Director::shared();
    Size visible = director.visibleSize();
    Vec2 origin = director.visibleOrigin();
    // With a visible origin of (0, 40) and size 640 x 880 the menu sits at (320, 480); the align
    // methods spread items around its (0, 0).
    setPosition(Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }

    listener_ = TouchListener::createFor(this, &Menu::touchBegan, &Menu::touchMoved, &Menu::touchEnded,
                                         &Menu::touchCancelled);
    if (!listener_) return false;
    listener_->setSwallowsTouches(true);
    director.eventDispatcher().addNodeListener(listener_.get(), this);
    return true;
}

void Menu::addItem(MenuItem* item) {
    if (item) addChild(item);
}

Menu::~Menu() {
    if (listener_) {
        // The dispatcher may outlive this menu's node: make sure the listener's callbacks,
        // which point here, can never run again.
        if (listener_->isRegistered()) Director::shared().eventDispatcher().removeListener(listener_.get());
    }
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    // Front-most first: the reverse of the drawing order.
    std::vector<Node*> ordered = children();
    // Sorts a copy, keeping insertion order among equal z. Children A, B, C with z 0, 1, 0 sort to
    // A, C, B and are tested as B, C, A.
    std::stable_sort(ordered.begin(), ordered.end(), [](Node* a, Node* b) { return a->localZ() < b->localZ(); });
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->contains(world)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    if (tracking_ || !enabled_ || !isVisible()) return false;
    // An item can be visible itself yet hidden by an ancestor, so the whole chain is checked.
    for (const Node* n = parent(); n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    selectedItem_ = itemAt(touch->location());
    if (!selectedItem_) return false;
    tracking_ = true;
    selectedItem_->select();
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (!tracking_) return;
    MenuItem* now = itemAt(touch->location());
    if (now == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselect();
    // May become null; the touch stays tracked, and sliding back onto an item selects it again.
    selectedItem_ = now;
    if (selectedItem_) selectedItem_->select();
}

// Activates the item chosen by the last began or moved call; the end position is not tested again.
void Menu::touchEnded(Touch* touch, Event*) {
    if (!tracking_) return;
    tracking_ = false;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    // Activation may drop the last other reference to this menu. The tracking state is already
    // reset by then, so the callback finds no touch in progress.
    Handle<Menu> keep(this);
    item->unselect();
    item->activate();
}

void Menu::touchCancelled(Touch*, Event*) {
    if (!tracking_) return;
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselect();
    selectedItem_ = nullptr;
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Otherwise selectedItem_ would keep pointing at the removed child. Tracking goes on, and
    // ending the touch with nothing selected activates nothing.
    if (child && child == selectedItem_) {
        selectedItem_->unselect();
        selectedItem_ = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    touchCancelled(nullptr, nullptr);
    Layer::onExit();
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) touchCancelled(nullptr, nullptr);
}

void Menu::alignItemsVertically(float padding) {
    // Starts at minus one padding because n items have n - 1 gaps. Heights 40 and 20 with padding
    // 10 total 70, so the centres land at y = 15 and -25, first child on top. Hidden children take
    // up room too.
    float height = -padding;
    for (Node* child : children()) height += child->contentSize().height * child->scaleY() + padding;
    float y = height / 2;
    for (Node* child : children()) {
        float h = child->contentSize().height * child->scaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    // Same scheme from left to right: widths 30 and 50 with padding 10 total 90, giving centres at
    // x = -30 and 20.
    float width = -padding;
    for (Node* child : children()) width += child->contentSize().width * child->scaleX() + padding;
    float x = -width / 2;
    for (Node* child : children()) {
        float w = child->contentSize().width * child->scaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

}  // namespace engine
