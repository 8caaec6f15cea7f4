#pragma once

#include <string>

#include "battle/view/BattleLWFBase.h"

// The stage-clear words in three variants (a speed challenge cleared, a speed challenge missed,
// a plain clear): each plays its loop until the loops have ended twice, then the end of the
// variant whose loop ended.
class StageClearLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/stage_clear/stage_clear.lwf";
    // Loop ends (of any variant) before the end plays.
    static constexpr int kLoopMax = 2;
    static constexpr int kVariantCount = 3;

    static StageClearLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    StageClearLWF() = default;
    ~StageClearLWF() override;

    void startDefault(Callback callback);
    void startSpeedChallengeClear(Callback callback);
    void startSpeedChallengeFail(Callback callback);
    void start(const std::string& label, Callback callback);

    int getLoopCount() const { return loopCount_; }

private:
    void loopEnd(int variant);

    int loopCount_ = 0;
};
