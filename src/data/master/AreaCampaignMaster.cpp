/*
 * Both questions go through findRunning, which checks the rows against the clock on each call, so
 * two calls in a row can see different campaigns when one ends between them.
 */
#include "data/master/AreaCampaignMaster.h"

#include "data/master/GameUtils.h"

const AreaCampaignMasterValue* AreaCampaignMaster::findRunning(int areaId) const {
    for (const auto& [id, row] : getValue()) {
        // The row stays owned by the table; the callers read it at once and do not keep the
        // pointer.
        if (row->area_id() == areaId && GameUtils::checkDate(row->start_date(), row->end_date())) return row.get();
    }
    return nullptr;
}

int AreaCampaignMaster::getCampaignId(int areaId) const {
    const AreaCampaignMasterValue* running = findRunning(areaId);
    return running ? running->campaign_id() : 0;
}

std::pair<int, std::string> AreaCampaignMaster::getCampaignTime(int areaId) const {
    const AreaCampaignMasterValue* running = findRunning(areaId);
    if (!running) return {-1, std::string()};
    return GameUtils::getViewEndDate(running->end_date());
}
