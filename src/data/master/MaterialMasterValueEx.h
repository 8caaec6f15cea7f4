#pragma once

#include "data/master/MaterialMasterValue.h"

// The stored row; it adds nothing yet.
class MaterialMasterValueEx : public MaterialMasterValue {
public:
    using MaterialMasterValue::MaterialMasterValue;
};
