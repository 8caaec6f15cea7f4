/*
 * Finds an event's missions by scanning the whole table; an event without missions gives an empty
 * list.
 */
#include "data/master/EventMissionMaster.h"

std::vector<const EventMissionMasterValueEx*> EventMissionMaster::getValueFromEventId(int eventId) const {
    std::vector<const EventMissionMasterValueEx*> missions;
    for (const auto& [id, row] : getValue()) {
        if (row->event_id() == eventId) missions.push_back(row.get());
    }
    return missions;
}
