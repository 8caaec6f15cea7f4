#pragma once

#include "battle/view/BattleLWFBase.h"

// The warning of a battle gimmick (a trap of the stage) about to strike, its picture chosen by
// the gimmick's type.
class GimmickLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/gimmick/gimmick.lwf";

    static GimmickLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    GimmickLWF() = default;
    ~GimmickLWF() override;

    // `type` is the server's battle gimmick type (an int until the battle rules name it); 0,
    // no gimmick, plays nothing and the callback is never called.
    void start(int type, Callback callback);
    using BattleLWFBase::start;
};
