/*
 * Checks the encryption helper of a Java class by calling its two static methods through the Java
 * call layer, with the key and data passed as byte arrays. Failure shows as an empty result.
 */
#include <gtest/gtest.h>

#include "java/Calls.h"
#include "java/ClassNames.h"

namespace {

using namespace java;

const Bytes kKey = toBytes("0123456789abcdef");

// The signature string stands for two byte arrays in and one out.
Bytes encrypt(const Bytes& key, const Bytes& data) {
    return callStaticBytes(classes::kQfnHelper, "encryptAES", "([B[B)[B", {Value(key), Value(data)});
}

Bytes decrypt(const Bytes& key, const Bytes& data) {
    return callStaticBytes(classes::kQfnHelper, "decryptAES", "([B[B)[B", {Value(key), Value(data)});
}

TEST(QfnHelperAes, RoundTrip) {
    for (std::string text : {std::string("a"), std::string("ユーザー 12345"), std::string(1000, 'x')}) {
        Bytes sealed = encrypt(kKey, toBytes(text));
        // Twelve bytes of nonce, as many bytes as the text has, and a tag of sixteen: "a" seals to
        // 29 bytes.
        EXPECT_EQ(sealed.size(), 12 + text.size() + 16);
        EXPECT_EQ(toText(decrypt(kKey, sealed)), text);
    }
}

TEST(QfnHelperAes, TheSameTextSealsDifferentlyEachTime) {
    EXPECT_NE(encrypt(kKey, toBytes("uuid")), encrypt(kKey, toBytes("uuid")));
}

TEST(QfnHelperAes, TamperedDataDecryptsToEmpty) {
    Bytes sealed = encrypt(kKey, toBytes("{\"score\":100}"));
    // A byte of the nonce, of the ciphertext and of the tag.
    for (size_t at : {size_t(0), size_t(12), sealed.size() - 1}) {
        Bytes changed = sealed;
        changed[at] ^= 0x01;
        EXPECT_TRUE(decrypt(kKey, changed).empty()) << "byte " << at;
    }
    Bytes cut(sealed.begin(), sealed.end() - 1);
    EXPECT_TRUE(decrypt(kKey, cut).empty());
    // This key has the right length, so it is the tag check that must refuse it.
    EXPECT_TRUE(decrypt(toBytes("fedcba9876543210"), sealed).empty());
}

TEST(QfnHelperAes, KeysOfAnotherLengthAndShortDataGiveEmpty) {
    EXPECT_TRUE(encrypt(toBytes("short"), toBytes("text")).empty());
    // Seventeen bytes, one more than kKey.
    EXPECT_TRUE(encrypt(toBytes("0123456789abcdef0"), toBytes("text")).empty());
    EXPECT_TRUE(decrypt(kKey, toBytes("too short")).empty());
    EXPECT_TRUE(decrypt(kKey, {}).empty());
}

}  // namespace
