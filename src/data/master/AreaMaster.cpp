/*
 * Inverts the areas' stage lists into one map, so a stage's area is found without scanning the
 * areas.
 */
#include "data/master/AreaMaster.h"

bool AreaMaster::createMember() {
    stage_area_map_.clear();
    for (const auto& [areaId, area] : getValue()) {
        // Assignment overwrites: stage 5 listed by areas 2 and 3 ends at 3, where emplace would
        // keep 2.
        for (int stageId : area->stage_id_list()) stage_area_map_[stageId] = areaId;
    }
    return true;
}

int AreaMaster::getAreaIdFromStageId(int stageId) const {
    auto it = stage_area_map_.find(stageId);
    return it == stage_area_map_.end() ? 0 : it->second;
}
