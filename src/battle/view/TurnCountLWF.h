#pragma once

#include "battle/view/BattleLWFBase.h"

// The turn number at each turn start. The movie is loaded anew at every start, so the frame
// rate is kept for the next start.
class TurnCountLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/turn_count/turn_count.lwf";
    static constexpr const char* kTensMovie = "number_current_ten";
    static constexpr const char* kOnesMovie = "number_current_one";

    static TurnCountLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    TurnCountLWF() = default;
    ~TurnCountLWF() override;

    void start(unsigned turn, Callback callback);
    using BattleLWFBase::start;
    // Kept for the next start; 0 leaves the movie's own rate.
    void setFrameRate(int rate) override;
    int getFrameRate() const { return frameRate_; }

private:
    int frameRate_ = 0;
};
