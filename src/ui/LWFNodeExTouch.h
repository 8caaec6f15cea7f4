#pragma once

#include <functional>

#include "engine/TouchListener.h"
#include "ui/LWFNodeEx.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// An animation node that reports a tap on its box (map icons). A finger that slides away
// before lifting is not a tap.
class LWFNodeExTouch : public LWFNodeEx {
public:
    LWFNodeExTouch() = default;
    ~LWFNodeExTouch() override;
    bool initWithLWFFile(const std::string& path, const lwf::NodeHandlers& handlers) override;

    virtual bool getTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    // Assigned by the owner.
    std::function<void()> _touchCallback;

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    bool moved_ = false;
    bool touchEnabled_ = true;
    engine::Handle<engine::TouchListener> listener_;  // also held by the dispatcher
};
