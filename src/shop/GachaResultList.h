#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Value.h"

class UserGachaValueEx;

// The characters of a summon's last draw as its "last_character_list" holds them: a JSON array
// of result maps, read the one way every draw screen reads it.
class GachaResultList {
public:
    // The result maps in order; none when the list is not a JSON array. Elements that are not
    // maps stay in place as empty maps, so that indexes keep their meaning.
    static std::optional<std::vector<engine::ValueMap>> read(const std::string& json);
    // The element at the index, or none when the list is unreadable or has no map there.
    static std::optional<engine::ValueMap> element(const UserGachaValueEx& row, size_t index);
    // An integer of a result map (0 when absent or not a number).
    static int intOf(const engine::ValueMap& result, const std::string& key);
    // A character picture's path: a format with one "%d" for the character id.
    static std::string charaPath(const char* format, int characterId);
    // When the stored draw cannot be read, the screens go back to the summoning screen once
    // they are on stage (a screen still loading may not switch).
    static void openMainScreen();
};
