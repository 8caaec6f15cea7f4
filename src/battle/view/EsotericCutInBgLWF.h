#pragma once

#include "battle/view/BattleLWFBase.h"

// The background the esoteric cut-in starts and the scene closes after the attack.
class EsotericCutInBgLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/ougi_BG/ougi_BG.lwf";
    static constexpr const char* kEndEvent = "end_end";

    static EsotericCutInBgLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    EsotericCutInBgLWF() = default;
    ~EsotericCutInBgLWF() override;

    void runStart();
    // Plays "end"; the background hides once that has played.
    void runEnd();
};
