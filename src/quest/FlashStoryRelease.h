#pragma once

#include "ui/UIFlashBase.h"

// Something opened: a stage, an area, a continent with its hard form, or the hard form cleared.
class FlashStoryRelease : public UIFlashBase {
public:
    static constexpr const char* kFile = "flash/lwf/story_release/story_release.lwf";
    enum Kind : int { kStage = 1, kArea = 2, kContinentAndHardMode = 3, kHardModeClear = 4 };

    static FlashStoryRelease* create(Kind kind, const EndCallback& onEnd);
    bool init(Kind kind, const EndCallback& onEnd);
    using UIFlashBase::init;
    // The label a kind plays; "" for a kind without one.
    static const char* labelOf(int kind);
};
