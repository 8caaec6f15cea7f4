/*
 * Turns the loaded continent rows into a reverse index, so finding an area's continent takes one
 * map lookup instead of a scan.
 */
#include "data/master/ContinentMaster.h"

bool ContinentMaster::createMember() {
    area_continent_map_.clear();
    for (const auto& [continentId, continent] : getValue()) {
        for (int areaId : continent->area_id_set()) area_continent_map_[areaId] = continentId;
    }
    return true;
}

int ContinentMaster::getContinentIdFromAreaId(int areaId) const {
    auto it = area_continent_map_.find(areaId);
    return it == area_continent_map_.end() ? 0 : it->second;
}
