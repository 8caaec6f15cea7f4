/*
 * Checks the digest and Base64 helpers against fixed expected texts, known lengths and each other,
 * without a fixture or shared state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "lib/Base64.h"
#include "lib/Hash.h"
#include "lib/HashGenerator.h"

namespace {

// Reference digests of "abc" and "" (FIPS 180 and RFC 1321 test vectors).
TEST(Hash, KnownDigests) {
    EXPECT_EQ(qfn::Hash::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(qfn::Hash::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(qfn::Hash::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(qfn::Hash::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The explicit length 3 keeps the NUL inside the string; hashing that stopped there would give
    // the digest of "a".
    EXPECT_EQ(qfn::Hash::md5(std::string("a\0b", 3)).size(), 32u);
    EXPECT_NE(qfn::Hash::md5(std::string("a\0b", 3)), qfn::Hash::md5("a"));
}

TEST(HashGenerator, SelectorPicksTheAlgorithm) {
    struct Case {
        qfn::HL_Wrappertype type;
        // Hex digits, two per digest byte: SHA-384 gives 48 bytes, so 96.
        size_t length;
    };
    for (Case c : {Case{qfn::HL_MD5, 32}, Case{qfn::HL_SHA1, 40}, Case{qfn::HL_SHA256, 64},
                   Case{qfn::HL_SHA384, 96}, Case{qfn::HL_SHA512, 128}}) {
        auto generator = qfn::HashGenerator::create(c.type);
        ASSERT_TRUE(generator);
        EXPECT_EQ(generator->hexLength(), c.length);
        EXPECT_EQ(generator->hexDigest("abc").size(), c.length);
    }
    EXPECT_EQ(qfn::HL_MD5, 0);
    EXPECT_EQ(qfn::HashGenerator::create(qfn::HL_MD5)->hexDigest("abc"), qfn::Hash::md5("abc"));
    // No algorithm has selector 42, so create returns a null pointer.
    EXPECT_FALSE(qfn::HashGenerator::create(static_cast<qfn::HL_Wrappertype>(42)));
}

TEST(Base64, RoundTripAndRejectsNonBase64) {
    // Nine bytes fill three groups exactly, so no padding appears; 250 starts with the bits
    // 111110, giving '+', and 253 with 111111, giving '/'.
    const std::vector<uint8_t> bytes{0, 1, 2, 250, 251, 252, 253, 254, 255};
    const std::string text = qfn::base64Encode(bytes);
    EXPECT_EQ(text, "AAEC+vv8/f7/");
    EXPECT_EQ(qfn::base64Decode(text), bytes);
    EXPECT_EQ(qfn::base64Encode(std::string("ab")), "YWI=");
    EXPECT_EQ(qfn::base64Encode(std::vector<uint8_t>{}), "");
    EXPECT_TRUE(qfn::base64Decode("").empty());
    // One bad character empties the whole result, which then looks the same as decoding "".
    EXPECT_TRUE(qfn::base64Decode("YW*=").empty());
}

}  // namespace
