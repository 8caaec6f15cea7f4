#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Every number reads as the double nearest its decimal text, as strtod (and any writer that prints
// the shortest text that reads back) has it.
TEST(JsonReader, NumbersReadAsTheNearestDouble) {
    const char* numbers[] = {"1e30", "1E30", "-1e30", "0.1", "0.3", "1.7976931348623157e308", "2.2250738585072014e-308",
                             "4.9406564584124654e-324", "123456789012345678901234567890",
                             "0.1000000000000000055511151231257827", "3.141592653589793238462643383279",
                             "9007199254740993.0", "1e-7", "8.98846567431158e307", "2.5e-5", "1e-24", "7.846e26",
                             "5.378e-20", "7e-29", "0e-27", "-0.0e-27", "1e-400", "-1e-400", "2e-324", "1E+5"};
    for (const char* number : numbers) {
        SCOPED_TRACE(number);
        const std::string text = std::string("[") + number + "]";
        rapidjson::Document doc;
        ASSERT_TRUE(JsonReader::parse(text, doc));
        ASSERT_TRUE(doc[0].IsDouble());
        EXPECT_EQ(doc[0].GetDouble(), std::strtod(number, nullptr));
        // The same in place and through the events.
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        ASSERT_TRUE(JsonReader::parseInPlace(buffer.data(), text.size(), doc));
        EXPECT_EQ(doc[0].GetDouble(), std::strtod(number, nullptr));
    }
    // A spread of decimal fractions, among strings that were decoded in place before them.
    std::string many = "{\"a\\u0031\": [";
    std::vector<std::string> texts;
    uint32_t state = 12345;
    for (int i = 0; i < 5000; ++i) {
        state = state * 1103515245u + 12345u;
        const int exponent = static_cast<int>(state >> 8) % 80 - 40;
        texts.push_back(std::to_string(state % 10) + "." + std::to_string((state >> 4) % 1000) + "e" + std::to_string(exponent));
        many += (i ? ", " : "") + texts.back() + ", \"\\n\"";
    }
    many += "]}";
    rapidjson::Document doc;
    ASSERT_TRUE(JsonReader::parse(many, doc));
    std::vector<char> buffer(many.begin(), many.end());
    buffer.push_back('\0');
    rapidjson::Document inPlace;
    ASSERT_TRUE(JsonReader::parseInPlace(buffer.data(), many.size(), inPlace));
    int wrong = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const double expected = std::strtod(texts[i].c_str(), nullptr);
        wrong += doc["a1"][static_cast<rapidjson::SizeType>(2 * i)].GetDouble() != expected;
        wrong += inPlace["a1"][static_cast<rapidjson::SizeType>(2 * i)].GetDouble() != expected;
    }
    EXPECT_EQ(wrong, 0);

    ASSERT_TRUE(JsonReader::parse("[1e30]", doc));
    EXPECT_EQ(doc[0].GetDouble(), 1e30) << "not one unit in the last place below it";
    // Whole numbers within 64 bits stay whole.
    ASSERT_TRUE(JsonReader::parse("[9007199254740993, -9223372036854775808, 18446744073709551615]", doc));
    EXPECT_EQ(doc[0].GetUint64(), 9007199254740993u);
    EXPECT_EQ(doc[1].GetInt64(), INT64_MIN);
    EXPECT_EQ(doc[2].GetUint64(), UINT64_MAX);
}

// Half of a surrogate pair decodes to no character: such a string is refused, escaped or raw,
// as RapidJSON itself refuses a high half without its low one. Whole pairs and the characters
// that share the lead byte (Hangul) read as they are.
TEST(JsonReader, AStringWithHalfASurrogatePairIsRefused) {
    struct Case {
        std::string text;
        std::string value;  // the string read, when it is read
        bool refused;
    };
    const Case cases[] = {
        {R"(["\udc00"])", "", true},
        {R"(["a\udfffb"])", "", true},
        {R"(["\ud800"])", "", true},
        {R"(["\ud800x"])", "", true},
        {R"(["\ud800\u0041"])", "", true},
        {R"(["\udc00\ud800"])", "", true},
        {R"({"\udc00": 1})", "", true},
        {"[\"\xED\xA0\x80\"]", "", true},
        {"[\"\xED\xBF\xBF\"]", "", true},
        {R"(["\ud83d\ude00"])", "\xF0\x9F\x98\x80", false},
        {R"(["\ud55c"])", "\xED\x95\x9C", false},
        {"[\"\xED\x9F\xBF\"]", "\xED\x9F\xBF", false},
        {R"(["\uffff\u00e9"])", "\xEF\xBF\xBF\xC3\xA9", false},
        {"[\"\xED\"]", "\xED", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rapidjson::Document doc;
        std::string error;
        rapidjson::ParseErrorCode code = rapidjson::kParseErrorNone;
        EXPECT_EQ(JsonReader::parse(c.text, doc, &error, &code), !c.refused);
        if (c.refused) {
            EXPECT_TRUE(code == rapidjson::kParseErrorTermination || code == rapidjson::kParseErrorStringUnicodeSurrogateInvalid)
                << code;
            EXPECT_TRUE(doc.IsNull());
        } else {
            ASSERT_TRUE(doc.IsArray());
            EXPECT_EQ(std::string(doc[0].GetString(), doc[0].GetStringLength()), c.value);
        }
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        EXPECT_EQ(JsonReader::parseInPlace(buffer.data(), c.text.size(), doc), !c.refused);
    }
    rapidjson::Document doc;
    std::string error;
    EXPECT_FALSE(JsonReader::parse(R"({"name": "\udc00"})", doc, &error));
    EXPECT_EQ(error.rfind("a string holding half of a surrogate pair at byte ", 0), 0u) << error;
}

TEST(JsonReader, AFailedParseLeavesNullWhereAnEarlierDocumentWas) {
    rapidjson::Document doc;
    ASSERT_TRUE(JsonReader::parse(R"({"kept": true})", doc));
    EXPECT_FALSE(JsonReader::parse("{\"broken\"", doc));
    EXPECT_TRUE(doc.IsNull());
}

}  // namespace
