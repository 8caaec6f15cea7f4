/*
 * Pins down how a Value, which holds one of several kinds, reads, copies, moves and converts. The
 * as... reads are lenient and answer with 0, empty text or false where no conversion fits, while
 * toInt refuses instead of converting. Lookups by key or index answer null when nothing is there.
 * The later tests cover the memory side, with assignment from a value's own contents and maps that
 * cross threads, and the edges of each integer width.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <thread>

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
    // The text "  -12abc" skips its spaces, takes the sign and digits and stops at the a, giving
    // -12, yet asString returns it untouched. As a bool, "abc" is true and "0" is false although
    // both read as 0, so asBool on text is not simply asInt compared with zero.
    const std::vector<Case> cases = {
        {Value(), 0, "", false},
        {Value(42), 42, "42", true},
        {Value(int64_t{5000000000}), 0, "5000000000", true},  // beyond int: the lenient default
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
    // Indexing a number gives null and its map view is empty, so chained lookups need no check of
    // the kind at each step.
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

// Kinds share their storage; assigning a value from inside itself, or over another kind, must
// neither leak nor read freed memory (the sanitizer build checks both).
TEST(ValueTest, AssigningAcrossKindsAndFromInsideItself) {
    // The text is long enough to need heap storage, so releasing the old map before the copy is
    // complete would touch freed memory.
    Value v(ValueMap{{"inner", Value(ValueVector{Value("a long text beyond the short-string buffer"), Value(2)})}});
    v = v["inner"];
    ASSERT_EQ(v.type(), Value::Type::Vector);
    EXPECT_EQ(v.at(0).asString(), "a long text beyond the short-string buffer");
    Value nested(ValueMap{{"k", Value(ValueMap{{"x", Value(7)}})}});
    // The source lives in a map that nested itself owns, so its content has to be taken out before
    // that map is destroyed.
    nested = std::move(nested.asValueMap()["k"]);
    EXPECT_EQ(nested["x"].asInt(), 7);
    Value text("text");
    text = Value(ValueMap{{"a", Value(1)}});
    EXPECT_EQ(text["a"].asInt(), 1);
    text = Value(2.5);
    EXPECT_DOUBLE_EQ(text.asDouble(), 2.5);
    // Unlike asString, asStringRef does not convert: 2.5 gives empty text here, not "2.5".
    EXPECT_EQ(text.asStringRef(), "");
    Value moved(std::string("moved away"));
    Value to(std::move(moved));
    EXPECT_TRUE(moved.isNull());
    EXPECT_EQ(to.asStringRef(), "moved away");
    to = to;
    EXPECT_EQ(to.asString(), "moved away");
}

// Map nodes come from per-thread pools; a map made on one thread and freed on another (a reply
// decoded off the main thread) must be whole on both.
TEST(ValueTest, MapsMadeOnOneThreadLiveOnAnother) {
    Value made;
    std::thread worker([&made] {
        ValueMap map;
        for (int i = 0; i < 2000; ++i) map.emplace("key" + std::to_string(i), Value(i));
        made = Value(std::move(map));
    });
    // The join makes the worker's write to made visible here and keeps the captured reference
    // valid for the thread's whole life.
    worker.join();
    ASSERT_EQ(made.size(), 2000u);
    EXPECT_EQ(made["key1999"].asInt(), 1999);
    // Frees the worker's 2000 nodes on this thread; the refill below then allocates here after
    // that foreign release.
    made = Value();
    ValueMap again;
    for (int i = 0; i < 2000; ++i) again.emplace("again" + std::to_string(i), Value(i));
    EXPECT_EQ(again.size(), 2000u);
}

TEST(ValueTest, NumbersOutOfTheirIntegerRangeReadAsZero) {
    // Each of these once converted with undefined behaviour or wrapped into a wrong value.
    struct Case {
        Value value;
        int64_t asInt64;
        int asInt;
        unsigned asUnsigned;
        uint8_t asByte;
    };
    // Each width checks its own range. INT_MAX + 1 is 2147483648, which is 0 as an int but intact
    // as unsigned, and -1 is 0 as unsigned instead of 4294967295. The double -2^63 fits int64_t
    // exactly while +2^63 is one too many. 255.9 is cut to 255 first and so still fits a byte.
    const std::vector<Case> cases = {
        {Value(1e300), 0, 0, 0, 0},
        {Value(-1e300), 0, 0, 0, 0},
        {Value(std::nan("")), 0, 0, 0, 0},
        {Value(HUGE_VALF), 0, 0, 0, 0},
        {Value(9223372036854775808.0), 0, 0, 0, 0},
        {Value(-9223372036854775808.0), INT64_MIN, 0, 0, 0},
        {Value(int64_t{INT_MAX} + 1), int64_t{INT_MAX} + 1, 0, 2147483648u, 0},
        {Value(int64_t{INT_MIN}), INT_MIN, INT_MIN, 0, 0},
        {Value(-1), -1, -1, 0, 0},
        {Value(256), 256, 256, 256, 0},
        {Value(255.9), 255, 255, 255, 255},
        {Value("99999999999999999999"), 0, 0, 0, 0},
        {Value("-9223372036854775808"), INT64_MIN, 0, 0, 0},
        {Value("-9223372036854775809"), 0, 0, 0, 0},
        {Value("9223372036854775807"), INT64_MAX, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.description());
        EXPECT_EQ(c.value.asInt64(), c.asInt64);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asUnsignedInt(), c.asUnsigned);
        EXPECT_EQ(c.value.asByte(), c.asByte);
    }
    EXPECT_EQ(engine::parseLeadingInt("-9223372036854775808"), INT64_MIN);
    // An overflowing run of digits gives 0, not the nearest limit, however long it is.
    EXPECT_EQ(engine::parseLeadingInt(std::string(20000, '9')), 0);
    EXPECT_EQ(engine::parseLeadingInt("  +42x"), 42);
}

TEST(ValueTest, TheStrictIntReadTakesOnlyWholeNumbersInRange) {
    EXPECT_EQ(Value(1).toInt(), 1);
    // A double passes when it has no fraction, so -7.0 is taken and 1.5 refused. Text and bools
    // are refused even where asInt would convert them, as it does true to 1.
    EXPECT_EQ(Value(-7.0).toInt(), -7);
    EXPECT_EQ(Value(uint8_t{9}).toInt(), 9);
    EXPECT_EQ(Value(int64_t{INT_MIN}).toInt(), INT_MIN);
    EXPECT_FALSE(Value(int64_t{INT_MAX} + 1).toInt());
    EXPECT_FALSE(Value(1.5).toInt());
    EXPECT_FALSE(Value(1e300).toInt());
    EXPECT_FALSE(Value(std::nan("")).toInt());
    EXPECT_FALSE(Value("1").toInt());
    EXPECT_FALSE(Value(true).toInt());
    EXPECT_FALSE(Value().toInt());
}
