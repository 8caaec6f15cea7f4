#pragma once

#include "data/master/MatchClassMasterValue.h"

// The stored row; it adds nothing yet.
class MatchClassMasterValueEx : public MatchClassMasterValue {
public:
    using MatchClassMasterValue::MatchClassMasterValue;
};
