#pragma once

#include "ui/LWFNodeEx.h"

// "Touch start": the returning player's prompt under the logo.
class FlashTouchStart : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/touch_start/touchstart.lwf";

    static FlashTouchStart* create();
    bool init() override;
    using LWFNodeEx::init;
};
