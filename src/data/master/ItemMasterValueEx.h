#pragma once

#include "data/master/ItemMasterValue.h"

// The stored row; it adds nothing yet.
class ItemMasterValueEx : public ItemMasterValue {
public:
    using ItemMasterValue::ItemMasterValue;
};
