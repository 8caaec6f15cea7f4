/*
 * Plays the flash movie without a label or callback, and on stop both rewinds its root and hides
 * the node.
 */
#include "battle/view/SkillGaugeMaxLWF.h"

SkillGaugeMaxLWF* SkillGaugeMaxLWF::create() { return engine::createObject<SkillGaugeMaxLWF>(); }

SkillGaugeMaxLWF::~SkillGaugeMaxLWF() = default;

bool SkillGaugeMaxLWF::init() { return BattleLWFBase::init(kPath, 0); }

void SkillGaugeMaxLWF::start() { BattleLWFBase::start("", {}); }

void SkillGaugeMaxLWF::stop() {
    stopMovieAt(LWFNodeEx::kRoot, 1);
    setVisible(false);
}
