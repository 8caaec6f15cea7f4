/*
 * Plays one class-change movie and calls the caller's function when it ends. The create functions
 * pass a small init lambda to one shared maker, and each specific init first runs the common init,
 * which opens the movie at its kind's label, and then hooks the events at which the emblem is set.
 * The emblem is therefore chosen while the movie plays, through createIcon.
 */
#include "social/FlashArenaRankUp.h"

#include <new>
#include <utility>

#include "social/ClassIcon.h"
#include "ui/LWFNodeEx.h"
#include "ui/ModalLayer.h"

namespace {

// The three creations share the allocation and the release-pool convention.
template <class Init>
FlashArenaRankUp* make(Init init) {
    auto* flash = new (std::nothrow) FlashArenaRankUp();
    if (flash && init(*flash)) {
        flash->autorelease();
        return flash;
    }
    // Reached when allocation or init failed; deleting null does nothing, so both cases share the
    // line.
    delete flash;
    return nullptr;
}

}  // namespace

FlashArenaRankUp* FlashArenaRankUp::createRankUp(int classId, Callback onEnd) {
    // Capturing by reference works because make runs the lambda before it returns.
    return make([&](FlashArenaRankUp& flash) { return flash.initRankUp(classId, std::move(onEnd)); });
}

FlashArenaRankUp* FlashArenaRankUp::createRankDown(int classId, Callback onEnd) {
    return make([&](FlashArenaRankUp& flash) { return flash.initRankDown(classId, std::move(onEnd)); });
}

FlashArenaRankUp* FlashArenaRankUp::createRankFail(Callback onEnd) {
    return make([&](FlashArenaRankUp& flash) { return flash.initRankFail(std::move(onEnd)); });
}

const char* FlashArenaRankUp::labelOf(Kind kind) {
    switch (kind) {
        case kKindRankDown:
            return "rankdown";
        case kKindRankFail:
            return "rankfail";
        case kKindRankUp:
        default:
            return "rankup";
    }
}

bool FlashArenaRankUp::init(Kind kind, Callback onEnd) {
    kind_ = kind;
    // Drops the object argument the base passes and lets the caller give an empty function.
    EndCallback end = [onEnd = std::move(onEnd)](engine::RefCounted*) {
        if (onEnd) onEnd();
    };
    if (!UIFlashBase::init(kFile, end, false)) return false;
    // No tap ends or skips a class change.
    if (mask()) mask()->_touchCallbacks[ModalLayer::Ended] = [](ModalLayer*) {};
    if (!animation_) return true;
    const std::string label = labelOf(kind);
    animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, label);
    animation_->setCommandEvent(label + kLoopEnd, [this, label](lwf::Movie*, lwf::Button*) {
        // The first loop end only sets the flag and lets the movie run on; the second jumps to the
        // closing part. For a rank-up, "rankup_loop_end" leads to "rankup_end".
        if (!loopSeen_) {
            loopSeen_ = true;
            return;
        }
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, label + kEnd);
    }, this);
    return true;
}

bool FlashArenaRankUp::initRankUp(int classId, Callback onEnd) {
    if (!init(kKindRankUp, std::move(onEnd))) return false;
    if (animation_) {
        animation_->setCommandEvent(kRankUpControl, [this, classId](lwf::Movie*, lwf::Button*) {
            createIcon(classId, kRankCurrent, kRankFrameCurrent);
        }, this);
    }
    return true;
}

bool FlashArenaRankUp::initRankDown(int classId, Callback onEnd) {
    if (!init(kKindRankDown, std::move(onEnd))) return false;
    if (animation_) {
        // The class left shows first, then the one fallen to.
        animation_->setCommandEvent(kRankDownControl, [this, classId](lwf::Movie*, lwf::Button*) {
            // classId is the class reached, so the class left is one higher: falling to 4 shows 5
            // first, then 4.
            createIcon(classId + 1, kRankCurrent, kRankFrameCurrent);
        }, this);
        animation_->setCommandEvent(kRankDownNextControl, [this, classId](lwf::Movie*, lwf::Button*) {
            createIcon(classId, kRankNext, kRankFrameNext);
        }, this);
    }
    return true;
}

bool FlashArenaRankUp::initRankFail(Callback onEnd) { return init(kKindRankFail, std::move(onEnd)); }

void FlashArenaRankUp::createIcon(int classId, const std::string& rankClip, const std::string& frameClip) {
    if (!animation_) return;
    lwf::Player* player = animation_->player();
    player->gotoAndStopMovie(kIconPath + rankClip, classId);
    // Integer division maps classes counted from 1 to frames counted from 1: with groups of five,
    // class 5 gives 4 / 5 + 1 = 1 and class 6 gives 5 / 5 + 1 = 2.
    player->gotoAndStopMovie(kIconPath + frameClip, (classId - 1) / ClassIcon::kGroupSize + 1);
}
