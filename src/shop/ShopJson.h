#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/Value.h"

// The shops' reading of the JSON texts their replies carry (offer lists sent as strings, the
// billing bridge's result): a text that does not parse is told to the player in the engine's
// message box, titled "JSON parse error", and reads as nothing.
class ShopJson {
public:
    static constexpr const char* kErrorTitle = "JSON parse error";

    // false (after the message box) when the text does not parse.
    static bool parseOrTell(const std::string& text, rapidjson::Document& document);
    // The array of a JSON text as values; empty, with `parsed` false, after the message box.
    static engine::ValueVector arrayOrTell(const std::string& text, bool& parsed);
    // The server's two characters backslash and n become a line break.
    static std::string breakLines(std::string text);
    // A map's value under the key, or the none value.
    static const engine::Value& at(const engine::ValueMap& map, const char* key);
    // Lenient reads of a document's member: 0 or "" when missing or of another type.
    static int intOf(const rapidjson::Value& object, const char* key);
    static std::string textOf(const rapidjson::Value& object, const char* key);
};
