#include <gtest/gtest.h>

#include "battle/rules/ValueText.h"

namespace {

TEST(ValueTextTest, PartsReadLeniently) {
    const ValueText parts("12: 7:x:1.5:-3:4294967295:99999999999:inf:", ":");
    EXPECT_EQ(parts.size(), 9u);
    EXPECT_EQ(parts.getInt(0), 12);
    EXPECT_EQ(parts.getInt(1), 7) << "leading blanks are allowed";
    EXPECT_EQ(parts.getInt(2), 0);
    EXPECT_EQ(parts.getInt(3), 0) << "a fraction is no whole number";
    EXPECT_FLOAT_EQ(parts.getFloat(3), 1.5f);
    EXPECT_EQ(parts.getInt(4), -3);
    EXPECT_EQ(parts.getUnsigned(4), 0u) << "ids are never negative";
    EXPECT_EQ(parts.getUnsigned(5), 4294967295u);
    EXPECT_EQ(parts.getInt(6), 0) << "beyond the int range";
    EXPECT_EQ(parts.getUnsigned(6), 0u);
    EXPECT_FLOAT_EQ(parts.getFloat(7), 0.0f);
    EXPECT_EQ(parts.getString(8), "");
    EXPECT_EQ(parts.getInt(9), 0) << "past the end";
    EXPECT_EQ(parts.getString(42), "");
    EXPECT_FLOAT_EQ(parts.getFloat(42), 0.0f);
    EXPECT_EQ(ValueText("", ",").size(), 1u);
    EXPECT_TRUE(ValueText::isZeroText(""));
    EXPECT_TRUE(ValueText::isZeroText("0"));
    EXPECT_FALSE(ValueText::isZeroText("0:0"));
}

}  // namespace
