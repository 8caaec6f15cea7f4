#pragma once

#include "data/master/EventMissionMasterValue.h"

// The stored row; it adds nothing yet.
class EventMissionMasterValueEx : public EventMissionMasterValue {
public:
    using EventMissionMasterValue::EventMissionMasterValue;
};
