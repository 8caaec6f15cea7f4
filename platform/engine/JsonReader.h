#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {

// The one way JSON from outside (replies, tables, cache files, layout files, movies, effects,
// settings, manifests, socket.io frames) becomes a document. Two rules hold for every reader:
// - nesting is bounded: RapidJSON's parser and every walk over a document recurse once per
//   level, so text nested deeper than kMaxDepth arrays and objects is refused instead of
//   running a thread out of stack;
// - the text is exactly one document: a NUL byte, or anything but whitespace after the
//   document, is an error rather than the end of the text.
// The parse itself is RapidJSON's, in one pass. Numbers beyond a double's range are errors; the
// others read as the double nearest their text, as strtod reads them (RapidJSON's own reading is
// off by a unit in the last place for about one decimal fraction in eleven, and its
// full-precision mode reads "0e-27" as -2e-196). A string that would hold half of a surrogate
// pair is an error too: RapidJSON refuses a high half without its low one, but lets a lone low
// half ("\udc00") through as bytes that are no UTF-8.
class JsonReader {
public:
    // Far beyond any document the game reads (they nest a handful of levels), far below what
    // exhausts a thread's stack in a sanitizer build.
    static constexpr int kMaxDepth = 128;

    // True when `text` is one JSON document within the limits; otherwise false, `doc` holds
    // null and `error` (when given) says what is wrong and at which byte.
    static bool parse(std::string_view text, rapidjson::Document& doc, std::string* error = nullptr);
    // The same, also giving RapidJSON's code of the error (text after the document counts as a
    // root that is not single; a refused level or number as a termination by the handler).
    static bool parse(std::string_view text, rapidjson::Document& doc, std::string* error,
                      rapidjson::ParseErrorCode* code);
    // The same over a buffer the document may keep pointing into: its strings are decoded in
    // place, so `buffer` must hold `size` bytes and a NUL after them, and outlive `doc`.
    static bool parseInPlace(char* buffer, size_t size, rapidjson::Document& doc, std::string* error = nullptr);

    // The same rules for a reader that builds its own values from RapidJSON's parse events
    // (its handler interface) in one pass instead of reading a document: the handler sees the
    // events of a valid prefix at most, and a false return still means the text is not valid.
    template <class Handler>
    static bool parseEvents(std::string_view text, Handler& handler, std::string* error = nullptr);
    // The same over a buffer whose strings may be decoded in place (it must hold `size` bytes
    // and a NUL after them); the handler's strings point into it.
    template <class Handler>
    static bool parseEventsInPlace(char* buffer, size_t size, Handler& handler, std::string* error = nullptr);

    // Hands every parse event on, refusing the one that opens a level too many (so that the
    // parser stops there, before it recurses any deeper), a number that is not finite and a
    // string with half a surrogate pair. A fractional number is read again from its text in
    // `text` (`size` bytes), found around the stream's position.
    template <class Handler, class Stream>
    class Limits {
    public:
        Limits(Handler& handler, Stream& stream, const char* text, size_t size)
            : handler_(handler), stream_(stream), text_(text), size_(size),
              surrogatesPossible_(mayHoldSurrogate(text, size)) {}

        bool Null() { return handler_.Null(); }
        bool Bool(bool b) { return handler_.Bool(b); }
        bool Int(int i) { return handler_.Int(i); }
        bool Uint(unsigned u) { return handler_.Uint(u); }
        bool Int64(int64_t i) { return handler_.Int64(i); }
        bool Uint64(uint64_t u) { return handler_.Uint64(u); }
        // RapidJSON's fast number path turns a long mantissa with a large exponent
        // ("123456789012345678901234567890e290") into infinity instead of an error: no reader
        // can use it, and no writer can write it back.
        bool Double(double d) {
            if (!nearestDouble(text_, size_, stream_.Tell(), d)) {
                problem_ = "a number beyond the range of a double";
                return false;
            }
            return handler_.Double(d);
        }
        bool RawNumber(const char* s, rapidjson::SizeType length, bool copy) {
            return handler_.RawNumber(s, length, copy);
        }
        bool String(const char* s, rapidjson::SizeType length, bool copy) {
            if (RAPIDJSON_UNLIKELY(holdsSurrogate(s, length))) return refuseSurrogate();
            return handler_.String(s, length, copy);
        }
        bool Key(const char* s, rapidjson::SizeType length, bool copy) {
            if (RAPIDJSON_UNLIKELY(holdsSurrogate(s, length))) return refuseSurrogate();
            return handler_.Key(s, length, copy);
        }
        bool StartObject() { return enter() && handler_.StartObject(); }
        bool EndObject(rapidjson::SizeType members) {
            --depth_;
            return handler_.EndObject(members);
        }
        bool StartArray() { return enter() && handler_.StartArray(); }
        bool EndArray(rapidjson::SizeType elements) {
            --depth_;
            return handler_.EndArray(elements);
        }

