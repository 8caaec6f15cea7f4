#pragma once

#include <functional>
#include <map>

#include "engine/Scene.h"

namespace engine {
class Director;
class Event;
class Touch;
class TouchListener;
}  // namespace engine

// A full-screen colour layer that swallows every touch under it while visible (request covers,
// animation popups, pull-down lists, fades) and tells its owner about touches on it.
class ModalLayer : public engine::ColorLayer {
public:
    enum TouchType { Began = 0, Moved = 1, Ended = 2 };
    using Callback = std::function<void(ModalLayer*)>;
    static constexpr uint8_t kDefaultOpacity = 128;

    // creation: black at kDefaultOpacity and the window's size unless given
    static ModalLayer* create();
    static ModalLayer* create(const engine::Color4& color, const engine::Size& size);
    static ModalLayer* create(const engine::Size& size);
    static ModalLayer* create(const engine::Color4& color);
    bool init() override;
    bool init(const engine::Color4& color, const engine::Size& size);
    bool init(const engine::Color4& color);
    ModalLayer() = default;
    ~ModalLayer() override;

    // Hidden, the layer lets touches through and reports none.
    void setVisible(bool visible) override;

    // Owners assign the entries directly.
    std::map<TouchType, Callback> _touchCallbacks;

    engine::TouchListener* touchListener() const { return listener_; }
    // Hears touches in drawing order instead of before the whole scene graph: what stands above
    // the layer (an error popup over a request cover, the rows in front of a catcher) still hears
    // its own.
    void blockInDrawingOrder();

private:
    // Every press is taken, so that a visible (swallowing) layer blocks everything under it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void call(TouchType type);

    engine::Director* director_ = nullptr;
    engine::TouchListener* listener_ = nullptr;  // held by the dispatcher
};
