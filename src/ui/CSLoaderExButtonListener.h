#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

// Turns a layout button's raw touch events into press, short, long and double touches, each
// with an optional sound and callback. A double touch is a press that begins soon after a short
// release; a long touch comes only with the release (there is no timer).
class CSLoaderExButtonListener {
public:
    enum TouchResult { TouchBegan = 0, ShortTouch = 1, LongTouch = 2, DoubleTouch = 3 };
    using Callback = std::function<void(engine::Node*)>;
    struct TouchCallBack {
        Callback callback;
        int soundType = 0;  // 0: no sound
        int cueId = 0;
    };

    static constexpr float kZoomActionTimeStep = 0.05f;
    static constexpr double kShortTouchEnableDefaultTime = 1500.0;
    static constexpr double kDoubleTouchEnableTime = 500.0;

    CSLoaderExButtonListener() = default;
    CSLoaderExButtonListener(const CSLoaderExButtonListener&) = delete;
    CSLoaderExButtonListener& operator=(const CSLoaderExButtonListener&) = delete;

    // Binds the button's touch events to `listener` and takes the button's scale as the base.
    static void setButtonListener(engine::ui::Button* button, CSLoaderExButtonListener* listener);

    // callbacks (replacing an earlier entry for the result)
    void setTouchCallbackFunc(TouchResult result, Callback callback);
    void setTouchCallbackFunc(TouchResult result, Callback callback, int soundType, int cueId);
    bool hasTouchCallback(TouchResult result) const { return callbacks_.count(result) != 0; }

    // the touch steps
    void callbackButton(engine::Node* sender, engine::ui::TouchEventType type);
    void setTouchResult(TouchResult result, engine::Node* sender);
    void onTouchBegan(engine::ui::Button* button);
    void onTouchMoved(engine::ui::Button* button);
    void onTouchEnded(engine::ui::Button* button);
    void onTouchCanceled(engine::ui::Button* button);

    bool isPressedInside() const { return pressedInside_; }
    bool isDoubleTouchArmed() const { return lastReleaseWasShort_ != 0; }

private:
    void zoomChildren(engine::ui::Button* button) const;
    void resetChildren(engine::ui::Button* button) const;

    double pressStartTime_ = 0;
    double shortReleaseTime_ = 0;
    int lastReleaseWasShort_ = 0;
    bool pressedInside_ = false;
    float baseScaleX_ = 1;
    float baseScaleY_ = 1;
    std::map<TouchResult, TouchCallBack> callbacks_;
    // Buttons hold only a weak reference: a copy of a button (cloned with its callbacks) may
    // outlive the layout that owns this listener.
    std::shared_ptr<CSLoaderExButtonListener*> self_ = std::make_shared<CSLoaderExButtonListener*>(this);
};
