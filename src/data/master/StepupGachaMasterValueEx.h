#pragma once

#include "data/master/StepupGachaMasterValue.h"

// The stored plan; it adds nothing.
class StepupGachaMasterValueEx : public StepupGachaMasterValue {
public:
    using StepupGachaMasterValue::StepupGachaMasterValue;
};
