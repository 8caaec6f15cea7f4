#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648, '+' and '/', '=' padding).
class Base64 {
public:
    static std::string encode(const std::vector<uint8_t>& bytes);
    static std::string encode(const std::string& bytes);
    // Skips whitespace (property lists wrap their data); fails on any other character outside
    // the alphabet, on misplaced or missing padding (the text is whole groups of four) and on a
    // dangling final character.
    static bool decode(const std::string& text, std::vector<uint8_t>& out);
    // The same rules, into text (table payloads carry JSON), through a fast path for the
    // usual unbroken text.
    static bool decode(std::string_view text, std::string& out);
    // The decoded bytes, empty when the text is not valid Base64.
    static std::vector<uint8_t> decode(const std::string& text);
};

}  // namespace engine
