/*
 * Counts the movie's "loop_end" events, stops the root at the second one and schedules the jump to
 * "end", whose "end_end" is the registered end event.
 */
#include "battle/view/GameOverLWF.h"

#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"

namespace {
// The wait before the end, so that a new start drops a wait left from the last one.
constexpr int kEndDelayTag = 1;
}  // namespace

GameOverLWF* GameOverLWF::create() { return engine::createObject<GameOverLWF>(); }

GameOverLWF::~GameOverLWF() = default;

bool GameOverLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("end_end");
    addEventHandler("loop_end", [this](lwf::Movie*, lwf::Button*) { loopEnd(); });
    return true;
}

void GameOverLWF::start(Callback callback) {
    loopCount_ = 0;
    stopActionByTag(kEndDelayTag);
    BattleLWFBase::start("", std::move(callback));
}

void GameOverLWF::loopEnd() {
    // The first event leaves the count at 1 and returns; the second goes on. Testing for equality
    // keeps a third event from scheduling another end.
    if (++loopCount_ != kLoopMax || !getLWFNode()) return;
    getLWFNode()->player()->stopMovie(LWFNodeEx::kRoot);
    // The lambda runs kEndDelay later, so it looks the movie node up again instead of keeping the
    // pointer.
    engine::Action* end = engine::Series::create({engine::Wait::create(kEndDelay), engine::Invoke::create([this] {
                                                      if (getLWFNode())
                                                          getLWFNode()->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "end");
                                                  })});
    end->setTag(kEndDelayTag);
    runAction(end);
}
