/*
 * Keeps one map from character id to event id, replaced as a whole by each setValue().
 */
#include "data/ini/CharacterEventInfoIni.h"

#include "data/ini/IniMaps.h"

void CharacterEventInfoIni::setValue(const engine::ValueMap& table) {
    events_ = IniMaps::readIntMap(table, "event_info");
}

int CharacterEventInfoIni::getEventId(int characterId) const { return IniMaps::find(events_, characterId); }
