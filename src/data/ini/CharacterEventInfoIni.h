#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/event_info": the event a character belongs to.
class CharacterEventInfoIni : public BaseDataIniFiles, public BaseSingle<CharacterEventInfoIni> {
public:
    std::string getIniFilePathName() override { return "/character/event_info"; }
    void delValue() override { events_.clear(); }
    // "event_info" by decimal character id.
    void setValue(const engine::ValueMap& table) override;

    // 0 for a character the table does not list.
    int getEventId(int characterId) const;

private:
    std::map<int, int> events_;
};
