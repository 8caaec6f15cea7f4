#pragma once

#include <string>

namespace engine {

// UTF-8 text as code points and back. Malformed bytes (stray continuations, overlong forms,
// surrogates, values past U+10FFFF, cut-off sequences) decode to U+FFFD one byte at a time, so
// bad text from outside still shows and never desynchronises the rest.
class Utf8 {
public:
    static std::u32string decode(const std::string& text);
    static std::string encode(const std::u32string& codePoints);
    static std::string encode(char32_t codePoint);
    static size_t length(const std::string& text) { return decode(text).size(); }
};

}  // namespace engine
