#pragma once

#include <map>
#include <string>

#include "engine/Value.h"

// The shapes the rule tables share: objects keyed by decimal numbers, read into ordered maps
// whose missing keys answer 0, and the rounding of prices and experience.
class IniMaps {
public:
    // The object under `key` (decimal keys, integer values); a key that is not a decimal number
    // is skipped, and a missing or non-object member gives an empty map.
    static std::map<int, int> readIntMap(const engine::ValueMap& table, const char* key);
    // The same with single-precision values, keyed by name.
    static std::map<std::string, float> readFloatMap(const engine::ValueMap& table, const char* key);
    // The value of the key, 0 when absent.
    static int find(const std::map<int, int>& values, int key);
    static float find(const std::map<std::string, float>& values, const std::string& key);
    // The nearest integer, halves away from zero, within int's range.
    static int round(float value);
};
