/*
 * Routes a building kind to the singleton table that holds its data and passes the level lookup on
 * to it. Two selectors decide what a kind may read: levelTable() knows three kinds, and
 * effectTable() adds the arena and the mini-game for effect texts. Both answer null for an unknown
 * kind, which every caller turns into a default.
 */
#include "data/ini/BuildExpTableIni.h"

#include "data/ini/BuildExpTableArena.h"
#include "data/ini/BuildExpTableCastle.h"
#include "data/ini/BuildExpTableMinigame.h"
#include "data/ini/BuildExpTableRefining.h"
#include "data/ini/BuildExpTableShortening.h"

BuildExpTableIni::~BuildExpTableIni() {
    BuildExpTableCastle::destroyInstance();
    BuildExpTableRefining::destroyInstance();
    BuildExpTableShortening::destroyInstance();
}

// Each table is created on first use, so a lookup may reach one that has not been loaded yet and
// then finds no levels.
BuildExpTableBase* BuildExpTableIni::levelTable(int kind) {
    switch (kind) {
        case kKindCastle: return BuildExpTableCastle::getOrCreate();
        case kKindRefining: return BuildExpTableRefining::getOrCreate();
        case kKindShortening: return BuildExpTableShortening::getOrCreate();
        default: return nullptr;
    }
}

BuildExpTableBase* BuildExpTableIni::effectTable(int kind) {
    switch (kind) {
        case kKindArena: return BuildExpTableArena::getOrCreate();
        case kKindMinigame: return BuildExpTableMinigame::getOrCreate();
        // Kinds other than the arena and the mini-game fall through to levelTable(), which also
        // supplies the null for unknown ones.
        default: return levelTable(kind);
    }
}

const ExpTableIniBase::LevelMap& BuildExpTableIni::getExpList(int kind) const {
    const BuildExpTableBase* table = levelTable(kind);
    // empty_ is a member because a reference is returned; a local map would be gone once the call
    // ends.
    return table ? table->getExpList() : empty_;
}

int BuildExpTableIni::getExpFromLevel(int kind, int level) const {
    const BuildExpTableBase* table = levelTable(kind);
    return table ? table->getExpFromLevel(level) : 0;
}

std::string BuildExpTableIni::getVisualFromLevel(int kind, int level) const {
    const BuildExpTableBase* table = levelTable(kind);
    return table ? table->getVisualFromLevel(level) : std::string();
}

std::string BuildExpTableIni::getEffectFromLevel(int kind, int level) const {
    const BuildExpTableBase* table = effectTable(kind);
    return table ? table->getEffectFromLevel(level) : std::string();
}

int BuildExpTableIni::getValueFromLevel(int kind, int level) const {
    const BuildExpTableBase* table = levelTable(kind);
    return table ? table->getValueFromLevel(level) : 0;
}

int BuildExpTableIni::getIconFromLevel(int kind, int level) const {
    const BuildExpTableBase* table = levelTable(kind);
    return table ? table->getIconFromLevel(level) : 0;
}

bool BuildExpTableIni::isOpen(int buildId, int castleLevel) const {
    // The map runs in ascending level order, so the lowest level naming the building decides. With
    // values {3: 7, 5: 7}, building 7 is closed at castle level 2 and open at 4.
    for (const auto& [level, value] : BuildExpTableCastle::getOrCreate()->getValueList()) {
        if (value == buildId) return castleLevel >= level;
    }
    // This is also the answer for every building while the castle table holds no levels.
    return true;
}
