#pragma once

#include <string>

// Names and affinities of the character elements (PHPDefine::CharacterElement). Fire, water,
// thunder and earth beat one another in a cycle; light and dark are weak against each other and
// resist nothing.
class CharacterElementUtils {
public:
    // "" for an unknown element.
    static std::string getElementName(int element);
    // The plain name at level 1 or below (no level), otherwise the name and "+" the level above 1.
    static std::string getElementName(int element, int level);
    // The element this one is weak against; 0 for none.
    static int getWeekElement(int element);
    // The element this one resists; 0 for none.
    static int getToleranceElement(int element);
};
