#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/Geometry.h"

namespace engine {
enum class TouchPhase;
}

namespace host {

// Writes what a person does at the window as an input script (InputScript's format), so that a
// session played by hand replays headless: each press becomes a tap, a hold or a drag at the
// frame it began, the typing a text, the back key a back. Every line reaches the file as it is
// made, so a session that ends in a crash keeps what led to it.
class InputRecorder {
public:
    // A press that moves less than this (design points) and ends within kTapFrames is a tap.
    static constexpr float kTapSlop = 4;
    static constexpr uint64_t kTapFrames = 6;

    // creation; false from isOpen() when the file cannot be written
    InputRecorder(const std::string& path, float frameSeconds);
    bool isOpen() const { return file_.is_open() && file_.good(); }
    // The head of the file: where it came from and the seed that replays it.
    void writeHeader(const std::string& commandLine, uint32_t seed);

    // The count of frames run so far; what is recorded next happens before that frame.
    void setFrame(uint64_t frame) { frame_ = frame; }

    // what the window hands over
    void touch(engine::TouchPhase phase, const engine::Vec2& point);
    void typed(const std::string& text);
    void pressedReturn();
    void pressedBackspace();
    void pressedBack();
    // Writes what is still pending (typing not yet ended by a return).
    void flush();

private:
    void writeLine(uint64_t frame, const std::string& event);

    std::ofstream file_;
    float frameSeconds_;
    uint64_t frame_ = 0;
    bool pressed_ = false;
    uint64_t pressFrame_ = 0;
    engine::Vec2 pressPoint_;
    engine::Vec2 lastPoint_;
    std::string typing_;
    uint64_t typingFrame_ = 0;
};

}  // namespace host
