#pragma once

#include <string>

#include "engine/Value.h"

namespace qfn {

// JSON text to and from the engine's variant values. Malformed text gives an empty map, an empty
// vector or the none value; nothing is reported.
//
// Number kinds when decoding: an integer in the 32-bit range is an Int; a larger integer that
// fits 64 bits keeps its exact value in the Int kind (read it with asInt64); a number with a
// fraction or exponent, or an integer beyond 64 bits, is a Double.
class JSON {
public:
    // Compact text; an integer-keyed map is written as null.
    static std::string encode(const engine::ValueMap& map);
    static std::string encode(const engine::ValueVector& vector);

    // A top level of another kind gives the empty container. When a key occurs twice in an
    // object, the first value stays.
    static engine::ValueMap decodeObjectFromString(const std::string& text);
    static engine::ValueVector decodeArrayFromString(const std::string& text);
    // Looks past leading tabs, line feeds and spaces (not carriage returns): "[" gives a vector,
    // "{" a map, anything else the none value.
    static engine::Value decodeFromString(const std::string& text);

    // The whole file read through the engine's file lookup; an unreadable file reads as "".
    static engine::ValueMap decodeObjectFromFile(const std::string& path);
    static engine::ValueVector decodeArrayFromFile(const std::string& path);
    static engine::Value decodeFromFile(const std::string& path);
};

}  // namespace qfn
