/*
 * Finds the next arena class's points by looking up id + 1.
 */
#include "data/master/MatchClassMaster.h"

int MatchClassMaster::getNextSoul(int matchClassId) const {
    auto next = getValue().find(matchClassId + 1);
    return next == getValue().end() ? 0 : next->second->lvup_point();
}
