#include "data/master/TableDocument.h"

#include <algorithm>

#include "engine/JsonReader.h"

namespace {
// The values of a table take one to three times the bytes of its text (its strings stay in the
// text); RapidJSON's own first block is 64 KB whatever the text. Most tables are a few KB: a
// block of 64 KB each, taken on one thread and given back on another, went back to the system
// and was taken from it again at every load.
size_t poolBlockFor(size_t textSize) {
    constexpr size_t kSmallest = 1024, kLargest = 64 * 1024;
    return std::clamp(textSize * 2 + kSmallest, kSmallest, kLargest);
}
}  // namespace

bool TableDocument::parse(std::string text) {
    auto held = std::make_unique<std::string>(std::move(text));
    auto pool = std::make_unique<Pool>(poolBlockFor(held->size()));
    rapidjson::Document doc(pool.get());
    if (!engine::JsonReader::parseInPlace(held->data(), held->size(), doc) || !doc.IsObject()) {
        doc_.SetNull();
        text_.reset();
        return false;
    }
    // The old values go before the blocks and the text they lived in.
    doc_.Swap(doc);
    pool_.swap(pool);
    text_.swap(held);
    return true;
}

void TableDocument::swap(TableDocument& other) noexcept {
    text_.swap(other.text_);
    pool_.swap(other.pool_);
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
