#pragma once

#include "ui/UIFlashBase.h"

// The versus animation that opens a match; calls its end function when it has played.
class FlashArenaVS : public UIFlashBase {
public:
    static constexpr const char* kFile = "flash/lwf/vs/match_start.lwf";

    static FlashArenaVS* create(const EndCallback& onEnd) { return engine::createObject<FlashArenaVS>(onEnd); }
    bool init(const EndCallback& onEnd) { return UIFlashBase::init(kFile, onEnd, false); }
    using UIFlashBase::init;
};
