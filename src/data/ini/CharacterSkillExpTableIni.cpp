/*
 * Finds the experience curve of a character skill among 24 singleton tables, one for each pair of
 * kind and rank. The grid kTables holds a small maker function per pair instead of a pointer, so a
 * table is created when it is first asked for and not when the program starts. Every lookup goes
 * through table(), which checks both numbers before it indexes the grid and answers null for a
 * pair outside it. The public methods turn that null into an empty map or 0, and their int
 * overloads only cast and pass on.
 */
#include "data/ini/CharacterSkillExpTableIni.h"

#include "data/ini/CharacterSkillExpTableIni1A.h"
#include "data/ini/CharacterSkillExpTableIni1B.h"
#include "data/ini/CharacterSkillExpTableIni1C.h"
#include "data/ini/CharacterSkillExpTableIni1S.h"
#include "data/ini/CharacterSkillExpTableIni2A.h"
#include "data/ini/CharacterSkillExpTableIni2B.h"
#include "data/ini/CharacterSkillExpTableIni2C.h"
#include "data/ini/CharacterSkillExpTableIni2S.h"
#include "data/ini/CharacterSkillExpTableIni3A.h"
#include "data/ini/CharacterSkillExpTableIni3B.h"
#include "data/ini/CharacterSkillExpTableIni3C.h"
#include "data/ini/CharacterSkillExpTableIni3S.h"
#include "data/ini/CharacterSkillExpTableIni4A.h"
#include "data/ini/CharacterSkillExpTableIni4B.h"
#include "data/ini/CharacterSkillExpTableIni4C.h"
#include "data/ini/CharacterSkillExpTableIni4S.h"
#include "data/ini/CharacterSkillExpTableIni5A.h"
#include "data/ini/CharacterSkillExpTableIni5B.h"
#include "data/ini/CharacterSkillExpTableIni5C.h"
#include "data/ini/CharacterSkillExpTableIni5S.h"
#include "data/ini/CharacterSkillExpTableIni6A.h"
#include "data/ini/CharacterSkillExpTableIni6B.h"
#include "data/ini/CharacterSkillExpTableIni6C.h"
#include "data/ini/CharacterSkillExpTableIni6S.h"

namespace {
using Maker = ExpTableIniBase* (*)();

// By kind 1 to 6, then rank C, B, A, S.
const Maker kTables[6][4] = {
    {[]() -> ExpTableIniBase* { return CharacterSkillExpTableIni1C::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni1B::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni1A::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni1S::getOrCreate(); }},
    {[]() -> ExpTableIniBase* { return CharacterSkillExpTableIni2C::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni2B::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni2A::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni2S::getOrCreate(); }},
    {[]() -> ExpTableIniBase* { return CharacterSkillExpTableIni3C::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni3B::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni3A::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni3S::getOrCreate(); }},
    {[]() -> ExpTableIniBase* { return CharacterSkillExpTableIni4C::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni4B::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni4A::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni4S::getOrCreate(); }},
    {[]() -> ExpTableIniBase* { return CharacterSkillExpTableIni5C::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni5B::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni5A::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni5S::getOrCreate(); }},
    {[]() -> ExpTableIniBase* { return CharacterSkillExpTableIni6C::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni6B::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni6A::getOrCreate(); },
     []() -> ExpTableIniBase* { return CharacterSkillExpTableIni6S::getOrCreate(); }},
};
}  // namespace

