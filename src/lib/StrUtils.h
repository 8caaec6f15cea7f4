#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace qfn {

// Text helpers for the server's list strings, labels and request bodies. Texts are byte strings;
// only utf8Length looks at UTF-8 lead bytes.
class StrUtils {
public:
    // space, tab, line feed, carriage return, vertical tab
    static const char* const kDefCharMask;

    // splitting: empty fields are kept, so "a,,b" has three fields and "" has one
    // Cuts at every character of `delimiters` (each one a delimiter of its own).
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);
    static engine::ValueVector splitToValues(const std::string& text, const std::string& delimiters);
    // Cuts at every whole occurrence of `separator`, left to right, without overlap.
    static std::vector<std::string> separate(const std::string& text, const std::string& separator);
    static engine::ValueVector separateToValues(const std::string& text, const std::string& separator);

    // trimming the characters of `mask` (callers pass kDefCharMask)
    static std::string ltrim(const std::string& text, const std::string& mask);
    static std::string rtrim(const std::string& text, const std::string& mask);
    static std::string trim(const std::string& text, const std::string& mask);
    static void ltrim(std::string* text, const std::string& mask);
    static void rtrim(std::string* text, const std::string& mask);
    static void trim(std::string* text, const std::string& mask);

    // tests; an empty prefix or suffix never matches
    static bool hasPrefix(const std::string& text, const std::string& prefix);
    static bool hasSuffix(const std::string& text, const std::string& suffix);

    // Replaces left to right; the scan resumes after each inserted replacement, so the
    // replacement is never searched again. An empty search leaves the text as it is.
    static std::string replaceAll(const std::string& text, const std::string& search,
                                  const std::string& replacement);
    static void replaceAll(std::string* text, const std::string& search, const std::string& replacement);

    // URL encoding of form bodies: a space becomes "+", "~" is escaped.
    static std::string urlEncode(const std::string& text);
    // RFC 3986 encoding: a space becomes "%20", "~" stays.
    static std::string rawUrlEncode(const std::string& text);

    // numbers
    // 1234567 -> "1,234,567", -1234 -> "-1,234".
    static std::string numberFormat(int64_t number);
    // Characters counted by their lead bytes.
    static size_t utf8Length(const std::string& text);
    // Hexadecimal digits to a 32-bit value (wrapping past eight digits); a character that is not
    // a hexadecimal digit counts as the digit 0.
    static uint32_t hexToDec32(const std::string& text);
    static uint32_t hexToDec32(const char* chars, size_t length);
};

}  // namespace qfn
