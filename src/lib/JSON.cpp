#include "lib/JSON.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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

// Builds values straight from the parse events, so that a reply is parsed once and each string
// is copied once, into the value that keeps it.
class ValueBuilder {
public:
    bool Null() { return add(); }
    bool Bool(bool b) { return add(b); }
    bool Int(int i) { return add(i); }
    bool Uint(unsigned u) { return u <= unsigned(INT32_MAX) ? add(int(u)) : add(int64_t(u)); }
    bool Int64(int64_t i) { return add(i); }
    // Beyond int64_t's range only a double can hold it.
    bool Uint64(uint64_t u) { return u <= uint64_t(INT64_MAX) ? add(int64_t(u)) : add(double(u)); }
    bool Double(double d) { return add(d); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* s, rapidjson::SizeType length, bool) { return add(std::string(s, length)); }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        open_.back().key.assign(s, length);
        return true;
    }
    bool StartObject() { return enter<ValueMap>(); }
    bool EndObject(rapidjson::SizeType) { return leave(); }
    bool StartArray() { return enter<ValueVector>(); }
    bool EndArray(rapidjson::SizeType) { return leave(); }

    Value& root() { return root_; }

private:
    // An open array or object; `scratch` takes the values of an object's repeated keys, which
    // are parsed like any other and then dropped (the first value of a key stays).
    struct Open {
        ValueMap* map = nullptr;
        ValueVector* vector = nullptr;
        std::string key;
        Value scratch;
    };

    // Makes the next value of the innermost open container (the root when none is open) from
    // `args`, and answers where it went.
    template <class... Args>
    Value* place(Args&&... args) {
        if (open_.empty()) {
            root_ = Value(std::forward<Args>(args)...);
            return &root_;
        }
        Open& open = open_.back();
        if (open.vector) return &open.vector->emplace_back(std::forward<Args>(args)...);
        ValueMap& map = *open.map;
        // Members mostly arrive in key order or close to it: the hint makes those insertions
        // constant time (any other key is looked up from the root). A repeated key leaves the
        // map as it was.
        const size_t before = map.size();
        auto it = map.emplace_hint(map.end(), std::piecewise_construct, std::forward_as_tuple(std::move(open.key)),
                                   std::forward_as_tuple(std::forward<Args>(args)...));
        if (map.size() != before) return &it->second;
        // Whatever `args` still hold, the value is dropped: only a container needs a place to
        // take its members while they are parsed.
        open.scratch = Value(std::forward<Args>(args)...);
        return &open.scratch;
    }

    template <class... Args>
    bool add(Args&&... args) {
        place(std::forward<Args>(args)...);
        return true;
    }

    template <class Container>
    bool enter() {
        Value* made = place(Container{});
        Open open;
        if constexpr (std::is_same_v<Container, ValueMap>) open.map = &made->asValueMap();
        else open.vector = &made->asValueVector();
        // The container lives on the heap, owned by its value: moving values around (a growing
        // array) never moves it.
        open_.push_back(std::move(open));
        return true;
    }

    bool leave() {
        open_.pop_back();
        return true;
    }

    Value root_;
    std::vector<Open> open_;
};

// The value of one JSON document within the reader's limits; false when the text is not one.
bool build(const std::string& text, Value& out) {
    ValueBuilder builder;
    // Straight from the text: each string is decoded into the parser's small buffer, warm in the
    // cache, and copied once from there into its value. Decoding in place would first copy the
    // whole text, and a reply's nodes, text and copy together outgrow a core's cache.
    if (!engine::JsonReader::parseEvents(text, builder)) return false;
    out = std::move(builder.root());
    return true;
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
    Value value;
    wellFormed = build(text, value) && value.type() == Value::Type::Map;
    if (!wellFormed) return {};
    return std::move(value.asValueMap());
}

ValueVector JSON::decodeArrayFromString(const std::string& text, bool& wellFormed) {
    Value value;
    wellFormed = build(text, value) && value.type() == Value::Type::Vector;
    if (!wellFormed) return {};
    return std::move(value.asValueVector());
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
