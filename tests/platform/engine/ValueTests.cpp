#include <gtest/gtest.h>

#include "engine/Value.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(ValueTest, LenientReadsAcrossKinds) {
    struct Case {
        Value value;
        int asInt;
        std::string asString;
        bool asBool;
    };
    const std::vector<Case> cases = {
        {Value(), 0, "", false},
        {Value(42), 42, "42", true},
        {Value(int64_t{5000000000}), static_cast<int>(int64_t{5000000000}), "5000000000", true},
        {Value(2.5), 2, "2.5", true},
        {Value(3.0f), 3, "3", true},
        {Value(true), 1, "true", true},
        {Value("  -12abc"), -12, "  -12abc", true},
        {Value("abc"), 0, "abc", true},
        {Value("0"), 0, "0", false},
        {Value(ValueVector{Value(1)}), 0, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.value.description();
        EXPECT_EQ(c.value.asString(), c.asString) << c.value.description();
        EXPECT_EQ(c.value.asBool(), c.asBool) << c.value.description();
    }
    EXPECT_EQ(Value(int64_t{5000000000}).asInt64(), 5000000000);
}

TEST(ValueTest, MissingKeysAndIndexesReadAsNull) {
    ValueMap map{{"a", Value(1)}, {"list", Value(ValueVector{Value("x")})}};
    Value v(map);
    EXPECT_EQ(v["a"].asInt(), 1);
    EXPECT_TRUE(v["missing"].isNull());
    EXPECT_EQ(v["missing"].asString(), "");
    EXPECT_EQ(v["list"].at(0).asString(), "x");
    EXPECT_TRUE(v["list"].at(5).isNull());
    EXPECT_TRUE(Value(3)["a"].isNull());
    EXPECT_TRUE(Value(3).asValueMap().empty());
    EXPECT_EQ(engine::valueFor(map, "nope").asInt(), 0);
}

TEST(ValueTest, CopiesAreDeepAndMapsIterateInKeyOrder) {
    Value original(ValueMap{{"b", Value(2)}, {"a", Value(1)}});
    Value copy = original;
    copy.asValueMap()["c"] = Value(3);
    EXPECT_EQ(original.size(), 2u);
    EXPECT_EQ(copy.size(), 3u);
    std::string keys;
    for (const auto& [k, v] : copy.asValueMap()) keys += k;
    EXPECT_EQ(keys, "abc");
    EXPECT_FALSE(original == copy);
}
