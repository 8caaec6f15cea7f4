#include <gtest/gtest.h>

#include <vector>

#include "data/master/MasterUtils.h"

namespace {

TEST(RewardStringTest, ItemsInTextOrder) {
    struct Case {
        const char* text;
        std::vector<RewardData> rewards;
    };
    const Case cases[] = {
        {"", {}},
        {"1:300:0", {{1, 300, 0}}},
        {"7:12:5,8:3:1", {{7, 12, 5}, {8, 3, 1}}},
        {"8:3:2,0:500:0", {{8, 3, 2}, {0, 500, 0}}},
        {"7:x:5", {{7, 0, 5}}},              // a part that is not a number reads 0
        {"7:12abc:5", {{7, 12, 5}}},         // read as atoi reads it
        {"1:300:0,,8:3", {{1, 300, 0}, {8, 3, 0}}},  // an empty item is skipped, a missing part reads 0
        {"1:300:0,", {{1, 300, 0}}},
        {",", {}},
        {"9", {{9, 0, 0}}},
        {"1:2:3:4", {{1, 2, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(MasterUtils::createRewardData(c.text), c.rewards) << c.text;
}

}  // namespace
