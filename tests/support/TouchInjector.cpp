/*
 * Turns test calls into dispatcher touch and key events. down_ holds the last location of each
 * pressed finger; move, release and cancel do nothing for a finger missing from it, so a press
 * must come first. The gestures and pixel variants are built on these calls.
 */
#include "support/TouchInjector.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"

using engine::TouchPhase;
using engine::Vec2;

namespace support {

namespace {
// Looked up at each call: the director replaces its dispatcher when it is reset.
engine::EventDispatcher& dispatcher() { return engine::Director::shared().eventDispatcher(); }
}  // namespace

void TouchInjector::press(const Vec2& location, int finger) {
    // Pressing a finger that is already down overwrites its location and sends another Began.
    down_[finger] = location;
    dispatcher().handleTouch(TouchPhase::Began, finger, location);
}

void TouchInjector::move(const Vec2& location, int finger) {
    if (!isDown(finger)) return;
    down_[finger] = location;
    dispatcher().handleTouch(TouchPhase::Moved, finger, location);
}

void TouchInjector::release(int finger) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    Vec2 location = it->second;  // a copy: release() forgets the finger before it dispatches
    release(location, finger);
}

void TouchInjector::release(const Vec2& location, int finger) {
    if (!isDown(finger)) return;
    // Erased before dispatch, so a handler that releases the same finger again has no effect.
    down_.erase(finger);
    dispatcher().handleTouch(TouchPhase::Ended, finger, location);
}

void TouchInjector::cancel(int finger) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    Vec2 location = it->second;
    down_.erase(it);
    dispatcher().handleTouch(TouchPhase::Cancelled, finger, location);
}

void TouchInjector::tap(const Vec2& location) {
    press(location);
    release(location);
}

void TouchInjector::drag(const Vec2& from, const Vec2& to, int steps) {
    press(from);
    // Guards the division below; zero or negative steps become a single move.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 4 steps, t is 0.25, 0.5, 0.75 and 1, giving moves to 25, 50, 75 and
        // 100.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
    }
    release(to);
}

Vec2 TouchInjector::centreOnScreen(const engine::Node* node) {
    // tapNode still taps for a null node, at this default point.
    if (!node) return {};
    engine::Size size = node->contentSize();
    return node->toWorldSpace({size.width / 2, size.height / 2});
}

void TouchInjector::tapNode(const engine::Node* node) { tap(centreOnScreen(node)); }

void TouchInjector::pressPixel(float x, float y, int finger) {
    // Converted before it is stored, so pixel and design calls can be mixed on one finger.
    press(engine::EventDispatcher::framePixelToDesign({x, y}), finger);
}

void TouchInjector::releasePixel(float x, float y, int finger) {
    release(engine::EventDispatcher::framePixelToDesign({x, y}), finger);
}

void TouchInjector::tapPixel(float x, float y) {
    pressPixel(x, y);
    releasePixel(x, y);
}

void TouchInjector::pressKey(engine::KeyCode code) { dispatcher().handleKey(code, true); }

void TouchInjector::releaseKey(engine::KeyCode code) { dispatcher().handleKey(code, false); }

void TouchInjector::back() {
    pressKey(engine::KeyCode::Back);
    releaseKey(engine::KeyCode::Back);
}

}  // namespace support
