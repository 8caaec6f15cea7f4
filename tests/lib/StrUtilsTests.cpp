#include <gtest/gtest.h>

#include "lib/StrUtils.h"

using qfn::StrUtils;
using Fields = std::vector<std::string>;

namespace {

struct SplitCase {
    std::string text;
    std::string delimiters;
    Fields fields;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, KeepsEveryField) {
    const auto& c = GetParam();
    EXPECT_EQ(StrUtils::split(c.text, c.delimiters), c.fields);
    engine::ValueVector values = StrUtils::splitToValues(c.text, c.delimiters);
    ASSERT_EQ(values.size(), c.fields.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].type(), engine::Value::Type::String);
        EXPECT_EQ(values[i].asString(), c.fields[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitTest, ::testing::Values(
    SplitCase{"a,b,,c", ",", {"a", "b", "", "c"}},
    SplitCase{"a,", ",", {"a", ""}},
    SplitCase{",a", ",", {"", "a"}},
    SplitCase{"", ",", {""}},
    SplitCase{",", ",", {"", ""}},
    SplitCase{"1:2,3", ",:", {"1", "2", "3"}},
    SplitCase{"1:2,,3:", ",:", {"1", "2", "", "3", ""}},
    SplitCase{"abc", "", {"abc"}},
    SplitCase{"abc", ",", {"abc"}}));

struct SeparateCase {
    std::string text;
    std::string separator;
    Fields fields;
};

class SeparateTest : public ::testing::TestWithParam<SeparateCase> {};

TEST_P(SeparateTest, CutsAtWholeSeparator) {
    const auto& c = GetParam();
    EXPECT_EQ(StrUtils::separate(c.text, c.separator), c.fields);
    EXPECT_EQ(StrUtils::separateToValues(c.text, c.separator).size(), c.fields.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparateTest, ::testing::Values(
    SeparateCase{"a::b::", "::", {"a", "b", ""}},
    SeparateCase{"a", "::", {"a"}},
    SeparateCase{":", "::", {":"}},
    SeparateCase{"::a", "::", {"", "a"}},
    SeparateCase{"a:::b", "::", {"a", ":b"}},  // no overlap: the scan resumes after each match
    SeparateCase{"a::::b", "::", {"a", "", "b"}},
    SeparateCase{"abc", "", {"abc"}},
    SeparateCase{"", "::", {""}}));

TEST(StrUtilsTrim, RemovesMaskCharacters) {
    const std::string mask = StrUtils::kDefCharMask;
    EXPECT_EQ(StrUtils::trim(" \t a b \r\n\v", mask), "a b");
    EXPECT_EQ(StrUtils::ltrim(" \t a b \r\n", mask), "a b \r\n");
    EXPECT_EQ(StrUtils::rtrim(" \t a b \r\n", mask), " \t a b");
    EXPECT_EQ(StrUtils::trim(" \r\n\t\v", mask), "");
    EXPECT_EQ(StrUtils::trim("xxaxx", "x"), "a");

    std::string inPlace = "  line\r";
    StrUtils::trim(&inPlace, mask);
    EXPECT_EQ(inPlace, "line");
}

TEST(StrUtilsAffix, EmptyOrLongerNeverMatches) {
    EXPECT_TRUE(StrUtils::hasPrefix("image/UI/a.png", "image/"));
    EXPECT_TRUE(StrUtils::hasSuffix("image/UI/a.png", ".png"));
    EXPECT_FALSE(StrUtils::hasPrefix("abc", ""));
    EXPECT_FALSE(StrUtils::hasSuffix("abc", ""));
    EXPECT_FALSE(StrUtils::hasPrefix("ab", "abc"));
    EXPECT_FALSE(StrUtils::hasSuffix("bc", "abc"));
    EXPECT_FALSE(StrUtils::hasSuffix("abc", "ab"));
}

struct ReplaceCase {
    std::string text, search, replacement, result;
};

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, NeverSearchesTheReplacement) {
    const auto& c = GetParam();
    EXPECT_EQ(StrUtils::replaceAll(c.text, c.search, c.replacement), c.result);
    std::string inPlace = c.text;
    StrUtils::replaceAll(&inPlace, c.search, c.replacement);
    EXPECT_EQ(inPlace, c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTest, ::testing::Values(
    ReplaceCase{"aaa", "a", "aa", "aaaaaa"},
    ReplaceCase{"a#nb#n", "#n", "\n#n", "a\n#nb\n#n"},
    ReplaceCase{"abc", "", "x", "abc"},
    ReplaceCase{"abcabc", "bc", "", "aa"},
    ReplaceCase{"xyz", "q", "r", "xyz"}));

TEST(StrUtilsUrl, FormAndRawEncodingDifferOnSpaceAndTilde) {
    EXPECT_EQ(StrUtils::urlEncode("a b~"), "a+b%7E");
    EXPECT_EQ(StrUtils::rawUrlEncode("a b~"), "a%20b~");
    EXPECT_EQ(StrUtils::urlEncode("{}"), "%7B%7D");
    EXPECT_EQ(StrUtils::urlEncode("A-z_0.9"), "A-z_0.9");
    EXPECT_EQ(StrUtils::urlEncode("a+b=c&d/"), "a%2Bb%3Dc%26d%2F");
    // Bytes above 0x7F are escaped one by one, upper-case hex.
    EXPECT_EQ(StrUtils::urlEncode("\xE3\x81\x82"), "%E3%81%82");
    EXPECT_EQ(StrUtils::rawUrlEncode(std::string("\0\xff", 2)), "%00%FF");
}

struct NumberCase {
    int64_t number;
    std::string text;
};

class NumberFormatTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormatTest, GroupsOfThree) {
    EXPECT_EQ(StrUtils::numberFormat(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberFormatTest, ::testing::Values(
    NumberCase{0, "0"},
    NumberCase{999, "999"},
    NumberCase{1000, "1,000"},
    NumberCase{-1000000, "-1,000,000"},
    NumberCase{1234567, "1,234,567"},
    NumberCase{-1234, "-1,234"},
    NumberCase{-999, "-999"},
    NumberCase{INT64_MIN, "-9,223,372,036,854,775,808"}));

TEST(StrUtilsUtf8, CountsCharactersByLeadBytes) {
    EXPECT_EQ(StrUtils::utf8Length(""), 0u);
    EXPECT_EQ(StrUtils::utf8Length("abc"), 3u);
    EXPECT_EQ(StrUtils::utf8Length("通信中"), 3u);
    EXPECT_EQ(StrUtils::utf8Length("a\xC3\xA9" "b"), 3u);       // é
    EXPECT_EQ(StrUtils::utf8Length("\xF0\x9F\x98\x80!"), 2u);    // emoji and "!"
}

TEST(StrUtilsHex, DigitsOfBothCasesOthersAsZero) {
    EXPECT_EQ(StrUtils::hexToDec32("ff"), 255u);
    EXPECT_EQ(StrUtils::hexToDec32("FF"), 255u);
    EXPECT_EQ(StrUtils::hexToDec32("1g"), 0x10u);
    EXPECT_EQ(StrUtils::hexToDec32("DEADBEEF"), 0xDEADBEEFu);
    EXPECT_EQ(StrUtils::hexToDec32("abc", 2), 0xABu);
    EXPECT_EQ(StrUtils::hexToDec32(""), 0u);
}

}  // namespace
