#pragma once

#include "data/master/ChaosWordMasterValue.h"

// The stored row; it adds nothing yet.
class ChaosWordMasterValueEx : public ChaosWordMasterValue {
public:
    using ChaosWordMasterValue::ChaosWordMasterValue;
};