// The makers in kTables can only fetch or create a table, not destroy one, so each class is named
// again here. A new table therefore needs its include, its place in the grid and a line in this
// list. Pointers to these curves must not be used after this has run.
CharacterSkillExpTableIni::~CharacterSkillExpTableIni() {
    CharacterSkillExpTableIni1C::destroyInstance();
    CharacterSkillExpTableIni1B::destroyInstance();
    CharacterSkillExpTableIni1A::destroyInstance();
    CharacterSkillExpTableIni1S::destroyInstance();
    CharacterSkillExpTableIni2C::destroyInstance();
    CharacterSkillExpTableIni2B::destroyInstance();
    CharacterSkillExpTableIni2A::destroyInstance();
    CharacterSkillExpTableIni2S::destroyInstance();
    CharacterSkillExpTableIni3C::destroyInstance();
    CharacterSkillExpTableIni3B::destroyInstance();
    CharacterSkillExpTableIni3A::destroyInstance();
    CharacterSkillExpTableIni3S::destroyInstance();
    CharacterSkillExpTableIni4C::destroyInstance();
    CharacterSkillExpTableIni4B::destroyInstance();
    CharacterSkillExpTableIni4A::destroyInstance();
    CharacterSkillExpTableIni4S::destroyInstance();
    CharacterSkillExpTableIni5C::destroyInstance();
    CharacterSkillExpTableIni5B::destroyInstance();
    CharacterSkillExpTableIni5A::destroyInstance();
    CharacterSkillExpTableIni5S::destroyInstance();
    CharacterSkillExpTableIni6C::destroyInstance();
    CharacterSkillExpTableIni6B::destroyInstance();
    CharacterSkillExpTableIni6A::destroyInstance();
    CharacterSkillExpTableIni6S::destroyInstance();
}

// Takes the rank first and the kind second, while the grid is indexed by kind first. The two enum
// types keep callers of this method from swapping them; the int overloads have no such guard, so
// their argument order needs care.
ExpTableIniBase* CharacterSkillExpTableIni::table(PHPDefine::CharacterSkillRank rank,
                                                 PHPDefine::CharacterSkillKind kind) {
    // The makers are called without a further check, so both range tests must come before the grid
    // is touched. A number outside either range would otherwise read past the array and call
    // whatever lies there.
    if (kind < PHPDefine::kCharacterSkillKind1 || kind > PHPDefine::kCharacterSkillKind6) return nullptr;
    if (rank < PHPDefine::kCharacterSkillRankC || rank > PHPDefine::kCharacterSkillRankS) return nullptr;
    // Subtracting the first kind and the first rank turns the enum values into indexes from 0. The
    // second kind with rank A is row 1, column 2, which is CharacterSkillExpTableIni2A. This
    // relies on both enums running without gaps in the order of the grid: C, B, A, S, not the
    // alphabetical order of the includes.
    return kTables[kind - PHPDefine::kCharacterSkillKind1][rank - PHPDefine::kCharacterSkillRankC]();
}

const ExpTableIniBase::LevelMap& CharacterSkillExpTableIni::getExpTable(PHPDefine::CharacterSkillRank rank,
                                                                        PHPDefine::CharacterSkillKind kind) const {
    const ExpTableIniBase* curve = table(rank, kind);
    // The empty map is a member so that the returned reference stays valid after the call; it
    // lives as long as this object.
    return curve ? curve->getExpList() : empty_;
}

// The casts accept any number; table() is where an unknown rank or kind gets sorted out, and the
// caller then sees an empty map.
const ExpTableIniBase::LevelMap& CharacterSkillExpTableIni::getExpTable(int rank, int kind) const {
    return getExpTable(static_cast<PHPDefine::CharacterSkillRank>(rank),
                       static_cast<PHPDefine::CharacterSkillKind>(kind));
}

int CharacterSkillExpTableIni::getExpFromLevel(PHPDefine::CharacterSkillRank rank, PHPDefine::CharacterSkillKind kind,
                                               int level) const {
    const ExpTableIniBase* curve = table(rank, kind);
    // A result of 0 does not tell an unknown rank or kind from a level whose experience is 0.
    return curve ? curve->getExpFromLevel(level) : 0;
}

// Three plain ints are easy to mix up: the order is rank, kind, level, and a swapped rank and kind
// may still name an existing but different curve.
int CharacterSkillExpTableIni::getExpFromLevel(int rank, int kind, int level) const {
    return getExpFromLevel(static_cast<PHPDefine::CharacterSkillRank>(rank),
                           static_cast<PHPDefine::CharacterSkillKind>(kind), level);
}
