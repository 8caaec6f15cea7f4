#pragma once

#include "ui/ScrollViewEx.h"

// The extension family (a ScrollViewEx): nodes stacked one after another, from the top down in a
// vertical list or from the left in a horizontal one. The nodes live in a holder node inside
// the scroll container; each added node grows the content by its height (width), and a
// vertical list then shows its top.
class ListViewEx : public ScrollViewEx {
public:
    enum Direction { Vertical = 0, Horizontal = 1 };

    // creation
    static ListViewEx* create(const engine::Size& viewSize, Direction direction);
    bool init(const engine::Size& viewSize, Direction direction);
    using ScrollViewEx::init;
    ListViewEx() = default;

    // nodes
    virtual void addNode(engine::Node* node);
    // Removes every node and shows the empty start of the list.
    void removeNode();

    // state
    engine::Node* holder() const { return holder_; }
    const engine::Size& listContentSize() const { return listSize_; }
    Direction listDirection() const { return direction_; }
    // Where the next node goes: the y of its top (vertical, 0 and below) or the x of its left edge.
    float nextPosition() const { return next_; }

private:
    engine::Size emptyContentSize() const;

    engine::Node* holder_ = nullptr;  // child of the container
    engine::Size listSize_;
    Direction direction_ = Vertical;
    float next_ = 0;
};
