#pragma once

#include "data/master/CharacterSkillMasterValue.h"

// The stored skill row; it adds nothing yet.
class CharacterSkillMasterValueEx : public CharacterSkillMasterValue {
public:
    using CharacterSkillMasterValue::CharacterSkillMasterValue;
};
