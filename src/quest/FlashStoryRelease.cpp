/*
 * Plays the release movie from the label that belongs to the kind; a kind without a label starts
 * no stretch here, and init still succeeds.
 */
#include "quest/FlashStoryRelease.h"

#include "ui/LWFNodeEx.h"

FlashStoryRelease* FlashStoryRelease::create(Kind kind, const EndCallback& onEnd) {
    return engine::createObject<FlashStoryRelease>(kind, onEnd);
}

// The label numbers do not follow the kinds: kStage is 1 but plays "start3", and kArea is 2 but
// plays "start0".
const char* FlashStoryRelease::labelOf(int kind) {
    switch (kind) {
        case kStage: return "start3";
        case kArea: return "start0";
        case kContinentAndHardMode: return "start1";
        case kHardModeClear: return "start2";
        default: return "";
    }
}

bool FlashStoryRelease::init(Kind kind, const EndCallback& onEnd) {
    if (!UIFlashBase::init(kFile, onEnd, false)) return false;
    const std::string label = labelOf(kind);
    if (animation_ && !label.empty()) animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, label);
    return true;
}
