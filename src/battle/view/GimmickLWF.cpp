/*
 * Starts the warning, then stops its "gimmick" and "glow" movies at the same type, so that picture
 * and glow match.
 */
#include "battle/view/GimmickLWF.h"

GimmickLWF* GimmickLWF::create() { return engine::createObject<GimmickLWF>(); }

GimmickLWF::~GimmickLWF() = default;

bool GimmickLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    addEndEvent("start_end");
    return true;
}

void GimmickLWF::start(int type, Callback callback) {
    if (type == 0) return;
    BattleLWFBase::start("", std::move(callback));
    stopMovieAt("gimmick", type);
    stopMovieAt("glow", type);
}
