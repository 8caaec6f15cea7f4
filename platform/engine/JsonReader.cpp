#include "engine/JsonReader.h"

#include <cmath>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {

namespace {

using rapidjson::SizeType;

// Hands every parse event on to the document, refusing the one that opens a level too many (so
// that the parser stops there, before it recurses any deeper) and a number that is not finite.
class Limits {
public:
    explicit Limits(rapidjson::Document& doc) : doc_(doc) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    // RapidJSON's fast number path turns a long mantissa with a large exponent
    // ("123456789012345678901234567890e290") into infinity instead of an error: no reader can
    // use it, and no writer can write it back.
    bool Double(double d) {
        if (!std::isfinite(d)) {
            problem_ = "a number beyond the range of a double";
            return false;
        }
        return doc_.Double(d);
    }
    bool RawNumber(const char* s, SizeType length, bool copy) { return doc_.RawNumber(s, length, copy); }
    bool String(const char* s, SizeType length, bool copy) { return doc_.String(s, length, copy); }
    bool Key(const char* s, SizeType length, bool copy) { return doc_.Key(s, length, copy); }
    bool StartObject() { return enter() && doc_.StartObject(); }
    bool EndObject(SizeType members) {
        --depth_;
        return doc_.EndObject(members);
    }
    bool StartArray() { return enter() && doc_.StartArray(); }
    bool EndArray(SizeType elements) {
        --depth_;
        return doc_.EndArray(elements);
    }

    // Why the handler stopped the parse ("" when it did not).
    const std::string& problem() const { return problem_; }
    // The parser reports a refused bracket just past it, a refused number at its start.
    bool refusedBracket() const { return refusedBracket_; }

private:
    bool enter() {
        if (depth_ >= JsonReader::kMaxDepth) {
            problem_ = "arrays and objects nest deeper than " + std::to_string(JsonReader::kMaxDepth);
            refusedBracket_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    rapidjson::Document& doc_;
    int depth_ = 0;
    std::string problem_;
    bool refusedBracket_ = false;
};

}  // namespace

bool JsonReader::parse(std::string_view text, rapidjson::Document& doc, std::string* error) {
    // A memory stream reads a NUL byte inside the text as its end: where the parse stopped
    // tells the two apart.
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::ParseResult result;
    std::string refused;
    bool bracket = false;
    auto generate = [&](rapidjson::Document& target) {
        Limits limit(target);
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseDefaultFlags>(stream, limit);
        refused = limit.problem();
        bracket = limit.refusedBracket();
        return !result.IsError();
    };
    doc.SetNull();
    doc.Populate(generate);
    if (result.IsError()) {
        doc.SetNull();
        if (error) {
            const size_t at = bracket && result.Offset() > 0 ? result.Offset() - 1 : result.Offset();
            *error = refused.empty() ? std::string(rapidjson::GetParseError_En(result.Code())) : refused;
            *error += " at byte " + std::to_string(at);
        }
        return false;
    }
    if (stream.Tell() != text.size()) {
        doc.SetNull();
        if (error) *error = "a NUL byte at byte " + std::to_string(stream.Tell());
        return false;
    }
    return true;
}

}  // namespace engine
