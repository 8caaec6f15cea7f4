/*
 * Turns window input into script lines stamped with the frame set last. A press is held in memory
 * until its release, when its length and travel decide which line it becomes. Typed text is
 * gathered too, until a return ends it or another press, a backspace, the back key or flush()
 * writes it out. A caller therefore sets the frame before handing over input, and calls flush() at
 * the end to keep unfinished typing.
 */
#include "host/InputRecorder.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/TouchEvent.h"
#include "host/InputScript.h"

namespace host {

namespace {

std::string point(const engine::Vec2& p) {
    // A tenth of a point is finer than any control.
    return fmt::format("{:g},{:g}", std::round(p.x * 10) / 10, std::round(p.y * 10) / 10);
}

}  // namespace

InputRecorder::InputRecorder(const std::string& path, float frameSeconds)
    : file_(path, std::ios::binary | std::ios::trunc), frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0f / 30) {}

// The first two lines are comments to the script parser; the seed has no frame mark because the
// parser refuses one.
void InputRecorder::writeHeader(const std::string& commandLine, uint32_t seed) {
    file_ << "# recorded at the window: game " << commandLine << "\n"
          << "# replay: game --headless --input FILE (and the same screen and account)\n"
          << "seed " << seed << "\n";
    file_.flush();
}

void InputRecorder::writeLine(uint64_t frame, const std::string& event) {
    file_ << "@" << frame << " " << event << "\n";
    file_.flush();
}

void InputRecorder::touch(engine::TouchPhase phase, const engine::Vec2& at) {
    switch (phase) {
        case engine::TouchPhase::Began:
            // Typing before the press goes out first, so the replay types it before the touch.
            flush();
            pressed_ = true;
            pressFrame_ = frame_;
            pressPoint_ = lastPoint_ = at;
            break;
        case engine::TouchPhase::Moved: lastPoint_ = at; break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            // A release with no recorded press, or a second one, writes nothing.
            if (!pressed_) break;
            pressed_ = false;
            // A cancelled touch ends at its last known point instead of the position passed in.
            if (phase == engine::TouchPhase::Ended) lastPoint_ = at;
            const uint64_t frames = frame_ - pressFrame_;
            const engine::Vec2 moved = lastPoint_ - pressPoint_;
            // Compares only the two ends, so a press that wanders off and comes back still counts
            // as still.
            const bool still = std::hypot(moved.x, moved.y) < kTapSlop;
            // Rounds to milliseconds: 7 frames at 1/30 s become 0.233, which the player rounds
            // back to 7 frames.
            const float seconds = std::round(static_cast<float>(frames) * frameSeconds_ * 1000) / 1000;
            if (still && frames <= kTapFrames) {
                writeLine(pressFrame_, "tap " + point(pressPoint_));
            } else if (still) {
                writeLine(pressFrame_, fmt::format("hold {} {:g}", point(pressPoint_), seconds));
            } else {
                writeLine(pressFrame_, fmt::format("drag {} {} {:g}", point(pressPoint_), point(lastPoint_), seconds));
            }
            break;
        }
    }
}

void InputRecorder::typed(const std::string& text) {
    // The whole run of typing carries the frame of its first piece.
    if (typing_.empty()) typingFrame_ = frame_;
    typing_ += text;
}

void InputRecorder::pressedReturn() {
    if (typing_.empty()) {
        writeLine(frame_, "return");
        return;
    }
    // "text" replays the typing and the return together, so no separate return line is written.
    writeLine(typingFrame_, "text " + InputScript::quote(typing_));
    typing_.clear();
}

void InputRecorder::pressedBackspace() {
    flush();
    writeLine(frame_, "backspace");
}

void InputRecorder::pressedBack() {
    flush();
    writeLine(frame_, "back");
}

void InputRecorder::flush() {
    if (typing_.empty()) return;
    writeLine(typingFrame_, "type " + InputScript::quote(typing_));
    typing_.clear();
}

}  // namespace host
