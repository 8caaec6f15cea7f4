/*
 * Answers element questions with fixed switches and keeps no state. The elements arrive as plain
 * ints, so each switch has a default for numbers it does not know. An element added to PHPDefine
 * needs a case in the name and affinity switches, or it reads as nameless and without affinities.
 */
#include "data/master/CharacterElementUtils.h"

#include <fmt/format.h>

#include "core/PHPDefine.h"

std::string CharacterElementUtils::getElementName(int element) {
    switch (element) {
        case PHPDefine::kCharacterElementFire: return "火";
        case PHPDefine::kCharacterElementWater: return "水";
        case PHPDefine::kCharacterElementThunder: return "雷";
        case PHPDefine::kCharacterElementEarth: return "地";
        case PHPDefine::kCharacterElementLight: return "光";
        case PHPDefine::kCharacterElementDark: return "闇";
        default: return "";
    }
}

// The number shown counts the steps above level 1, so fire at level 3 reads "火 +2" and at level 1
// just "火".
std::string CharacterElementUtils::getElementName(int element, int level) {
    // A record without an element level (0) reads as level 1, not "+-1".
    if (level <= 1) return getElementName(element);
    return fmt::format("{} +{}", getElementName(element), level - 1);
}

// Follows the cycle one way: fire is weak to water, water to thunder, thunder to earth and earth
// to fire. Light and dark point at each other.
int CharacterElementUtils::getWeekElement(int element) {
    switch (element) {
        case PHPDefine::kCharacterElementFire: return PHPDefine::kCharacterElementWater;
        case PHPDefine::kCharacterElementWater: return PHPDefine::kCharacterElementThunder;
        case PHPDefine::kCharacterElementThunder: return PHPDefine::kCharacterElementEarth;
        case PHPDefine::kCharacterElementEarth: return PHPDefine::kCharacterElementFire;
        case PHPDefine::kCharacterElementLight: return PHPDefine::kCharacterElementDark;
        case PHPDefine::kCharacterElementDark: return PHPDefine::kCharacterElementLight;
        default: return PHPDefine::kCharacterElementNone;
    }
}

// The same cycle read backwards: earth is weak to fire, so fire resists earth. A change to one
// switch must be mirrored in the other. Light and dark have no case and take the default.
int CharacterElementUtils::getToleranceElement(int element) {
    switch (element) {
        case PHPDefine::kCharacterElementFire: return PHPDefine::kCharacterElementEarth;
        case PHPDefine::kCharacterElementWater: return PHPDefine::kCharacterElementFire;
        case PHPDefine::kCharacterElementThunder: return PHPDefine::kCharacterElementWater;
        case PHPDefine::kCharacterElementEarth: return PHPDefine::kCharacterElementThunder;
        default: return PHPDefine::kCharacterElementNone;
    }
}
