#pragma once

#include <functional>
#include <map>

#include "engine/ui/ScrollLayer.h"
#include "ui/TouchBase.h"

// The extension family of scroll views: a ScrollLayer that reports TouchBase results, each also
// to a callback that receives the touch. A touch result counts only when the view was not
// dragged during the touch; moves of 5 points or less neither scroll nor cancel it.
class ScrollViewEx : public engine::ui::ScrollLayer, public TouchBase {
public:
    using Callback = std::function<void(engine::Node* sender, engine::Touch* touch)>;

    // creation
    static ScrollViewEx* create(const engine::Size& viewSize, engine::Node* container = nullptr);
    using engine::ui::ScrollLayer::init;
    ScrollViewEx() = default;
    ~ScrollViewEx() override;

    // callbacks
    void setTouchCallbackFuncAddPosition(TouchResult result, Callback callback);
    void removeTouchCallbackFuncAddPosition();

    // The view's own listener (TouchBase keeps none of its own here).
    void setSwallowTouches(bool swallow) { engine::ui::ScrollLayer::setSwallowTouches(swallow); }

    // the touch handlers
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::map<TouchResult, Callback> callbacks_;
};
