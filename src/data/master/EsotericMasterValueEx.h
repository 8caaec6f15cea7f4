#pragma once

#include <string>

#include "data/master/EsotericMasterValue.h"

class CSLoaderEx;

// An esoteric skill row with the texts of its kind, chant speed and target, its rank icon and
// whether the player can set it.
class EsotericMasterValueEx : public EsotericMasterValue {
public:
    using EsotericMasterValue::EsotericMasterValue;

    // "" for a kind or target out of range.
    std::string makeKindName() const;
    std::string makeChantName() const;
    std::string makeTargetName() const;
    // Shows prefix + "rank_icon" + rank on the layout and hides the other three of the four; a
    // rank out of 1 to 4 leaves all four hidden.
    void rankIconProc(CSLoaderEx* layout, const std::string& prefix) const;
    // The player's intelligence with that of the worn avatars reaches the cost.
    bool isSet() const;
};
