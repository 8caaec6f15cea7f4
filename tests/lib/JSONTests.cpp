#include <gtest/gtest.h>

#include <cmath>

#include "engine/FileSystem.h"
#include "lib/JSON.h"
#include "support/TempPaths.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using qfn::JSON;

namespace {

TEST(JSONDecode, ValueKinds) {
    Value v = JSON::decodeFromString(" [1, 2.5, true, null, \"通信中\", {\"a\": []}, false, -3, 1e2]");
    ASSERT_EQ(v.type(), Value::Type::Vector);
    const ValueVector& items = v.asValueVector();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].type(), Value::Type::Int);
    EXPECT_EQ(items[0].asInt(), 1);
    EXPECT_EQ(items[1].type(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(items[1].asDouble(), 2.5);
    EXPECT_EQ(items[2].type(), Value::Type::Bool);
    EXPECT_TRUE(items[2].asBool());
    EXPECT_EQ(items[3].type(), Value::Type::None);
    EXPECT_EQ(items[4].asString(), "通信中");
    ASSERT_EQ(items[5].type(), Value::Type::Map);
    EXPECT_EQ(items[5]["a"].type(), Value::Type::Vector);
    EXPECT_FALSE(items[6].asBool());
    EXPECT_EQ(items[6].type(), Value::Type::Bool);
    EXPECT_EQ(items[7].asInt(), -3);
    EXPECT_EQ(items[8].type(), Value::Type::Double);  // an exponent makes a double
}

TEST(JSONDecode, IntegersBeyond32BitsKeepTheirValue) {
    ValueMap m = JSON::decodeObjectFromString(
        R"({"small": 2147483647, "neg": -2147483648, "big": 2147483648, "time": 1425672249000,
            "huge": 9223372036854775807, "beyond": 18446744073709551615})");
    EXPECT_EQ(m["small"].type(), Value::Type::Int);
    EXPECT_EQ(m["small"].asInt(), 2147483647);
    EXPECT_EQ(m["neg"].asInt(), -2147483647 - 1);
    EXPECT_EQ(m["big"].asInt64(), 2147483648LL);
    EXPECT_EQ(m["time"].asInt64(), 1425672249000LL);
    EXPECT_EQ(m["huge"].asInt64(), INT64_MAX);
    EXPECT_EQ(m["beyond"].type(), Value::Type::Double);
    EXPECT_DOUBLE_EQ(m["beyond"].asDouble(), 18446744073709551615.0);
    // And they travel back out unchanged.
    EXPECT_EQ(JSON::encode(ValueMap{{"time", m["time"]}}), R"({"time":1425672249000})");
}

TEST(JSONDecode, LeadingBlanks) {
    EXPECT_EQ(JSON::decodeFromString("\r\n{}").type(), Value::Type::None);  // a carriage return stops
    EXPECT_EQ(JSON::decodeFromString("\n\t {}").type(), Value::Type::Map);
    EXPECT_EQ(JSON::decodeFromString(" [1]").type(), Value::Type::Vector);
    EXPECT_EQ(JSON::decodeFromString("").type(), Value::Type::None);
    EXPECT_EQ(JSON::decodeFromString("   ").type(), Value::Type::None);
    EXPECT_EQ(JSON::decodeFromString("42").type(), Value::Type::None);
    EXPECT_EQ(JSON::decodeFromString("\"a\"").type(), Value::Type::None);
}

TEST(JSONDecode, DuplicateKeysFirstWins) {
    ValueMap m = JSON::decodeObjectFromString(R"({"a": 1, "b": 2, "a": 3, "n": {"x": "p", "x": "q"}})");
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(m["a"].asInt(), 1);
    EXPECT_EQ(m["n"]["x"].asString(), "p");
}

TEST(JSONDecode, WrongTopLevelOrBrokenTextGivesEmpty) {
    EXPECT_TRUE(JSON::decodeObjectFromString("[1]").empty());
    EXPECT_TRUE(JSON::decodeObjectFromString("{\"a\": 1").empty());
    EXPECT_TRUE(JSON::decodeObjectFromString("").empty());
    EXPECT_TRUE(JSON::decodeArrayFromString("{\"a\": 1}").empty());
    EXPECT_TRUE(JSON::decodeArrayFromString("[1,").empty());
    EXPECT_EQ(JSON::decodeFromString("{\"a\": }").type(), Value::Type::Map);
    EXPECT_TRUE(JSON::decodeFromString("{\"a\": }").asValueMap().empty());
    EXPECT_TRUE(JSON::decodeFromString("[oops").asValueVector().empty());
}

TEST(JSONDecode, StringsWithEscapesAndNul) {
    ValueMap m = JSON::decodeObjectFromString(R"({"t": "a\u0000b\n\u3042"})");
    EXPECT_EQ(m["t"].asString(), std::string("a\0b\n\xE3\x81\x82", 7));
}

