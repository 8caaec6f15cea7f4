#include "engine/JsonReader.h"

#include <charconv>

#include <rapidjson/error/en.h>

namespace engine {

namespace {

bool isNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'; }

}  // namespace

bool JsonReader::nearestDouble(const char* text, size_t size, size_t at, double& value) {
    // The parser has just read the number: its stream stands at the number's end, or, where it
    // read from a local copy of the stream, still at its start. Nothing next to a number in JSON
    // can be part of one, so the text is the run of number characters around that place.
    size_t begin = std::min(at, size);
    size_t end = begin;
    while (begin > 0 && isNumberCharacter(text[begin - 1])) --begin;
    while (end < size && isNumberCharacter(text[end])) ++end;
    // Up to 15 digits and no exponent, RapidJSON divides an exact whole number by an exact power
    // of ten: one rounding, the right one. Only the others are read again.
    int digits = 0;
    bool exponent = false;
    for (size_t i = begin; i < end && !exponent; ++i) {
        exponent = text[i] == 'e' || text[i] == 'E';
        digits += text[i] >= '0' && text[i] <= '9';
    }
    if (!exponent && digits <= 15) return std::isfinite(value);
    double exact = 0.0;
    const auto [stop, fault] = std::from_chars(text + begin, text + end, exact);
    if (fault == std::errc() && stop == text + end) {
        value = exact;
        return true;
    }
    if (fault == std::errc::result_out_of_range) return std::fabs(value) < 1.0;
    return std::isfinite(value);
}

bool JsonReader::surrogateFrom(const char* lead, const char* end) {
    // After any other ED (Hangul) comes 80..9F.
    for (const char* at = lead; at && at + 1 < end;) {
        if ((static_cast<unsigned char>(at[1]) & 0xE0) == 0xA0) return true;
        at = static_cast<const char*>(std::memchr(at + 1, 0xED, static_cast<size_t>(end - at - 1)));
    }
    return false;
}

bool JsonReader::mayHoldSurrogate(const char* text, size_t size) {
    const char* end = text + size;
    // Raw bytes: the ED a surrogate's UTF-8 form starts with.
    if (std::memchr(text, 0xED, size)) return true;
    // Escapes: \uD800 to \uDFFF (an escaped backslash before a "u" only makes this cautious).
    for (const char* at = text; (at = static_cast<const char*>(std::memchr(at, '\\', static_cast<size_t>(end - at))));
         ++at) {
        if (end - at >= 4 && at[1] == 'u' && (at[2] == 'd' || at[2] == 'D') &&
            std::strchr("89abcdefABCDEF", at[3]) && at[3] != '\0') {
            return true;
        }
    }
    return false;
}

void JsonReader::describe(const rapidjson::ParseResult& result, const std::string& refused, bool bracket,
                          std::string* error) {
    if (!error) return;
    const size_t at = bracket && result.Offset() > 0 ? result.Offset() - 1 : result.Offset();
    *error = refused.empty() ? std::string(rapidjson::GetParseError_En(result.Code())) : refused;
    *error += " at byte " + std::to_string(at);
}

bool JsonReader::parse(std::string_view text, rapidjson::Document& doc, std::string* error) {
    return parse(text, doc, error, nullptr);
}

bool JsonReader::parse(std::string_view text, rapidjson::Document& doc, std::string* error,
                       rapidjson::ParseErrorCode* code) {
    rapidjson::MemoryStream stream(text.data(), text.size());
    bool ok = false;
    auto generate = [&](rapidjson::Document& target) {
        ok = run<rapidjson::kParseDefaultFlags>(stream, text.data(), text.size(), target, error, code);
        return ok;
    };
    doc.SetNull();
    doc.Populate(generate);
    if (!ok) doc.SetNull();
    return ok;
}

bool JsonReader::parseInPlace(char* buffer, size_t size, rapidjson::Document& doc, std::string* error) {
    rapidjson::InsituStringStream stream(buffer);
    bool ok = false;
    auto generate = [&](rapidjson::Document& target) {
        ok = run<rapidjson::kParseInsituFlag>(stream, buffer, size, target, error);
        return ok;
    };
    doc.SetNull();
    doc.Populate(generate);
    if (!ok) doc.SetNull();
    return ok;
}

}  // namespace engine
