#pragma once

#include <string>

#include "data/ini/ExpTableIniBase.h"
#include "lib/BaseSingle.h"

class BuildExpTableBase;

// The building tables by building kind, for the land's screens; never requested itself. Kinds
// it has no column for answer 0, an empty text or its own empty level map.
class BuildExpTableIni : public BaseSingle<BuildExpTableIni> {
public:
    static constexpr int kKindCastle = 1;
    static constexpr int kKindArena = 6;
    static constexpr int kKindMinigame = 7;
    static constexpr int kKindRefining = 8;
    static constexpr int kKindShortening = 9;

    // Takes the castle, refining and shortening tables with it.
    ~BuildExpTableIni() override;

    // The level curve of the castle, refining and shortening; the arena's and the mini-game's
    // experience is never read.
    const ExpTableIniBase::LevelMap& getExpList(int kind) const;
    int getExpFromLevel(int kind, int level) const;
    std::string getVisualFromLevel(int kind, int level) const;
    // Every building kind has an effect column.
    std::string getEffectFromLevel(int kind, int level) const;
    int getValueFromLevel(int kind, int level) const;
    int getIconFromLevel(int kind, int level) const;
    // Whether the building is open at the castle level: the first castle level whose value is
    // the building opens it; a building no castle level names is always open.
    bool isOpen(int buildId, int castleLevel) const;

private:
    // The castle, refining or shortening table; null for other kinds.
    static BuildExpTableBase* levelTable(int kind);
    // Any of the five tables; null for other kinds.
    static BuildExpTableBase* effectTable(int kind);

    ExpTableIniBase::LevelMap empty_;
};
