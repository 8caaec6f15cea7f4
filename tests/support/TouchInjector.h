#pragma once

#include <map>

#include "engine/Geometry.h"
#include "engine/KeyEvent.h"

namespace engine {
class Node;
}

namespace support {

// Feeds touches and keys through the director's real event dispatcher, as the window does.
// Locations are design points with y up unless a method says pixels. Nothing here steps frames:
// a test steps the director itself where time should pass.
class TouchInjector {
public:
    // one finger at a time (fingers are independent touches)
    void press(const engine::Vec2& location, int finger = 0);
    void press(float x, float y, int finger = 0) { press({x, y}, finger); }
    void move(const engine::Vec2& location, int finger = 0);
    void move(float x, float y, int finger = 0) { move({x, y}, finger); }
    // Lifts the finger where it last was.
    void release(int finger = 0);
    void release(const engine::Vec2& location, int finger = 0);
    void cancel(int finger = 0);
    bool isDown(int finger = 0) const { return down_.count(finger) != 0; }

    // gestures
    void tap(const engine::Vec2& location);
    void tap(float x, float y) { tap({x, y}); }
    // Presses at `from`, moves in `steps` even steps to `to`, releases there.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 4);
    // Taps the centre of the node's box as it stands on screen.
    void tapNode(const engine::Node* node);
    static engine::Vec2 centreOnScreen(const engine::Node* node);

    // the window's path: frame pixels, y down from the top-left corner
    void pressPixel(float x, float y, int finger = 0);
    void releasePixel(float x, float y, int finger = 0);
    void tapPixel(float x, float y);

    // keys
    void pressKey(engine::KeyCode code);
    void releaseKey(engine::KeyCode code);
    // The back key going down and coming up.
    void back();

private:
    std::map<int, engine::Vec2> down_;
};

}  // namespace support
