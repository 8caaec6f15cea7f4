#include "data/user/UserGhost.h"

#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"

UserGhostValueEx UserGhost::isPosession(int stageId) const {
    const int areaId = AreaMaster::getOrCreate()->getAreaIdFromStageId(stageId);
    auto ghost = getValue().find(ContinentMaster::getOrCreate()->getContinentIdFromAreaId(areaId));
    if (ghost != getValue().end() && ghost->second->getStageId() == stageId) return *ghost->second;
    return *getValueFromPrimaryKey(0);
}
