/*
 * Answers the battle's fixed questions about sides, elements and ailment order from switches and
 * small tables, and makes its percentage rolls. Elements are numbered 1 to 6 in the same order
 * throughout, so the affinity table, the names and the colours have to change together.
 */
#include "battle/rules/BattleBase.h"

#include "engine/RandomSource.h"

BattleBase::SideType BattleBase::getSideType(int charaType) {
    switch (charaType) {
        case kCharaTypeOwnCommander:
        case kCharaTypeParty:
        case kCharaTypeFriend: return kSideTypePlayer;
        case kCharaTypeOpposingCommander:
        case kCharaTypeEnemy: return kSideTypeEnemy;
        default: return kSideTypeNone;
    }
}

int BattleBase::getElementAffinity(int attackerElement, int targetElement) {
    // Rows are the attacker, columns the target, both elements 1 to 6.
    static constexpr int kAffinity[6][6] = {
        {0, -1, 0, 1, 0, 0},   // fire
        {1, 0, -1, 0, 0, 0},   // water
        {0, 1, 0, -1, 0, 0},   // thunder
        {-1, 0, 1, 0, 0, 0},   // earth
        {0, 0, 0, 0, 0, 1},    // light
        {0, 0, 0, 0, 1, 0},    // dark
    };
    // Guards the table index below; a value that is no element is neutral against everything. Fire
    // (1) attacking earth (4) reads row 0, column 3 and gives 1, while earth attacking fire reads
    // row 3, column 0 and gives -1.
    if (attackerElement < 1 || attackerElement > 6 || targetElement < 1 || targetElement > 6) return 0;
    return kAffinity[attackerElement - 1][targetElement - 1];
}

bool BattleBase::getLotteryPercent(int percent, int tries) {
    if (percent < 1 || tries < 1) return false;
    engine::RandomSource& random = engine::RandomSource::shared();
    // Named once: every attack rolls.
    static const engine::RandomSource::StreamHandle stream(kRandomStream);
    for (int i = 0; i < tries; ++i) {
        // Draws run from 0 to 99, so 100 percent wins on its first draw and 1 percent only on a 0.
        // With 30 percent and two tries, draws of 45 and 12 succeed on the second. Stopping at the
        // first success means the number of draws taken varies, and later rolls of the stream
        // depend on it.
        if (random.uniformInt(0, 99, stream) < percent) return true;
    }
    return false;
}

std::string BattleBase::getElementName(int element) {
    switch (element) {
        case 1: return "火";
        case 2: return "水";
        case 3: return "雷";
        case 4: return "地";
        case 5: return "光";
        case 6: return "闇";
        default: return "";
    }
}

BattleBase::Color BattleBase::getElementColor(int element) {
    switch (element) {
        case 1: return {229, 38, 20};
        case 2: return {0, 113, 254};
        case 3: return {255, 233, 0};
        case 4: return {113, 219, 0};
        case 5: return {230, 230, 230};
        case 6: return {184, 61, 255};
        default: return {0, 0, 0};
    }
}

// The position carries the meaning, from burn at index 0 to poison at index 4, so reordering the
// list would pair resistances with the wrong ailments.
std::vector<PHPDefine::AilmentWholeType> BattleBase::getAilmentRegistTypes() {
    return {PHPDefine::kAilmentWholeTypeBurn, PHPDefine::kAilmentWholeTypeFreeze, PHPDefine::kAilmentWholeTypeParalysis,
            PHPDefine::kAilmentWholeTypeBind, PHPDefine::kAilmentWholeTypePoison};
}
