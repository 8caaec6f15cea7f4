#pragma once

#include <string>
#include <vector>

#include "ui/UIFlashBase.h"

// A stage, an area or an event quest cleared: the celebration loops while the clear reward is
// announced over it, then ends.
class FlashStoryClear : public UIFlashBase {
public:
    static constexpr const char* kFile = "flash/lwf/story_clear/story_clear.lwf";
    enum Kind : int { kStageClear = 0, kAreaOpen = 1, kEventClear = 2, kAreaLevelOpen = 3 };

    static FlashStoryClear* create(Kind kind, const EndCallback& onEnd, const std::vector<int>& memberIds);
    bool init(Kind kind, const EndCallback& onEnd, const std::vector<int>& memberIds);
    using UIFlashBase::init;

    void callbackFlashReward(engine::RefCounted* sender);
    virtual bool getEndFlg() const { return endFlg_; }
    virtual void setEndFlg(bool end) { endFlg_ = end; }

    const std::string& startLabel() const { return startLabel_; }
    const std::string& loopLabel() const { return loopLabel_; }
    const std::string& endLabel() const { return endLabel_; }

private:
    void onFirstLoopEnd();

    bool endFlg_ = false;
    std::string startLabel_;
    std::string loopLabel_;
    std::string endLabel_;
};
