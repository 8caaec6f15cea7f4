#pragma once

#include "battle/view/EncountLWFBase.h"

// The big boss's arrival: "start1" with the boss character's thumbnail when there is one, else
// "start2" with the turn limit of a speed challenge in digits, else "start0".
class BigBossEncountLWF : public EncountLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/boss_encounter/boss_encounter.lwf";
    // The picture the character's thumbnail replaces.
    static constexpr const char* kThumbnailImage = "dummy__thum.png";

    static BigBossEncountLWF* create();
    bool init() override;
    using EncountLWFBase::init;
    BigBossEncountLWF() = default;
    ~BigBossEncountLWF() override;

    void start(Callback callback, unsigned turnNumber, int characterId) override;
    using EncountLWFBase::start;
};
