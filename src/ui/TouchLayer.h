#pragma once

#include "engine/Scene.h"
#include "ui/TouchBase.h"

// A layer of a given size that reports presses, taps, long and double touches and flicks on it.
class TouchLayer : public engine::Layer, public TouchBase {
public:
    // creation: null for a width or height of 0 or less
    static TouchLayer* create(const engine::Size& size, bool swallow = true);
    bool init(const engine::Size& size, bool swallow);
    TouchLayer() = default;
    ~TouchLayer() override;

    // the layer's touch handlers
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
};
