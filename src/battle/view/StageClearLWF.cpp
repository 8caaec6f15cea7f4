/*
 * Plays one of three stage-clear variants in a looping movie and counts the loop ends. The start
 * methods differ only in the label they pass; start0 repeats until loop0_end has fired twice, then
 * loopEnd jumps to end0, whose end0_end is a registered end event.
 */
#include "battle/view/StageClearLWF.h"

#include <fmt/format.h>

StageClearLWF* StageClearLWF::create() { return engine::createObject<StageClearLWF>(); }

StageClearLWF::~StageClearLWF() = default;

bool StageClearLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    for (int variant = 0; variant < kVariantCount; ++variant) {
        addEndEvent(fmt::format("end{}_end", variant));
        addEventHandler(fmt::format("loop{}_end", variant),
                        [this, variant](lwf::Movie*, lwf::Button*) { loopEnd(variant); });
    }
    return true;
}

void StageClearLWF::startDefault(Callback callback) { start("start2", std::move(callback)); }
void StageClearLWF::startSpeedChallengeClear(Callback callback) { start("start0", std::move(callback)); }
void StageClearLWF::startSpeedChallengeFail(Callback callback) { start("start1", std::move(callback)); }

void StageClearLWF::start(const std::string& label, Callback callback) {
    // A count left from an earlier run would cut this run's loops short.
    loopCount_ = 0;
    BattleLWFBase::start(label, std::move(callback));
}

void StageClearLWF::loopEnd(int variant) {
    // The first loop end only raises the count to 1; the second reaches kLoopMax and moves on.
    if (++loopCount_ < kLoopMax || !getLWFNode()) return;
    getLWFNode()->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, fmt::format("end{}", variant));
}
