#pragma once

#include <string>
#include <vector>

#include "data/master/RewardData.h"

// Readers the master tables share.
class MasterUtils {
public:
    // A reward string: items "kind:id:num" joined by ",", in text order. An empty item (two ","
    // in a row, a "," at the end) is skipped, a missing part reads 0 and a part that is not a
    // number reads as atoi reads it.
    static std::vector<RewardData> createRewardData(const std::string& rewards);
};
