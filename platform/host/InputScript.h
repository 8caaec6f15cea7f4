#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace host {

// Where an event touches: a point in design points (y up), or the centre of the front-most
// shown node whose name, class or label text is `target`.
struct InputPoint {
    engine::Vec2 point;
    std::string target;
    bool operator==(const InputPoint&) const = default;
};

// One line of an input script: when it plays, then what it does.
struct InputEvent {
    enum class Timing {
        After,     // `+N`: N frames after the previous line ended; without a mark, the next frame
        AtFrame,   // `@N`: once N frames have run, never before the previous line ended
    };
    enum class Action {
        Idle,       // only the timing: nothing happens
        Tap,        // press and release at one point in one frame
        Hold,       // press, keep the finger there `seconds`, release
        Drag,       // press at `from`, move in a straight line to `to` over `seconds`, release
        Type,       // characters into the focused text field
        Return,     // the return key in the focused text field
        Text,       // Type then Return
        Backspace,  // deletes a character in the focused text field
        Back,       // the back key, pressed and released
        Wait,       // until `target` is shown (or, with `gone`, no longer shown)
        Shot,       // a PNG of the frame to `text`
        Tree,       // the scene tree to the standard output
        End,        // ends the run
    };

    int line = 0;
    Timing timing = Timing::After;
    uint64_t frames = 1;  // the +N or @N
    Action action = Action::Idle;
    InputPoint from;
    InputPoint to;
    float seconds = 0;
    std::string text;    // typed text, or the screenshot path
    std::string target;  // what a wait waits for
    bool gone = false;
    uint64_t limit = 0;  // the longest a wait waits, in frames
    // A tap again every `every` frames until `target` is shown (reading a conversation, say).
    uint64_t every = 0;
    // Further points such a tap takes in turn after `from`, one a tap (a player's ESOTERIC, SKILL
    // and ATK in turn: a tap on a button that is not lit does nothing).
    std::vector<InputPoint> also;
    bool operator==(const InputEvent&) const = default;
};

// A session of input, as a person reads and writes it: one event a line, `#` starting a
// comment. platform/host/INPUT.md is the whole format.
struct InputScript {
    // The random seed the session was played with, when its file names one.
    std::optional<uint32_t> seed;
    std::vector<InputEvent> events;

    // The frames a wait waits when its line gives no limit: a minute of play.
    static constexpr uint64_t kDefaultWaitFrames = 1800;

    // Reads the script; false with "line N: what is wrong" in `error` at the first bad line.
    static bool parse(const std::string& text, InputScript& script, std::string& error);
    // The same from a file; the error names the file.
    static bool read(const std::string& path, InputScript& script, std::string& error);
    // One event as its line.
    static std::string format(const InputEvent& event);
    // A text as the format quotes it.
    static std::string quote(const std::string& text);
};

}  // namespace host
