#pragma once

#include "core/PHPDefine.h"
#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

// The skills' level curves, one per skill kind and rank; never requested itself. A kind or
// rank it does not know answers its own empty curve. Note the order: rank, then kind.
class CharacterSkillExpTableIni : public BaseSingle<CharacterSkillExpTableIni> {
public:
    // Takes the 24 curves with it.
    ~CharacterSkillExpTableIni() override;

    const ExpTableIniBase::LevelMap& getExpTable(PHPDefine::CharacterSkillRank rank,
                                                 PHPDefine::CharacterSkillKind kind) const;
    const ExpTableIniBase::LevelMap& getExpTable(int rank, int kind) const;
    // 0 for a level the curve lacks, or a kind or rank it does not know.
    int getExpFromLevel(PHPDefine::CharacterSkillRank rank, PHPDefine::CharacterSkillKind kind, int level) const;
    int getExpFromLevel(int rank, int kind, int level) const;

private:
    // Null for a kind or rank outside the tables.
    static ExpTableIniBase* table(PHPDefine::CharacterSkillRank rank, PHPDefine::CharacterSkillKind kind);

    ExpTableIniBase::LevelMap empty_;
};
