/*
 * Covers a set of static helpers for number formatting, text, touches and compressed JSON, mostly
 * by comparing results with literal values. Comma grouping runs as a parameterized test, one case
 * per row. The inflate tests build their input with a local zlib and Base64 helper, then damage or
 * enlarge it to reach the ways decoding can be refused.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "engine/Touch.h"
#include "lib/Base64.h"
#include "support/EngineFixture.h"
#include "ui/SystemUtils.h"

namespace {

struct CommaCase {
    int number;
    int group;
    std::string text;
};

class IntToCommaStringTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(IntToCommaStringTest, GroupsFromTheRight) {
    EXPECT_EQ(SystemUtils::intToCommaString(GetParam().number, GetParam().group), GetParam().text);
}

// Groups are counted from the right, so 12345 in twos gives 45, 23 and a lone 1. Negative numbers
// and a group size of 0 come back without commas.
INSTANTIATE_TEST_SUITE_P(Cases, IntToCommaStringTest, ::testing::Values(
    CommaCase{1234567, 3, "1,234,567"},
    CommaCase{123, 3, "123"},
    CommaCase{0, 3, "0"},
    CommaCase{1000, 3, "1,000"},
    CommaCase{999999, 3, "999,999"},
    CommaCase{-1234, 3, "-1234"},
    CommaCase{12345, 2, "1,23,45"},
    CommaCase{12345, 0, "12345"}));

TEST(SystemUtils, DigitsAndDecomposition) {
    EXPECT_EQ(SystemUtils::getDigit(999), 3);
    EXPECT_EQ(SystemUtils::getDigit(1000), 4);
    EXPECT_EQ(SystemUtils::getDigit(0), 1);
    EXPECT_EQ(SystemUtils::getDigit(-5), 0);
    // The largest 32-bit int: a count that multiplied a limit by ten past this value would
    // overflow.
    EXPECT_EQ(SystemUtils::getDigit(2147483647), 10);
    EXPECT_EQ(SystemUtils::getDecomposeNumber(0), std::vector<int>{0});
    // Digits come out lowest first.
    EXPECT_EQ(SystemUtils::getDecomposeNumber(1205), (std::vector<int>{5, 0, 2, 1}));
    EXPECT_TRUE(SystemUtils::getDecomposeNumber(-1).empty());
}

TEST(SystemUtils, StringToIntsAppendsAtoiValues) {
    // The 9 shows that results are appended and the vector is not cleared. Each character of the
    // last argument is a separator, and a piece without a leading number, such as x, becomes 0.
    std::vector<int> out{9};
    SystemUtils::convertStringToVectorInt(out, "1:22:x:-3,4", ":,");
    EXPECT_EQ(out, (std::vector<int>{9, 1, 22, 0, -3, 4}));
    SystemUtils::convertStringToVectorInt(out, "", ":");
    EXPECT_EQ(out.size(), 6u);
    SystemUtils::convertStringToVectorInt(out, "7abc", ":");
    EXPECT_EQ(out.back(), 7);
}

TEST(SystemUtils, TextHelpers) {
    EXPECT_EQ(SystemUtils::replaceLineFeed("一行目#n二行目#n"), "一行目\n二行目\n");
    // Counts characters, not bytes: three of 3 bytes each and three of 1 byte make 12 bytes but 6
    // characters.
    EXPECT_EQ(SystemUtils::getUtf8StrLength("通信中abc"), 6u);
    EXPECT_TRUE(SystemUtils::isStringZero(""));
    EXPECT_TRUE(SystemUtils::isStringZero("0"));
    EXPECT_FALSE(SystemUtils::isStringZero("00"));
    EXPECT_FALSE(SystemUtils::isStringZero("1"));
}

class SystemUtilsTouch : public support::EngineFixture {};

TEST_F(SystemUtilsTouch, MovesOnlyBeyondFivePoints) {
    engine::Handle<engine::Touch> touch(engine::Touch::create(1, {100, 100}));
    EXPECT_FALSE(SystemUtils::touchMovedCheck(touch.get()));
    touch->moveTo({103, 104});  // exactly 5 away
    EXPECT_FALSE(SystemUtils::touchMovedCheck(touch.get()));
    // Distance is taken from where the touch began: 5.5 from there, but only about 3.4 from the
    // previous point.
    touch->moveTo({100, 105.5f});
    EXPECT_TRUE(SystemUtils::touchMovedCheck(touch.get()));
    EXPECT_FALSE(SystemUtils::touchMovedCheck(nullptr));
}

// compressBound gives the worst-case size for the buffer; compress2 then overwrites `size` with
// the real length, and the resize drops the unused tail before encoding.
std::string deflateToBase64(const std::string& text) {
    uLongf size = compressBound(uLong(text.size()));
    std::vector<uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), 9), Z_OK);
    out.resize(size);
    return qfn::base64Encode(out);
}

TEST(SystemUtils, InflateDecodesCompressedJson) {
    const std::string json = R"({"commands":[{"cmd":"talk","text":"こんにちは"}],"count":2})";
    engine::ValueMap map = SystemUtils::inflate(deflateToBase64(json));
    EXPECT_EQ(map["count"].asInt(), 2);
    EXPECT_EQ(map["commands"].at(0)["text"].asString(), "こんにちは");
}

TEST(SystemUtils, InflateRefusesBrokenTruncatedAndOversizedData) {
    EXPECT_TRUE(SystemUtils::inflate("").empty());
    EXPECT_TRUE(SystemUtils::inflate("not base64 at all!").empty());
    EXPECT_TRUE(SystemUtils::inflate(qfn::base64Encode(std::string("plain text, not zlib"))).empty());

    std::vector<uint8_t> whole = qfn::base64Decode(deflateToBase64(R"({"a":1})"));
    // A zlib stream ends in a 4-byte checksum, so cutting 5 bytes also removes the last byte of
    // the compressed data.
    whole.resize(whole.size() - 5);
    EXPECT_TRUE(SystemUtils::inflate(qfn::base64Encode(whole)).empty());

    // Inflating to more than the limit stops instead of exhausting memory.
    std::string huge = "{\"pad\":\"" + std::string(SystemUtils::kMaxInflatedSize + 1024, ' ') + "\"}";
    // The JSON is well formed and its run of spaces compresses to very little, so the inflated
    // size is what gets it refused.
    EXPECT_TRUE(SystemUtils::inflate(deflateToBase64(huge)).empty());
    // Inflated text that is not an object.
    EXPECT_TRUE(SystemUtils::inflate(deflateToBase64("[1,2]")).empty());
}

}  // namespace