TEST(JSONDecode, NumbersAreTheNearestDoubleAndHalfASurrogateIsBroken) {
    Value v = JSON::decodeFromString("[1e30, 0.3, 4.35]");
    ASSERT_EQ(v.asValueVector().size(), 3u);
    EXPECT_EQ(v.asValueVector()[0].asDouble(), 1e30);
    EXPECT_EQ(JSON::encode(v.asValueVector()), "[1e30,0.3,4.35]") << "what is read writes back as it came";
    bool wellFormed = true;
    EXPECT_TRUE(JSON::decodeObjectFromString(R"({"name": "\udc00"})", wellFormed).empty());
    EXPECT_FALSE(wellFormed);
    EXPECT_EQ(JSON::decodeObjectFromString(R"({"name": "\ud83d\ude00"})", wellFormed)["name"].asString(), "\xF0\x9F\x98\x80");
    EXPECT_TRUE(wellFormed);
}

TEST(JSONDecode, TheFlagTellsBrokenTextFromAnEmptyContainer) {
    struct Case {
        std::string text;
        bool object;  // well formed as an object
        bool array;   // well formed as an array
    };
    const Case cases[] = {
        {"{}", true, false},
        {"[]", false, true},
        {" {\"a\": [1]} ", true, false},
        {"{\"a\": ", false, false},
        {"", false, false},
        {"null", false, false},
        {std::string("{}\0{\"a\": 1}", 12), false, false},  // a NUL byte no longer ends the text
        {std::string(30000, '[') + std::string(30000, ']'), false, false},
        {"[" + std::string(50000, '{') + std::string(50000, '}') + "]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        bool wellFormed = !c.object;
        ValueMap map = JSON::decodeObjectFromString(c.text, wellFormed);
        EXPECT_EQ(wellFormed, c.object);
        if (!c.object) EXPECT_TRUE(map.empty());
        wellFormed = !c.array;
        ValueVector vector = JSON::decodeArrayFromString(c.text, wellFormed);
        EXPECT_EQ(wellFormed, c.array);
        if (!c.array) EXPECT_TRUE(vector.empty());
        // The lenient forms give the same empty containers without a word.
        if (!c.object) EXPECT_TRUE(JSON::decodeObjectFromString(c.text).empty());
    }
    // A deep reply is refused before it is converted, at no cost to a valid one.
    EXPECT_EQ(JSON::decodeFromString(std::string(30000, '[') + std::string(30000, ']')).type(),
              Value::Type::Vector);
    EXPECT_TRUE(JSON::decodeFromString(std::string(30000, '[') + std::string(30000, ']')).asValueVector().empty());
}

TEST(JSONEncode, CompactInKeyOrder) {
    ValueMap inner{{"z", Value(1)}, {"a", Value("x")}};
    ValueMap m{
        {"int", Value(7)},
        {"byte", Value(uint8_t(200))},
        {"dbl", Value(2.5)},
        {"flt", Value(0.5f)},
        {"yes", Value(true)},
        {"none", Value()},
        {"text", Value("a\"b")},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(ValueVector{})})},
        {"map", Value(inner)},
        {"intKeys", Value(engine::ValueMapIntKey{{1, Value(2)}})},
    };
    EXPECT_EQ(JSON::encode(m),
              R"({"byte":200,"dbl":2.5,"flt":0.5,"int":7,"intKeys":null,"list":[1,"two",[]],)"
              R"("map":{"a":"x","z":1},"none":null,"text":"a\"b","yes":true})");
    EXPECT_EQ(JSON::encode(ValueMap{}), "{}");
    EXPECT_EQ(JSON::encode(ValueVector{}), "[]");
    EXPECT_EQ(JSON::encode(ValueVector{Value(-1), Value(false)}), "[-1,false]");
    // JSON has no word for these; the text stays whole.
    EXPECT_EQ(JSON::encode(ValueVector{Value(HUGE_VAL), Value(std::nan("")), Value(-HUGE_VALF), Value(1)}),
              "[null,null,null,1]");
}

TEST(JSONEncode, RoundTripKeepsKindsAndText) {
    const std::string text = R"({"a":[1,2.25,"x",null,true],"b":{"c":"日本語"},"d":-12345678901})";
    EXPECT_EQ(JSON::encode(JSON::decodeObjectFromString(text)), text);
}

TEST(JSONFile, ReadsThroughFileLookupAndMissingIsEmpty) {
    support::TempPaths paths;
    paths.writeFile("writable/table.json", R"({"k": [1]})");
    paths.writeFile("writable/list.json", "[\"a\"]");
    EXPECT_EQ(JSON::decodeObjectFromFile("table.json")["k"].at(0).asInt(), 1);
    EXPECT_EQ(JSON::decodeArrayFromFile("list.json").size(), 1u);
    EXPECT_EQ(JSON::decodeFromFile("list.json").type(), Value::Type::Vector);
    EXPECT_TRUE(JSON::decodeObjectFromFile("missing.json").empty());
    EXPECT_TRUE(JSON::decodeArrayFromFile("missing.json").empty());
    EXPECT_EQ(JSON::decodeFromFile("missing.json").type(), Value::Type::None);
}

}  // namespace
