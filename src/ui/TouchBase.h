#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Director;
class Event;
class Node;
class Touch;
class TouchListener;
}  // namespace engine

// Turns the single-touch events of one node into presses, short, long and double touches,
// flicks in four directions and an optional keep touch (the finger held still for a while).
// Mixed into scene-graph classes as a second base; the owner registers the listener and drives
// it through ownerTouchBegan / ownerTouchMoved / ownerTouchEnded.
class TouchBase {
public:
    enum TouchResult { NoTouch = 0, TouchBegan = 1, ShortTouch = 2, LongTouch = 3, DoubleTouch = 4 };
    // Directions of the finger's travel on the screen, y up.
    enum FlickResult { NoFlick = 0, FlickUp = 1, FlickLeft = 2, FlickDown = 3, FlickRight = 4 };
    using Callback = std::function<void(engine::Node*)>;

    // Percent of the visible size a flick travels; a flick's release follows its last move by
    // less than kFlickTime ms.
    static constexpr float kFlickMoveValueDefault = 6.0f;
    static constexpr int kFlickTime = 500;
    static constexpr double kShortTouchEnableTimeDefault = 1500.0;
    static constexpr double kLongTouchEnableTimeDefault = 1500.0;
    static constexpr double kDoubleTouchEnableTime = 500.0;
    // The tag of the keep-touch wait on the owner's node.
    static constexpr int kKeepTouchActionTag = 10;

    // creation
    TouchBase();
    virtual ~TouchBase();

    // state
    virtual int getTouchKeepCount() const { return touchKeepCount_; }
    virtual TouchResult getTouchResult() const { return lastTouchResult_; }
    virtual FlickResult getFlickResult() const { return lastFlickResult_; }
    virtual bool getEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual float getFlickMoveValue() const { return flickMoveValue_; }
    virtual void setFlickMoveValue(float value) { flickMoveValue_ = value; }
    virtual double getShortTouchEnableTime() const { return shortTouchTime_; }
    virtual void setShortTouchEnableTime(double ms) { shortTouchTime_ = ms; }
    virtual double getLongTouchEnableTime() const { return longTouchTime_; }
    virtual void setLongTouchEnableTime(double ms) { longTouchTime_ = ms; }
    bool isTouching() const { return touching_ != 0; }

    // callbacks
    void setTouchCallbackFunc(TouchResult result, Callback callback);
    void setFlickCallbackFunc(FlickResult result, Callback callback);
    void removeTouchCallbackFunc();
    void removeFlickCallbackFunc();
    void setKeepTouchCallbackFunc(Callback callback, float seconds);
    void setKeepTouchEndCallbackFunc(std::function<void()> callback);
    void setSwallowTouches(bool swallow);

    // the touch steps
    bool onTouchBegan(engine::Touch* touch, engine::Event* event, std::vector<TouchResult>& results);
    bool onTouchMoved(engine::Touch* touch, engine::Event* event);
    // The outputs are left as they are when there is no flick or no touch result.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event, FlickResult& flick,
                              TouchResult& result);
    // Records the result and calls its callback (with `sender`) while enabled. Subclasses add
    // their own work per result.
    virtual void setTouchResult(TouchResult result, engine::Node* sender);
    virtual void setFlickResult(FlickResult result, engine::Node* sender);

    // keep touch
    void createKeepTouchCallback(engine::Node* node);
    void callbackKeepTouchEnd(engine::Node* node);
    void removeKeepTouchCallback(engine::Node* node);

protected:
    // Replaces the owner's listener by a new one-by-one listener on `node`, in its drawing order.
    void installTouchListener(engine::Node* node, bool swallow, std::function<bool(engine::Touch*, engine::Event*)> began,
                              std::function<void(engine::Touch*, engine::Event*)> moved,
                              std::function<void(engine::Touch*, engine::Event*)> ended);
    // The common driving of the owners' listeners; `node` carries the keep-touch wait.
    bool ownerTouchBegan(engine::Touch* touch, engine::Event* event, engine::Node* node);
    // False when the finger has left the node.
    bool ownerTouchMoved(engine::Touch* touch, engine::Event* event, engine::Node* node);
    void ownerTouchEnded(engine::Touch* touch, engine::Event* event, engine::Node* node);

    engine::TouchListener* touchListener_ = nullptr;  // the owner's; not retained

private:
    int touching_ = 0;
    engine::Director* director_ = nullptr;
    engine::Size visibleSize_;
    engine::Vec2 pressLocation_;
    double lastMoveTime_ = 0;
    double sequenceStart_ = 0;
    bool tapPending_ = false;
    std::map<TouchResult, Callback> touchCallbacks_;
    std::map<FlickResult, Callback> flickCallbacks_;
    Callback keepTouchCallback_;
    float keepTouchTime_ = 0;
    std::function<void()> keepTouchEndCallback_;
    engine::Event* lastEvent_ = nullptr;
    bool moved_ = false;
    int touchKeepCount_ = 0;
    TouchResult lastTouchResult_ = NoTouch;
    FlickResult lastFlickResult_ = NoFlick;
    bool enabled_ = true;
    float flickMoveValue_ = kFlickMoveValueDefault;
    double shortTouchTime_ = kShortTouchEnableTimeDefault;
    double longTouchTime_ = kLongTouchEnableTimeDefault;
};
