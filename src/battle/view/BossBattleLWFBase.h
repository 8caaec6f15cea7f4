#pragma once

#include <string>

#include "battle/view/BattleLWFBase.h"

// The base of the banners that open a boss battle: one movie stopped at frame 2, played whole,
// with one end event.
class BossBattleLWFBase : public BattleLWFBase {
public:
    // An empty end event binds none.
    bool init(const std::string& path, const std::string& endEvent);
    using BattleLWFBase::init;

    virtual void start(Callback callback);
    using BattleLWFBase::start;
    virtual void eventEnd(lwf::Movie* movie, lwf::Button* button);
    using BattleLWFBase::eventEnd;
};
