#pragma once

#include <string>

#include "engine/Value.h"

namespace qfn {

// JSON text to and from the engine's variant values. The lenient decodings give an empty map,
// an empty vector or the none value for text that does not parse; the forms with a `wellFormed`
// flag also say whether it did, so that a caller can tell a broken document from a valid `{}`
// or `[]`. Text that is not one JSON document of the kind asked for does not parse: bad syntax,
// arrays and objects nested deeper than engine::JsonReader::kMaxDepth (128), a NUL byte or
// anything but whitespace after the document, a number too large for a double.
//
// Number kinds when decoding: an integer in the 32-bit range is an Int; a larger integer that
// fits 64 bits keeps its exact value in the Int kind (read it with asInt64); a number with a
// fraction or exponent, or an integer beyond 64 bits, is a Double.
class JSON {
public:
    // Compact text; an integer-keyed map, an infinity and NaN are written as null.
    static std::string encode(const engine::ValueMap& map);
    static std::string encode(const engine::ValueVector& vector);

    // A top level of another kind gives the empty container. When a key occurs twice in an
    // object, the first value stays.
    static engine::ValueMap decodeObjectFromString(const std::string& text);
    static engine::ValueVector decodeArrayFromString(const std::string& text);
    // The same, with `wellFormed` set to whether the text was a JSON object (array).
    static engine::ValueMap decodeObjectFromString(const std::string& text, bool& wellFormed);
    static engine::ValueVector decodeArrayFromString(const std::string& text, bool& wellFormed);
    // Looks past leading tabs, line feeds and spaces (not carriage returns): "[" gives a vector,
    // "{" a map, anything else the none value.
    static engine::Value decodeFromString(const std::string& text);

    // The whole file read through the engine's file lookup; an unreadable file reads as "".
    static engine::ValueMap decodeObjectFromFile(const std::string& path);
    static engine::ValueVector decodeArrayFromFile(const std::string& path);
    static engine::Value decodeFromFile(const std::string& path);
};

}  // namespace qfn
