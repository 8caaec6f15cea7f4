#pragma once

#include "data/master/EventMasterValue.h"

// The stored row; it adds nothing yet.
class EventMasterValueEx : public EventMasterValue {
public:
    using EventMasterValue::EventMasterValue;
};
