#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "lib/SecureRandom.h"

namespace {

// One-time keys come from the cryptographic source: the right length, only the 62 letters, every
// letter about as likely as any other, and no two keys alike.
TEST(SecureRandomTest, KeysAreUniformOverTheSixtyTwoLettersAndNeverRepeat) {
    const std::string alphabet = qfn::SecureRandom::kAlphanumeric;
    ASSERT_EQ(alphabet.size(), 62u);
    std::map<char, int> counts;
    std::set<std::string> keys;
    constexpr int kKeys = 1000;
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = qfn::SecureRandom::alphanumeric(16);
        ASSERT_EQ(key.size(), 16u);
        for (char c : key) {
            ASSERT_NE(alphabet.find(c), std::string::npos) << c;
            ++counts[c];
        }
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), static_cast<size_t>(kKeys));
    // 16000 letters: about 258 each; a letter the draw favoured or skipped shows far outside this.
    EXPECT_EQ(counts.size(), 62u);
    for (const auto& [letter, count] : counts) {
        EXPECT_GT(count, 160) << letter;
        EXPECT_LT(count, 360) << letter;
    }
    EXPECT_EQ(qfn::SecureRandom::alphanumeric(0), "");
}

}  // namespace
