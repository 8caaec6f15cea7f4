/*
 * Shows a two-digit count by stopping one digit movie per place and hiding the tens movie when it
 * would read zero.
 */
#include "battle/view/OverKillLWF.h"

OverKillLWF* OverKillLWF::create() { return engine::createObject<OverKillLWF>(); }

OverKillLWF::~OverKillLWF() = default;

bool OverKillLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    addEndEvent("end_end");
    return true;
}

void OverKillLWF::start(int count) {
    if (count < 0 || count > kOverKillMax) return;
    BattleLWFBase::start("", {});
    // 47 gives tens 4 and ones 7; 5 gives tens 0, so the 5 stands alone.
    const int tens = count / 10;
    stopMovieAt(kOnesMovie, digitFrame(count % 10));
    stopMovieAt(kTensMovie, digitFrame(tens));
    if (lwf::Movie* movie = searchMovie(kTensMovie)) movie->setVisible(tens != 0);
}
