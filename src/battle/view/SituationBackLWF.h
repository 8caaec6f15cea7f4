#pragma once

#include "battle/view/BattleLWFBase.h"

// The tunnel's far wall behind the train, played with the front of the tunnel.
class SituationBackLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/tunnel/tunnel_back.lwf";

    static SituationBackLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    SituationBackLWF() = default;
    ~SituationBackLWF() override;

    // No callback: the front movie's end is the one waited for.
    void start();
    using BattleLWFBase::start;
};
