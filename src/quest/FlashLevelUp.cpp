/*
 * Replays the banner's loop from its own end command until the end flag lets it close.
 */
#include "quest/FlashLevelUp.h"

#include "ui/LWFNodeEx.h"

bool FlashLevelUp::init() {
    if (!UIFlashBase::init(kFile, nullptr, false)) return false;
    if (!animation_) return true;
    animation_->setCommandEvent("loop0_end", [this](lwf::Movie* movie, lwf::Button* button) { callbackLoopLabel(movie, button); });
    return true;
}

void FlashLevelUp::callbackLoopLabel(lwf::Movie*, lwf::Button*) {
    // The first loop end just counts. From the second on, the callback is emptied before it runs,
    // so it fires once, and an end flag it sets already decides the label chosen below.
    if (loopCount_ != 0 && _loopCallback) {
        auto callback = std::move(_loopCallback);
        _loopCallback = nullptr;
        callback();
    }
    const char* label = endFlg_ && loopCount_ != 0 ? "end0" : "loop0";
    if (animation_) animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, label);
    ++loopCount_;
}
