#pragma once

#include <memory>

#include "engine/Geometry.h"
#include "ui/TouchBase.h"

// Touch results for any node, attached from outside: the listener on the node holds the shared
// handle, so the helper lives as long as the listener or whoever keeps the handle.
class TouchUtils : public TouchBase {
public:
    // creation
    static std::shared_ptr<TouchUtils> setTouchEventNode(engine::Node* node, bool swallow);
    TouchUtils();
    ~TouchUtils() override;

    // Whether the node and all its ancestors are visible.
    static bool isVisibleRecursion(const engine::Node* node);

    // Only touches inside this world rectangle are taken (the visible area at first).
    void setTouchArea(const engine::Rect& area) { touchArea_ = area; }
    const engine::Rect& touchArea() const { return touchArea_; }

    // the listener's handlers
    bool onTouchBegan(engine::Touch* touch, engine::Event* event, engine::Node* node);
    void onTouchMoved(engine::Touch* touch, engine::Event* event, engine::Node* node);
    void onTouchEnded(engine::Touch* touch, engine::Event* event, engine::Node* node);

private:
    engine::Rect touchArea_;
};
