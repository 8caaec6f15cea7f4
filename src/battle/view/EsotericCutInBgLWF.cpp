#include "battle/view/EsotericCutInBgLWF.h"

EsotericCutInBgLWF* EsotericCutInBgLWF::create() { return engine::createObject<EsotericCutInBgLWF>(); }

EsotericCutInBgLWF::~EsotericCutInBgLWF() = default;

bool EsotericCutInBgLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    // The closing label's own end event hides the background; nothing else would.
    addEndEvent(kEndEvent);
    return true;
}

void EsotericCutInBgLWF::runStart() {
    BattleLWFBase::start("start", {});
    setVisible(true);
}

void EsotericCutInBgLWF::runEnd() {
    BattleLWFBase::start("end", [this] { setVisible(false); });
}
