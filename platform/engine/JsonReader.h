#pragma once

#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace engine {

// The one way JSON from outside (replies, tables, cache files, layout files, movies, effects,
// settings, manifests, socket.io frames) becomes a document. Two rules hold for every reader:
// - nesting is bounded: RapidJSON's parser and every walk over a document recurse once per
//   level, so text nested deeper than kMaxDepth arrays and objects is refused instead of
//   running a thread out of stack;
// - the text is exactly one document: a NUL byte, or anything but whitespace after the
//   document, is an error rather than the end of the text.
// The parse itself is RapidJSON's, in one pass; numbers beyond a double's range are errors.
class JsonReader {
public:
    // Far beyond any document the game reads (they nest a handful of levels), far below what
    // exhausts a thread's stack in a sanitizer build.
    static constexpr int kMaxDepth = 128;

    // True when `text` is one JSON document within the limits; otherwise false, `doc` holds
    // null and `error` (when given) says what is wrong and at which byte.
    static bool parse(std::string_view text, rapidjson::Document& doc, std::string* error = nullptr);
};

}  // namespace engine
