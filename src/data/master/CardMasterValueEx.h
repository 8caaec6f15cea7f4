#pragma once

#include "data/master/CardMasterValue.h"

// The stored row; it adds nothing yet.
class CardMasterValueEx : public CardMasterValue {
public:
    using CardMasterValue::CardMasterValue;
};
