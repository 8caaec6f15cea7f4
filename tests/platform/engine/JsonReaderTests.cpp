#include <gtest/gtest.h>

#include <string>

#include "engine/JsonReader.h"

using engine::JsonReader;

namespace {

std::string nestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string nestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

TEST(JsonReader, NestingUpToTheLimitParsesAndDeeperIsRefusedAtAnyDepth) {
    rapidjson::Document doc;
    EXPECT_TRUE(JsonReader::parse(nestedArrays(JsonReader::kMaxDepth), doc));
    EXPECT_TRUE(doc.IsArray());
    EXPECT_TRUE(JsonReader::parse(nestedObjects(JsonReader::kMaxDepth), doc));
    EXPECT_TRUE(doc.IsObject());
    // Far past what once ran the parser (and the conversions after it) out of stack.
    for (int depth : {JsonReader::kMaxDepth + 1, 30000, 1000000}) {
        SCOPED_TRACE(depth);
        std::string error;
        EXPECT_FALSE(JsonReader::parse(nestedArrays(depth), doc, &error));
        EXPECT_TRUE(doc.IsNull());
        EXPECT_EQ(error, "arrays and objects nest deeper than 128 at byte 128");
        EXPECT_FALSE(JsonReader::parse(nestedObjects(depth), doc, &error));
        EXPECT_NE(error.find("nest deeper than 128"), std::string::npos);
    }
    // Closing brackets without their openers are plain syntax errors.
    EXPECT_FALSE(JsonReader::parse(std::string(20000, ']'), doc));
    // Depth counts open levels, not how many there are in all.
    std::string wide = "[";
    for (int i = 0; i < 1000; ++i) wide += nestedArrays(100) + ",";
    wide += "1]";
    EXPECT_TRUE(JsonReader::parse(wide, doc));
    EXPECT_EQ(doc.Size(), 1001u);
}

TEST(JsonReader, TheTextMustBeExactlyOneDocument) {
    struct Case {
        std::string text;
        const char* error;  // "" when it parses
    };
    const Case cases[] = {
        {R"({"a": [1, 2.5, "x"]})", ""},
        {" \r\n\t{} \n", ""},
        {"[]", ""},
        {"\"text\"", ""},
        {std::string("{}\0{\"more\": 1}", 14), "a NUL byte at byte 2"},
        {std::string("[1]\0", 4), "a NUL byte at byte 3"},
        {std::string("{\"a\0\": 1}", 9), "Missing a closing quotation mark in string. at byte 3"},
        {"{} {}", "The document root must not be followed by other values. at byte 3"},
        {"", "The document is empty. at byte 0"},
        {"{\"a\": 1", "Missing a comma or '}' after an object member. at byte 7"},
        {"[1e400]", "Number too big to be stored in double. at byte 1"},
        // RapidJSON's fast path makes this one infinity rather than an error.
        {"[-922346744173704407370184461e300]", "a number beyond the range of a double at byte 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rapidjson::Document doc;
        std::string error;
        EXPECT_EQ(JsonReader::parse(c.text, doc, &error), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
    }
}

TEST(JsonReader, AFailedParseGivesRapidJsonsCodeForTheFault) {
    struct Case {
        std::string text;
        rapidjson::ParseErrorCode code;
    };
    const Case cases[] = {
        {"{}", rapidjson::kParseErrorNone},
        {"", rapidjson::kParseErrorDocumentEmpty},
        {"{\"a\": 1,", rapidjson::kParseErrorObjectMissName},
        {"{} {}", rapidjson::kParseErrorDocumentRootNotSingular},
        // Text after a NUL byte is text after the document too.
        {std::string("{}\0{}", 5), rapidjson::kParseErrorDocumentRootNotSingular},
        // What the limits refuse stops the parse from the handler.
        {nestedArrays(JsonReader::kMaxDepth + 1), rapidjson::kParseErrorTermination},
        {"[-922346744173704407370184461e300]", rapidjson::kParseErrorTermination},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        rapidjson::Document doc;
        rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
        EXPECT_EQ(JsonReader::parse(c.text, doc, nullptr, &code), c.code == rapidjson::kParseErrorNone);
        EXPECT_EQ(code, c.code);
    }
}

TEST(JsonReader, AFailedParseLeavesNullWhereAnEarlierDocumentWas) {
    rapidjson::Document doc;
    ASSERT_TRUE(JsonReader::parse(R"({"kept": true})", doc));
    EXPECT_FALSE(JsonReader::parse("{\"broken\"", doc));
    EXPECT_TRUE(doc.IsNull());
}

}  // namespace
