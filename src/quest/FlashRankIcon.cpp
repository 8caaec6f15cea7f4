/*
 * Loads the badge movie, scales it and sets its entrance and its rank picture apart from each
 * other.
 */
#include "quest/FlashRankIcon.h"

FlashRankIcon* FlashRankIcon::create(State state, int rank, float scale) {
    return engine::createObject<FlashRankIcon>(state, rank, scale);
}

// The inner icon stops on frame 5 - rank, so rank 1 shows frame 4, while the outer clip keeps
// playing around it.
bool FlashRankIcon::init(State state, int rank, float scale) {
    if (!LWFNodeEx::init(kFile)) return false;
    setLwfScale(scale, scale);
    player()->gotoAndPlayMovie("_root.icon_mc", state == kStateAppear ? "start" : "loop");
    // Rank 4, the best, is the movie's first frame.
    player()->gotoAndStopMovie("_root.icon_mc.icon", 5 - rank);
    return true;
}
