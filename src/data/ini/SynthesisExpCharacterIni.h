#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/exp_character": fixed values of particular characters
// as synthesis materials.
class SynthesisExpCharacterIni : public BaseDataIniFiles, public BaseSingle<SynthesisExpCharacterIni> {
public:
    std::string getIniFilePathName() override { return "/character/synthesis/exp_character"; }
    void delValue() override;
    // "exp", "skill_exp" and "limit", each by decimal character id; a missing object reads as
    // empty.
    void setValue(const engine::ValueMap& table) override;

    // Each 0 for a character the table does not list.
    int getExp(int characterId) const;
    int getSkillExp(int characterId) const;
    int getLimit(int characterId) const;

private:
    std::map<int, int> exp_;
    std::map<int, int> skillExp_;
    std::map<int, int> limit_;
};
