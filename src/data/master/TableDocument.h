#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "engine/Value.h"

// A verified table JSON parsed once, in place, for the tables to fill their rows from without a
// value map in between. The document's strings point into its own copy of the text.
class TableDocument {
public:
    TableDocument() = default;
    TableDocument(const TableDocument&) = delete;
    TableDocument& operator=(const TableDocument&) = delete;
    TableDocument(TableDocument&& other) noexcept { swap(other); }
    TableDocument& operator=(TableDocument&& other) noexcept {
        swap(other);
        return *this;
    }

    // Takes the table JSON; true when it is one JSON object within the reader's limits. On
    // false the document is empty.
    bool parse(std::string text);
    void swap(TableDocument& other) noexcept;

    // The table object (null before a successful parse).
    const rapidjson::Value& root() const { return doc_; }
    bool isObject() const { return doc_.IsObject(); }

    // The value map a decode of the same text gives (the first of repeated keys stays), for the
    // tables that read value maps.
    engine::ValueMap toValueMap() const;
    // One value of the document as the JSON decode makes it.
    static engine::Value valueOf(const rapidjson::Value& json);
    static engine::ValueMap mapOf(const rapidjson::Value& object);

private:
    using Pool = rapidjson::MemoryPoolAllocator<>;

    // Held apart so that the document's strings stay put when the document changes hands.
    std::unique_ptr<std::string> text_;
    // The values' blocks, sized to the text (declared before the document, which borrows it).
    std::unique_ptr<Pool> pool_;
    rapidjson::Document doc_;
};
