#include "lib/JSON.h"

#include <cmath>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/FileSystem.h"
#include "engine/JsonReader.h"

namespace qfn {

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Allocator = rapidjson::Document::AllocatorType;

rapidjson::Value toJson(const Value& value, Allocator& alloc);

rapidjson::Value toJsonObject(const ValueMap& map, Allocator& alloc) {
    rapidjson::Value object(rapidjson::kObjectType);
    for (const auto& [key, member] : map) {
        rapidjson::Value name(key.c_str(), rapidjson::SizeType(key.size()), alloc);
        object.AddMember(name, toJson(member, alloc), alloc);
    }
    return object;
}

rapidjson::Value toJsonArray(const ValueVector& vector, Allocator& alloc) {
    rapidjson::Value array(rapidjson::kArrayType);
    array.Reserve(rapidjson::SizeType(vector.size()), alloc);
    for (const auto& element : vector) array.PushBack(toJson(element, alloc), alloc);
    return array;
}

rapidjson::Value toJson(const Value& value, Allocator& alloc) {
    switch (value.type()) {
        case Value::Type::Byte:
        case Value::Type::Int: return rapidjson::Value(value.asInt64());
        case Value::Type::Float:
        case Value::Type::Double:
            // JSON has no infinity or NaN; the writer would stop at one and leave the text cut off.
            if (!std::isfinite(value.asDouble())) break;
            return rapidjson::Value(value.asDouble());
        case Value::Type::Bool: return rapidjson::Value(value.asBool());
        case Value::Type::String: {
            const std::string s = value.asString();
            return rapidjson::Value(s.c_str(), rapidjson::SizeType(s.size()), alloc);
        }
        case Value::Type::Vector: return toJsonArray(value.asValueVector(), alloc);
        case Value::Type::Map: return toJsonObject(value.asValueMap(), alloc);
        case Value::Type::None:
        case Value::Type::IntKeyMap: break;
    }
    return rapidjson::Value(rapidjson::kNullType);
}

std::string write(const rapidjson::Value& root) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    root.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

Value fromJson(const rapidjson::Value& json);

ValueMap fromJsonObject(const rapidjson::Value& object) {
    ValueMap map;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        // emplace keeps the member already there: the first of duplicate keys wins.
        map.emplace(std::string(it->name.GetString(), it->name.GetStringLength()), fromJson(it->value));
    }
    return map;
}

ValueVector fromJsonArray(const rapidjson::Value& array) {
    ValueVector vector;
    vector.reserve(array.Size());
    for (const auto& element : array.GetArray()) vector.push_back(fromJson(element));
    return vector;
}

Value fromJson(const rapidjson::Value& json) {
    switch (json.GetType()) {
        case rapidjson::kNullType: return Value();
        case rapidjson::kFalseType: return Value(false);
        case rapidjson::kTrueType: return Value(true);
        case rapidjson::kStringType: return Value(std::string(json.GetString(), json.GetStringLength()));
        case rapidjson::kObjectType: return Value(fromJsonObject(json));
        case rapidjson::kArrayType: return Value(fromJsonArray(json));
        case rapidjson::kNumberType:
            if (json.IsInt()) return Value(json.GetInt());
            if (json.IsInt64()) return Value(int64_t(json.GetInt64()));
            return Value(json.GetDouble());
    }
    return Value();
}


}  // namespace

std::string JSON::encode(const ValueMap& map) {
    rapidjson::Document doc;
    return write(toJsonObject(map, doc.GetAllocator()));
}

std::string JSON::encode(const ValueVector& vector) {
    rapidjson::Document doc;
    return write(toJsonArray(vector, doc.GetAllocator()));
}

ValueMap JSON::decodeObjectFromString(const std::string& text) {
    bool wellFormed = false;
    return decodeObjectFromString(text, wellFormed);
}

ValueVector JSON::decodeArrayFromString(const std::string& text) {
    bool wellFormed = false;
    return decodeArrayFromString(text, wellFormed);
}

ValueMap JSON::decodeObjectFromString(const std::string& text, bool& wellFormed) {
    rapidjson::Document doc;
    wellFormed = engine::JsonReader::parse(text, doc) && doc.IsObject();
    if (!wellFormed) return {};
    return fromJsonObject(doc);
}

ValueVector JSON::decodeArrayFromString(const std::string& text, bool& wellFormed) {
    rapidjson::Document doc;
    wellFormed = engine::JsonReader::parse(text, doc) && doc.IsArray();
    if (!wellFormed) return {};
    return fromJsonArray(doc);
}

Value JSON::decodeFromString(const std::string& text) {
    size_t first = text.find_first_not_of("\t\n ");
    if (first == std::string::npos) return Value();
    if (text[first] == '[') return Value(decodeArrayFromString(text));
    if (text[first] == '{') return Value(decodeObjectFromString(text));
    return Value();
}

ValueMap JSON::decodeObjectFromFile(const std::string& path) {
    return decodeObjectFromString(engine::FileSystem::shared().readText(path));
}

ValueVector JSON::decodeArrayFromFile(const std::string& path) {
    return decodeArrayFromString(engine::FileSystem::shared().readText(path));
}

Value JSON::decodeFromFile(const std::string& path) {
    return decodeFromString(engine::FileSystem::shared().readText(path));
}

}  // namespace qfn
