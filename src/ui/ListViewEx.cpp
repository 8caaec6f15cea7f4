/*
 * Stacks nodes in a holder inside the scroll container. next_, the holder's position and listSize_
 * advance together with each added node, and removeNode resets all three together. Sizes are read
 * when a node is added, so a node should have its final size by then.
 */
#include "ui/ListViewEx.h"

ListViewEx* ListViewEx::create(const engine::Size& viewSize, Direction direction) {
    return engine::createObject<ListViewEx>(viewSize, direction);
}

bool ListViewEx::init(const engine::Size& viewSize, Direction direction) {
    if (!engine::ui::ScrollLayer::init(viewSize, nullptr)) return false;
    // Must be stored before emptyContentSize is called, which picks the growing axis from it.
    direction_ = direction;
    setViewSize(viewSize);
    holder_ = engine::Node::create();
    container()->addChild(holder_);
    setBounceable(true);
    setDirection(direction == Vertical ? engine::ui::ScrollLayerDirection::Vertical
                                       : engine::ui::ScrollLayerDirection::Horizontal);
    listSize_ = emptyContentSize();
    setContainerSize(listSize_);
    return true;
}

engine::Size ListViewEx::emptyContentSize() const {
    const engine::Size& view = viewSize();
    return direction_ == Vertical ? engine::Size(view.width, 0) : engine::Size(0, view.height);
}

void ListViewEx::addNode(engine::Node* node) {
    if (!node) return;
    // The stacking sets positions by the node's anchor, so the anchor has to count.
    node->setAnchorIgnoredForPosition(false);
    const engine::Size& size = node->contentSize();
    if (direction_ == Vertical) {
        // The holder rises by each node, so the first node's top stays at the top of the content.
        node->setAnchor({0, 1});
        // For heights 40 and 60 the tops go to 0 and -40 while the holder rises to 40 and then
        // 100. In the container the first node then covers 100 to 60 and the second 60 to 0.
        node->setPositionY(next_);
        holder_->setPositionY(holder_->positionY() + size.height);
        next_ -= size.height;
        listSize_.height += size.height;
        // Lines up the top of the content with the top of the view: a view of 300 with 500 of
        // content gives an offset of -200.
        setContentOffset({0, viewSize().height - listSize_.height}, false);
    } else {
        node->setAnchor({0, 0});
        node->setPositionX(next_);
        next_ += size.width;
        listSize_.width += size.width;
    }
    holder_->addChild(node);
    setContainerSize(listSize_);
}

void ListViewEx::removeNode() {
    holder_->removeAllChildren(true);
    // The holder rose with every vertical node, so it returns to the origin along with next_;
    // otherwise new nodes would start too high.
    holder_->setPosition(0, 0);
    next_ = 0;
    setContentOffset({0, 0}, false);
    listSize_ = emptyContentSize();
    setContainerSize(listSize_);
}
