#pragma once

namespace engine::ui {
class BitmapText;
}

// A number on a bitmap-font text that counts towards its target a fifth of the way at a time,
// written with thousands separators.
class CountUpLabel {
public:
    CountUpLabel() = default;
    // The text is borrowed from the layout that holds it.
    void bind(engine::ui::BitmapText* text);

    // Records the target and the step towards it (at least one either way); without animation
    // the number jumps there.
    void setTarget(int target, bool animate);
    // One frame of counting.
    void step();

    int shown() const { return shown_; }
    int target() const { return target_; }
    int stepSize() const { return step_; }
    engine::ui::BitmapText* text() const { return text_; }

private:
    void write();

    engine::ui::BitmapText* text_ = nullptr;
    int shown_ = 0;
    int target_ = 0;
    int step_ = 1;
};
