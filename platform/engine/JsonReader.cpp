#include "engine/JsonReader.h"

#include <rapidjson/error/en.h>

namespace engine {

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
        ok = run<rapidjson::kParseDefaultFlags>(stream, text.size(), target, error, code);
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
        ok = run<rapidjson::kParseInsituFlag>(stream, size, target, error);
        return ok;
    };
    doc.SetNull();
    doc.Populate(generate);
    if (!ok) doc.SetNull();
    return ok;
}

}  // namespace engine
