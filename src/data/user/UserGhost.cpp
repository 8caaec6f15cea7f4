#include "data/user/UserGhost.h"

#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "lib/StrUtils.h"

namespace {

// Whether a list column of ids joined by ":" holds the id (an empty list holds none).
bool listsId(const GenericRowValue& row, const char* column, int id) {
    for (const std::string& piece : qfn::StrUtils::split(row.getString(column), ":")) {
        if (!piece.empty() && engine::Value(piece).asInt() == id) return true;
    }
    return false;
}

// The id of the last row (in ascending id, as the masters index them) whose list holds the id;
// 0 when none does.
template <class Master>
int ownerOf(const char* column, int id) {
    if (!Master::_instance) Master::createInstance();
    int owner = 0;
    for (const auto& [key, row] : Master::_instance->getValue()) {
        if (listsId(*row, column, id)) owner = key;
    }
    return owner;
}

// The stage's continent, through the area and the continent masters: the one place this table
// reads them (to become getAreaIdFromStageId and getContinentIdFromAreaId of the masters once
// their rows are typed).
int continentOfStage(int stageId) {
    const int areaId = ownerOf<AreaMaster>("stage_ids", stageId);
    return areaId == 0 ? 0 : ownerOf<ContinentMaster>("area_ids", areaId);
}

}  // namespace

UserGhost* UserGhost::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

UserGhostValueEx UserGhost::isPosession(int stageId) const {
    auto ghost = getValue().find(continentOfStage(stageId));
    if (ghost != getValue().end() && ghost->second->getStageId() == stageId) return *ghost->second;
    return *getValueFromPrimaryKey(0);
}
