#pragma once

#include "battle/view/BattleLWFBase.h"

// The word of a won wave, played whole.
class WinLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/win/win.lwf";

    static WinLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    WinLWF() = default;
    ~WinLWF() override;

    void start(Callback callback);
    using BattleLWFBase::start;
};
