#pragma once

#include <functional>

#include "ui/LWFNodeEx.h"

// The title animation: its intro ends at the movie's "start_end" event or when a returning player
// touches the screen, whichever comes first, and then it loops.
class FlashTitle : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/title/title.lwf";
    static constexpr const char* kStartEndEvent = "start_end";
    static constexpr const char* kLoopLabel = "loop";

    static FlashTitle* create();
    bool init() override;
    using LWFNodeEx::init;

    // Runs once, when the intro ends.
    void setStartEndCallback(std::function<void()> callback) { startEndCallback_ = std::move(callback); }
    // Ends the intro: false when it had already ended.
    bool skip();
    bool isDone() const { return done_; }

private:
    std::function<void()> startEndCallback_;
    bool done_ = false;
};
