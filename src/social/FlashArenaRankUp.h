#pragma once

#include <functional>
#include <string>

#include "ui/UIFlashBase.h"

// The class change of an arena result: the rank-up with the new class's emblem, the rank-down
// from the class left to the lower one, or the failed promotion. The movie's loop part plays
// twice before its closing part; touches do nothing, and the end function runs when the movie
// has stopped.
class FlashArenaRankUp : public UIFlashBase {
public:
    enum Kind : int { kKindRankUp = 0, kKindRankDown = 1, kKindRankFail = 2 };
    using Callback = std::function<void()>;

    static constexpr const char* kFile = "flash/lwf/rank_up_failure/rank_up_failure.lwf";
    // The emblem clips sit under "_root.rank_icon.".
    static constexpr const char* kIconPath = "_root.rank_icon.";
    static constexpr const char* kRankCurrent = "rank_current";
    static constexpr const char* kRankFrameCurrent = "rankframe_current";
    static constexpr const char* kRankNext = "rank_next";
    static constexpr const char* kRankFrameNext = "rankframe_next";
    static constexpr const char* kRankUpControl = "rankcontrol";
    static constexpr const char* kRankDownControl = "rank_control";
    static constexpr const char* kRankDownNextControl = "rank_next_control";
    static constexpr const char* kLoopEnd = "_loop_end";
    static constexpr const char* kEnd = "_end";

    // creation; the class is the one reached (for a rank-down the lower one)
    static FlashArenaRankUp* createRankUp(int classId, Callback onEnd);
    static FlashArenaRankUp* createRankDown(int classId, Callback onEnd);
    static FlashArenaRankUp* createRankFail(Callback onEnd);
    bool initRankUp(int classId, Callback onEnd);
    bool initRankDown(int classId, Callback onEnd);
    bool initRankFail(Callback onEnd);
    bool init(Kind kind, Callback onEnd);
    using UIFlashBase::init;

    // Stops the emblem clips on the class: the grade clip at frame c, the frame clip at the
    // class's group of five.
    void createIcon(int classId, const std::string& rankClip, const std::string& frameClip);

    // The movie label of a kind: "rankup", "rankdown", "rankfail".
    static const char* labelOf(Kind kind);
    Kind kind() const { return kind_; }
    bool loopSeen() const { return loopSeen_; }

private:
    bool loopSeen_ = false;
    Kind kind_ = kKindRankUp;
};
