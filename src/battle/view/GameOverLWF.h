#pragma once

#include "battle/view/BattleLWFBase.h"

// The game-over words: the movie plays its loop twice, holds, and a moment later plays its end.
class GameOverLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/game_over/game_over.lwf";
    // The loop ends this many times before the end plays.
    static constexpr int kLoopMax = 2;
    // Seconds between the held loop and the end.
    static constexpr float kEndDelay = 0.1f;

    static GameOverLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    GameOverLWF() = default;
    ~GameOverLWF() override;

    void start(Callback callback);
    using BattleLWFBase::start;

    int getLoopCount() const { return loopCount_; }

private:
    void loopEnd();

    int loopCount_ = 0;
};
