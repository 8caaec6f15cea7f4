#include "engine/JsonReader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {

namespace {

using rapidjson::SizeType;

// Hands every parse event on to the document, refusing the one that opens a level too many, so
// that the parser stops there (before it recurses any deeper).
class DepthLimit {
public:
    explicit DepthLimit(rapidjson::Document& doc) : doc_(doc) {}

    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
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

    bool tooDeep() const { return tooDeep_; }

private:
    bool enter() {
        if (depth_ >= JsonReader::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        ++depth_;
        return true;
    }

    rapidjson::Document& doc_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

bool JsonReader::parse(std::string_view text, rapidjson::Document& doc, std::string* error) {
    // A memory stream reads a NUL byte inside the text as its end: where the parse stopped
    // tells the two apart.
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto generate = [&](rapidjson::Document& target) {
        DepthLimit limit(target);
        rapidjson::Reader reader;
        result = reader.Parse<rapidjson::kParseDefaultFlags>(stream, limit);
        tooDeep = limit.tooDeep();
        return !result.IsError();
    };
    doc.SetNull();
    doc.Populate(generate);
    if (result.IsError()) {
        doc.SetNull();
        if (error) {
            // The parser stops just past the bracket that opened one level too many.
            const size_t at = tooDeep && result.Offset() > 0 ? result.Offset() - 1 : result.Offset();
            *error = tooDeep ? "arrays and objects nest deeper than " + std::to_string(kMaxDepth)
                             : std::string(rapidjson::GetParseError_En(result.Code()));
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
