#pragma once

#include <string>
#include <vector>

#include "data/master/AvatarMasterValue.h"

// An avatar row with the texts and picture paths of the part.
class AvatarMasterValueEx : public AvatarMasterValue {
public:
    using AvatarMasterValue::AvatarMasterValue;

    // The non-zero bonuses, magic, chant and intelligence, joined by one ideographic space.
    std::string makeSimpleStatusString() const;
    // The animation images the part replaces; none for an unknown kind.
    std::vector<std::string> getFlashImagePath() const;
    std::string makeIconImagePath() const;
};
