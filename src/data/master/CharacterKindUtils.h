#pragma once

#include <string>

// Names of the character kinds (PHPDefine::CharacterKind).
class CharacterKindUtils {
public:
    // "" for an unknown kind.
    static std::string getKindName(int kind);
};
