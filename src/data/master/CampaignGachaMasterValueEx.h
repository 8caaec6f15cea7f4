#pragma once

#include "data/master/CampaignGachaMasterValue.h"

// The stored row; it adds nothing yet.
class CampaignGachaMasterValueEx : public CampaignGachaMasterValue {
public:
    using CampaignGachaMasterValue::CampaignGachaMasterValue;
};