        // Why the handler stopped the parse ("" when it did not).
        const std::string& problem() const { return problem_; }
        // The parser reports a refused bracket just past it, a refused number at its start.
        bool refusedBracket() const { return refusedBracket_; }

    private:
        // Out of line: strings are the parse's busiest events, and this one is rare.
        [[gnu::noinline]] bool refuseSurrogate() {
            problem_ = "a string holding half of a surrogate pair";
            return false;
        }
        bool enter() {
            if (depth_ >= kMaxDepth) {
                problem_ = "arrays and objects nest deeper than " + std::to_string(kMaxDepth);
                refusedBracket_ = true;
                return false;
            }
            ++depth_;
            return true;
        }

        Handler& handler_;
        Stream& stream_;
        const char* text_;
        size_t size_;
        // Whether any string of the text can hold a surrogate half at all: the text is searched
        // once, before the parse, rather than every string after it.
        bool surrogatesPossible_;
        int depth_ = 0;
        std::string problem_;
        bool refusedBracket_ = false;
    };

private:
    // The number whose text holds byte `at` of `text` (or ends just before it), read as the
    // nearest double into `value`, which holds RapidJSON's reading of it. False when it is beyond
    // a double's range; a number too small for a double keeps RapidJSON's zero.
    static bool nearestDouble(const char* text, size_t size, size_t at, double& value);
    // Whether the decoded string holds the UTF-8 form of a code point from U+D800 to U+DFFF
    // (ED A0..BF xx). Most strings hold no ED byte at all; the rest are looked at out of line.
    static bool holdsSurrogate(const char* s, size_t length) {
        const void* lead = std::memchr(s, 0xED, length);
        return lead && surrogateFrom(static_cast<const char*>(lead), s + length);
    }
    static bool surrogateFrom(const char* lead, const char* end);
    // False when no string of the JSON text can decode to such a code point: the text has no ED
    // byte (which starts its UTF-8 form) and no \uD800-\uDFFF escape.
    static bool mayHoldSurrogate(const char* text, size_t size);
    // The parse of `stream` over `text` (`size` bytes) into `handler` under the limits.
    template <unsigned Flags, class Stream, class Handler>
    static bool run(Stream& stream, const char* text, size_t size, Handler& handler, std::string* error,
                    rapidjson::ParseErrorCode* code = nullptr);
    static void describe(const rapidjson::ParseResult& result, const std::string& refused, bool bracket,
                         std::string* error);
};

template <unsigned Flags, class Stream, class Handler>
bool JsonReader::run(Stream& stream, const char* text, size_t size, Handler& handler, std::string* error,
                     rapidjson::ParseErrorCode* code) {
    Limits<Handler, Stream> limit(handler, stream, text, size);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<Flags>(stream, limit);
    if (result.IsError()) {
        describe(result, limit.problem(), limit.refusedBracket(), error);
        if (code) *code = result.Code();
        return false;
    }
    // Both streams read a NUL byte inside the text as its end: where the parse stopped tells
    // the two apart.
    if (stream.Tell() != size) {
        if (error) *error = "a NUL byte at byte " + std::to_string(stream.Tell());
        if (code) *code = rapidjson::kParseErrorDocumentRootNotSingular;
        return false;
    }
    return true;
}

template <class Handler>
bool JsonReader::parseEvents(std::string_view text, Handler& handler, std::string* error) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    return run<rapidjson::kParseDefaultFlags>(stream, text.data(), text.size(), handler, error);
}

template <class Handler>
bool JsonReader::parseEventsInPlace(char* buffer, size_t size, Handler& handler, std::string* error) {
    rapidjson::InsituStringStream stream(buffer);
    return run<rapidjson::kParseInsituFlag>(stream, buffer, size, handler, error);
}

}  // namespace engine
