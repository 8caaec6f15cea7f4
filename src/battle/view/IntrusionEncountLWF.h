#pragma once

#include "battle/view/EncountLWFBase.h"

// The arrival of an intruding boss: "start1" with the turn limit of a speed challenge in
// digits, "start" without.
class IntrusionEncountLWF : public EncountLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/intrusion_encount/intrusion_encount.lwf";

    static IntrusionEncountLWF* create();
    bool init() override;
    using EncountLWFBase::init;
    IntrusionEncountLWF() = default;
    ~IntrusionEncountLWF() override;

    void start(Callback callback, unsigned turnNumber, int characterId) override;
    using EncountLWFBase::start;
};
