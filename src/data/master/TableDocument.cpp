#include "data/master/TableDocument.h"

#include "engine/JsonReader.h"

bool TableDocument::parse(std::string text) {
    text_ = std::make_unique<std::string>(std::move(text));
    if (engine::JsonReader::parseInPlace(text_->data(), text_->size(), doc_) && doc_.IsObject()) return true;
    doc_.SetNull();
    text_.reset();
    return false;
}

void TableDocument::swap(TableDocument& other) noexcept {
    text_.swap(other.text_);
    doc_.Swap(other.doc_);
}

engine::ValueMap TableDocument::toValueMap() const { return isObject() ? mapOf(doc_) : engine::ValueMap(); }

engine::ValueMap TableDocument::mapOf(const rapidjson::Value& object) {
    engine::ValueMap map;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        // emplace keeps the member already there: the first of repeated keys stays.
        map.emplace(std::string(it->name.GetString(), it->name.GetStringLength()), valueOf(it->value));
    }
    return map;
}

// The reader bounded the document's depth, so this recursion is bounded too.
engine::Value TableDocument::valueOf(const rapidjson::Value& json) {
    switch (json.GetType()) {
        case rapidjson::kNullType: return engine::Value();
        case rapidjson::kFalseType: return engine::Value(false);
        case rapidjson::kTrueType: return engine::Value(true);
        case rapidjson::kStringType: return engine::Value(std::string(json.GetString(), json.GetStringLength()));
        case rapidjson::kObjectType: return engine::Value(mapOf(json));
        case rapidjson::kArrayType: {
            engine::ValueVector vector;
            vector.reserve(json.Size());
            for (const auto& element : json.GetArray()) vector.push_back(valueOf(element));
            return engine::Value(std::move(vector));
        }
        case rapidjson::kNumberType:
            if (json.IsInt()) return engine::Value(json.GetInt());
            if (json.IsInt64()) return engine::Value(int64_t(json.GetInt64()));
            return engine::Value(json.GetDouble());
    }
    return engine::Value();
}
