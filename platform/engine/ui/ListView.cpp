/*
 * Keeps an ordered vector of items beside the child tree and turns that order into positions.
 * Adding, removing and the layout setters end in refreshView, which sizes the inner container and
 * places each item from scratch. The same pass records the scaled sizes it used, and update
 * compares them with the present ones every frame to catch items that were resized or rescaled
 * from outside. Edits must go through these methods, so that the vector and the children agree.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

ListView* ListView::create() { return createObject<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Vertical);
    return true;
}

ListView::~ListView() = default;

void ListView::setItemModel(Widget* model) {
    model_ = model;
}

void ListView::pushBackDefaultItem() { insertDefaultItem(items_.size()); }

void ListView::insertDefaultItem(size_t index) {
    if (!model_) return;
    if (Widget* copy = model_->clone()) insertCustomItem(copy, index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }

// An item that already has a parent is refused, which also keeps one widget from entering the list
// twice.
void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item || item->parent()) return;
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<long>(index), item);
    ScrollView::addChild(item, item->localZ());
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (index >= items_.size()) return;
    Widget* item = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    // The base version is called by name because the item has already left items_; the override
    // here would search for it again.
    ScrollView::removeChild(item, true);
    refreshView();
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    std::vector<Widget*> items;
    // Emptying items_ first means that code run by a removal finds no item that is about to go,
    // and the layout runs once at the end instead of once per item.
    items.swap(items_);
    for (Widget* item : items) ScrollView::removeChild(item, true);
    refreshView();
}

// Covers removal through the general node interface: an item leaves the vector too and the gap
// closes, while a child that is not an item goes straight to the base.
void ListView::removeChild(Node* child, bool cleanup) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it != items_.end()) {
        items_.erase(it);
        ScrollView::removeChild(child, cleanup);
        refreshView();
        return;
    }
    ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildren(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildren(cleanup);
    refreshView();
}

Widget* ListView::itemAt(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

long ListView::indexOf(const Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setGravity(ListGravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::update(float dt) {
    ScrollView::update(dt);
    // The counts are compared first, so the loop reads laidOut_ only when both vectors are equally
    // long.
    bool changed = laidOut_.size() != items_.size();
    for (size_t i = 0; !changed && i < items_.size(); ++i) {
        Size s = items_[i]->contentSize();
        changed = !(Size(s.width * items_[i]->scaleX(), s.height * items_[i]->scaleY()) == laidOut_[i]);
    }
    if (changed) refreshView();
}

void ListView::refreshView() {
    if (!innerContainer()) return;
    laidOut_.clear();
    for (Widget* item : items_) {
        Size s = item->contentSize();
        laidOut_.push_back(Size(s.width * item->scaleX(), s.height * item->scaleY()));
    }
    bool vertical = direction() != ScrollDirection::Horizontal;
    float total = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        Size s = items_[i]->contentSize();
        // The margin counts between items only: three items of 20 with a margin of 5 give 70.
        total += (vertical ? s.height * items_[i]->scaleY() : s.width * items_[i]->scaleX()) + (i ? margin_ : 0);
    }
    Size view = contentSize();
    Size inner = vertical ? Size(view.width, std::max(total, view.height)) : Size(std::max(total, view.width), view.height);
    setInnerContainerSize(inner);
    // Read back, so that the placement rests on the size the container really has.
    inner = innerContainerSize();
    // The y axis points up, so a vertical list starts at the top edge and counts down. With an
    // inner height of 100, items of 30 and 40 and a margin of 10, the bottom edges land at 70 and
    // 20.
    float cursor = vertical ? inner.height : 0;
    for (Widget* item : items_) {
        float w = item->contentSize().width * item->scaleX();
        float h = item->contentSize().height * item->scaleY();
        Vec2 corner;  // the item's bottom-left corner in the inner container
        if (vertical) {
            cursor -= h;
            // A gravity meant for the other direction, such as Top in a vertical list, falls
            // through to centred.
            float x = gravity_ == ListGravity::Left    ? 0
                      : gravity_ == ListGravity::Right ? inner.width - w
                                                       : (inner.width - w) / 2;
            corner = {x, cursor};
            cursor -= margin_;
        } else {
            float y = gravity_ == ListGravity::Bottom ? 0
                      : gravity_ == ListGravity::Top  ? inner.height - h
                                                      : (inner.height - h) / 2;
            corner = {cursor, y};
            cursor += w + margin_;
        }
        // A position refers to the anchor point, so the corner is shifted by the anchor's share of
        // the scaled size: 25 for a width of 50 and an anchor of 0.5.
        Vec2 anchor = item->isAnchorIgnoredForPosition() ? Vec2() : item->anchor();
        item->setPosition({corner.x + anchor.x * w, corner.y + anchor.y * h});
    }
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* from) {
    ScrollView::copySpecialProperties(from);
    auto* list = dynamic_cast<const ListView*>(from);
    if (!list) return;
    setItemModel(list->model_.get());
    margin_ = list->margin_;
    gravity_ = list->gravity_;
}

void ListView::copyClonedWidgetChildren(const Widget* from) {
    auto* list = dynamic_cast<const ListView*>(from);
    if (!list) return;
    for (Widget* item : list->items_) {
        if (Widget* copy = item->clone()) pushBackCustomItem(copy);
    }
}

}  // namespace engine::ui
