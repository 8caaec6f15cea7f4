/*
 * Supplies a movie and its end event to BossBattleLWFBase, which does the playing.
 */
#include "battle/view/BossBattleLWF.h"

BossBattleLWF* BossBattleLWF::create() { return engine::createObject<BossBattleLWF>(); }

BossBattleLWF::~BossBattleLWF() = default;

bool BossBattleLWF::init() { return BossBattleLWFBase::init(kPath, kEndEvent); }
