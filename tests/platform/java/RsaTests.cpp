/*
 * Tests the app's RSA class from both ends. The Java side loads the public key, encrypts and
 * verifies, while OpenSSL plays the server here, decrypting and signing with the private key. Data
 * crosses in both directions: ciphertext from Java must open with the private key, and signatures
 * made with it must verify in Java. The two halves come from the key files named in the settings,
 * except in the last test, which generates a second pair and also watches the number of live Java
 * objects.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "engine/Settings.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/Crypto.h"

namespace {

using namespace java;
namespace fs = std::filesystem;

const char* kRsa = classes::kQfnCryptoRSA;
const char* kLoad = "(Ljava/lang/String;)Ljava/security/PublicKey;";
const char* kEncrypt = "(Ljava/security/PublicKey;[B)[B";
const char* kVerify = "(Ljava/security/PublicKey;[B[B)Z";

// The other half of the key pair, as the server holds it.
struct PrivateKey {
    EVP_PKEY* key = nullptr;
    explicit PrivateKey(EVP_PKEY* k) : key(k) {}
    // A file that cannot be opened or parsed gives a null key and not an exception, so the caller
    // has to check it, as SetUp does.
    static PrivateKey fromFile(const std::string& path) {
        FILE* f = std::fopen(path.c_str(), "rb");
        EVP_PKEY* k = f ? PEM_read_PrivateKey(f, nullptr, nullptr, nullptr) : nullptr;
        if (f) std::fclose(f);
        return PrivateKey(k);
    }
    ~PrivateKey() { EVP_PKEY_free(key); }
    PrivateKey(PrivateKey&& o) noexcept : key(o.key) { o.key = nullptr; }

    // Decrypts with OAEP padding and SHA-256, the same choice the encrypting side must make. A
    // failure at any step gives an empty result, which one test uses to show that a key does not
    // fit.
    Bytes decrypt(const Bytes& cipher) const {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
        size_t length = 0;
        Bytes out;
        if (EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1 &&
            EVP_PKEY_decrypt(ctx, nullptr, &length, cipher.data(), cipher.size()) == 1) {
            out.resize(length);
            // The second call sets length to the true size, so the buffer shrinks to the message:
            // 32 bytes for an MD5 digest in hex.
            if (EVP_PKEY_decrypt(ctx, out.data(), &length, cipher.data(), cipher.size()) == 1) out.resize(length);
            else out.clear();
        }
        EVP_PKEY_CTX_free(ctx);
        return out;
    }

    // The server's signature, with a salt as long as the digest unless told otherwise.
    Bytes sign(const Bytes& data, int saltLength = RSA_PSS_SALTLEN_DIGEST) const {
        EVP_MD_CTX* md = EVP_MD_CTX_new();
        // Filled in by EVP_DigestSignInit and owned by md, so freeing md is enough.
        EVP_PKEY_CTX* pctx = nullptr;
        size_t length = 0;
        Bytes sig;
        if (EVP_DigestSignInit(md, &pctx, EVP_sha256(), nullptr, key) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, saltLength) == 1 &&
            EVP_DigestSign(md, nullptr, &length, data.data(), data.size()) == 1) {
            sig.resize(length);
            if (EVP_DigestSign(md, sig.data(), &length, data.data(), data.size()) == 1) sig.resize(length);
        }
        EVP_MD_CTX_free(md);
        return sig;
    }
};

class QfnCryptoRSATest : public ::testing::Test {
protected:
    void SetUp() override {
        publicPath = engine::Settings::shared().publicKeyFile();
        ASSERT_TRUE(fs::exists(publicPath)) << "the settings name a public key file";
        // The temporary's key moves into the heap object, leaving the temporary with null to free.
        server = std::make_unique<PrivateKey>(PrivateKey::fromFile(engine::Settings::shared().privateKeyFile()));
        ASSERT_NE(server->key, nullptr);
    }

    std::string publicPath;
    std::unique_ptr<PrivateKey> server;
};

TEST_F(QfnCryptoRSATest, EncryptedDigestsOpenWithThePrivateKey) {
    ObjectRef key = callStaticObject(kRsa, "loadPublicKey", kLoad, {Value(publicPath)});
    ASSERT_NE(key, nullptr);
    std::string digest = Crypto::md5Hex("{\"uuid\":\"\"}");
    Bytes cipher = callStaticBytes(kRsa, "encrypt", kEncrypt, {Value(key), Value(toBytes(digest))});
    // RSA output is as long as the modulus: 2048 bits make 256 bytes, whatever the size of the
    // input.
    EXPECT_EQ(cipher.size(), 256u);
    // OAEP mixes in random bytes, so the ciphertext differs from run to run and can only be
    // checked by opening it.
    EXPECT_EQ(toText(server->decrypt(cipher)), digest);
}

TEST_F(QfnCryptoRSATest, VerifyAcceptsTheServersSignatureOnlyOverTheSameBytes) {
    ObjectRef key = callStaticObject(kRsa, "loadPublicKey", kLoad, {Value(publicPath)});
    Bytes data = toBytes(Crypto::md5Hex("{\"updated\":true}"));
    Bytes sig = server->sign(data);
    EXPECT_TRUE(callStaticBool(kRsa, "verify", kVerify, {Value(key), Value(data), Value(sig)}));

    Bytes otherData = data;
    // Flipping one bit is enough: the signature covers the exact bytes of the digest text.
    otherData[0] ^= 0x01;
    EXPECT_FALSE(callStaticBool(kRsa, "verify", kVerify, {Value(key), Value(otherData), Value(sig)}));
    Bytes otherSig = sig;
    otherSig[10] ^= 0x01;
    EXPECT_FALSE(callStaticBool(kRsa, "verify", kVerify, {Value(key), Value(data), Value(otherSig)}));
    // An empty signature and a null key are answered with false, like any other mismatch.
    EXPECT_FALSE(callStaticBool(kRsa, "verify", kVerify, {Value(key), Value(data), Value(Bytes{})}));
    EXPECT_FALSE(callStaticBool(kRsa, "verify", kVerify, {Value(), Value(data), Value(sig)}));
}

// Signers may choose the salt length (the digest's, the longest the key allows, none at all):
// the salt is read back from the signature, so every one of them verifies, and each still fails
// over other bytes.
TEST_F(QfnCryptoRSATest, VerifyAcceptsEverySaltLengthTheSignerChose) {
    ObjectRef key = callStaticObject(kRsa, "loadPublicKey", kLoad, {Value(publicPath)});
    ASSERT_NE(key, nullptr);
    const Bytes data = toBytes(Crypto::md5Hex("{\"salt\":true}"));
    Bytes otherData = data;
    otherData[5] ^= 0x01;
    // A 2048-bit key and SHA-256 leave room for at most 256 - 32 - 2 = 222 bytes of salt.
    const struct {
        int saltLength;
        const char* name;
    } cases[] = {{RSA_PSS_SALTLEN_DIGEST, "the digest's (32)"}, {RSA_PSS_SALTLEN_MAX, "the maximum (222)"},
                 {0, "none"}, {20, "20 bytes"}, {222, "222 bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes sig = server->sign(data, c.saltLength);
        // The salt is packed inside the padded block, so its length does not change the size of
        // the signature.
        ASSERT_EQ(sig.size(), 256u);
        EXPECT_TRUE(callStaticBool(kRsa, "verify", kVerify, {Value(key), Value(data), Value(sig)}));
        EXPECT_FALSE(callStaticBool(kRsa, "verify", kVerify, {Value(key), Value(otherData), Value(sig)}));
    }
}

TEST_F(QfnCryptoRSATest, UnreadableKeysGiveNull) {
    EXPECT_EQ(callStaticObject(kRsa, "loadPublicKey", kLoad, {Value("/no/such/public_key.der")}), nullptr);
    // This overload takes the DER bytes themselves in place of a path.
    EXPECT_EQ(callStaticObject(kRsa, "loadPublicKey", "([B)Ljava/security/PublicKey;", {Value(toBytes("not DER"))}),
              nullptr);
    // Encrypting with the null that a failed load returns gives no bytes.
    EXPECT_TRUE(callStaticBytes(kRsa, "encrypt", kEncrypt, {Value(), Value(toBytes("x"))}).empty());
}

TEST_F(QfnCryptoRSATest, ASecondKeyReplacesTheFirst) {
    // A second pair, as when the app ships a new key.
    EVP_PKEY* other = EVP_RSA_gen(2048);
    ASSERT_NE(other, nullptr);
    unsigned char* der = nullptr;
    // Because der is null, OpenSSL allocates the buffer itself. It is copied into otherDer and
    // then has to be released with OPENSSL_free.
    int derLength = i2d_PUBKEY(other, &der);
    Bytes otherDer(der, der + derLength);
    OPENSSL_free(der);
    // Takes ownership of other, which is freed when the test ends.
    PrivateKey otherServer(other);

    // Only differences from this starting count are compared, since other objects may already be
    // alive.
    int before = Object::liveCount();
    ObjectRef held = callStaticObject(kRsa, "loadPublicKey", kLoad, {Value(publicPath)});
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(Object::liveCount(), before + 1);
    // The holder drops its reference to the first key when it takes the second.
    held = callStaticObject(kRsa, "loadPublicKey", "([B)Ljava/security/PublicKey;", {Value(otherDer)});
    ASSERT_NE(held, nullptr);
    // The second key adds one object and the assignment releases the first, so the count is again
    // one above the start. A key still referenced elsewhere would make it two.
    EXPECT_EQ(Object::liveCount(), before + 1);

    Bytes cipher = callStaticBytes(kRsa, "encrypt", kEncrypt, {Value(held), Value(toBytes("digest"))});
    EXPECT_EQ(toText(otherServer.decrypt(cipher)), "digest");
    // The first private key cannot open what was encrypted for the second, which shows that the
    // new key was really used.
    EXPECT_TRUE(server->decrypt(cipher).empty());
    held.reset();
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
