#pragma once

#include "battle/view/EncountLWFBase.h"

// The arrival of an evil boss: "start1" with the turn limit of a speed challenge in
// digits, "start" without.
class EvilEncountLWF : public EncountLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/evil_encount/evil_encount.lwf";

    static EvilEncountLWF* create();
    bool init() override;
    using EncountLWFBase::init;
    EvilEncountLWF() = default;
    ~EvilEncountLWF() override;

    void start(Callback callback, unsigned turnNumber, int characterId) override;
    using EncountLWFBase::start;
};
