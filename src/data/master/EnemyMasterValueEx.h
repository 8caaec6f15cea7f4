#pragma once

#include "data/master/EnemyMasterValue.h"

// The stored row; it adds nothing yet.
class EnemyMasterValueEx : public EnemyMasterValue {
public:
    using EnemyMasterValue::EnemyMasterValue;
};
