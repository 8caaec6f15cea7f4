#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "host/InputScript.h"

namespace engine {
class Node;
}

namespace host {

// Plays an input script into the running app, frame by frame, through the director's event
// dispatcher and the text entry, the same routes a window's mouse and keyboard take. A line
// that cannot be played (a wait that times out, a node that is not shown, typing with no text
// field focused) stops the playing with a message naming the line.
class InputPlayer {
public:
    // What the host does for the lines that are not input.
    struct Hooks {
        std::function<void(const std::string& path)> shot;
        std::function<void(int line)> tree;
    };

    // Scripted input uses a finger of its own, so that it never cancels a mouse press.
    static constexpr int kTouchId = 1;

    // creation; `frameSeconds` turns the seconds of holds and drags into frames
    InputPlayer(std::vector<InputEvent> events, float frameSeconds, Hooks hooks);

    // Plays what is due before frame `frame` (the count of frames run so far) is stepped.
    void beforeFrame(uint64_t frame);

    // state
    bool finished() const { return next_ >= events_.size() && !pressing_; }
    bool endRequested() const { return endRequested_; }
    bool failed() const { return !failure_.empty(); }
    // "line N: what went wrong"
    const std::string& failure() const { return failure_; }
    // The line still waiting to play, or 0.
    int pendingLine() const { return next_ < events_.size() ? events_[next_].line : 0; }

    // The front-most shown node that `target` names (its name, its class, or its label's text),
    // under the running scene and the overlay node; null when none is shown.
    static engine::Node* findShown(const std::string& target);
    // Where a tap on the node lands: the centre of its content, in design points.
    static engine::Vec2 centreOf(const engine::Node& node);

private:
    // Starts the event; false when it must wait for a later frame.
    bool start(const InputEvent& event, uint64_t frame);
    // Moves a hold or a drag on; true once it released.
    bool continuePress(uint64_t frame);
    bool resolve(const InputPoint& point, engine::Vec2& out);
    void fail(const InputEvent& event, const std::string& what);
    uint64_t framesFor(float seconds) const;

    std::vector<InputEvent> events_;
    float frameSeconds_;
    Hooks hooks_;
    size_t next_ = 0;
    // The frame the previous line ended on.
    uint64_t lastEnd_ = 0;
    bool started_ = false;
    // A wait under way: the frame it began.
    bool waiting_ = false;
    uint64_t waitStart_ = 0;
    // A hold or a drag under way.
    bool pressing_ = false;
    uint64_t pressStart_ = 0;
    uint64_t pressFrames_ = 0;
    engine::Vec2 pressFrom_;
    engine::Vec2 pressTo_;
    bool endRequested_ = false;
    std::string failure_;
};

}  // namespace host
