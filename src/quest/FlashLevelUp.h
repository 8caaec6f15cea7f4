#pragma once

#include <functional>

#include "ui/UIFlashBase.h"

namespace lwf {
class Movie;
struct Button;
}

// The player's level-up banner: it loops until its owner sets the end flag, then plays out.
class FlashLevelUp : public UIFlashBase {
public:
    static constexpr const char* kFile = "flash/lwf/level_up/level_up.lwf";

    static FlashLevelUp* create() { return engine::createObject<FlashLevelUp>(); }
    bool init() override;
    using UIFlashBase::init;

    void callbackLoopLabel(lwf::Movie* movie, lwf::Button* button);
    virtual bool getEndFlg() const { return endFlg_; }
    virtual void setEndFlg(bool end) { endFlg_ = end; }
    int loopCount() const { return loopCount_; }
    void setLoopCount(int count) { loopCount_ = count; }

    // Runs once, at the second end of the loop.
    std::function<void()> _loopCallback;

private:
    bool endFlg_ = false;
    int loopCount_ = 0;
};
