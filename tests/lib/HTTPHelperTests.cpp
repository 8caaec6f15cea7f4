#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "engine/FileSystem.h"
#include "engine/Settings.h"
#include "java/Object.h"
#include "lib/Base64.h"
#include "lib/CryptAES.h"
#include "lib/CryptRSA.h"
#include "lib/Hash.h"
#include "lib/HTTPHelperEx.h"
#include "lib/Identifier.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

class HTTPHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        HTTPHelperEx::destroyInstance();
        HTTPHelperEx::createInstance();
        helper = HTTPHelperEx::_instance;
        ASSERT_NE(helper, nullptr);
    }
    void TearDown() override { HTTPHelperEx::destroyInstance(); }

    support::TempPaths paths;
    HTTPHelperEx* helper = nullptr;
};

// The common keys every game request carries (the server refuses a request without them).
const std::string kCommon = R"("uuid":"","verUp_flg":1,"os_type":2,"update_flg":1,"change_day_flg":1,"mainte_flg":1)";
// The server's refusal of a digest that does not match the data.
constexpr int kCodeBadDigest = 90;

// A form post of the signed body, as the API client sends it; the server's parsed envelope.
engine::ValueMap post(const support::LocalServer& server, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", server.port());
    auto res = client.Post(path, body, "application/x-www-form-urlencoded");
    if (!res || res->status != 200) return {};
    return qfn::JSON::decodeObjectFromString(res->body);
}

TEST_F(HTTPHelperTest, KeysComeFromTheSettings) {
    const std::string key = HTTPHelperEx::kCryptAESKey();
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key, engine::Settings::shared().aesKey("http"));
}

TEST_F(HTTPHelperTest, RequestBodyCarriesADigestTheServerAccepts) {
    support::LocalServer server;
    ASSERT_TRUE(server.start()) << server.error();

    const std::string body = helper->genRequestData("{}", "digest", "data");
    ASSERT_TRUE(qfn::StrUtils::hasPrefix(body, "digest="));
    ASSERT_TRUE(qfn::StrUtils::hasSuffix(body, "&data=%7B%7D"));
    EXPECT_GT(body.size(), std::string("digest=&data=%7B%7D").size());

    // Accepted: the server finds the digest good (and then misses the common keys in "{}").
    engine::ValueMap reply = post(server, "/minigame/reg_push_id.php", body);
    EXPECT_TRUE(reply.count("c"));
    EXPECT_NE(reply["c"].asInt(), kCodeBadDigest);
    auto received = server.received("/minigame/reg_push_id.php");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].digestOk);
    EXPECT_EQ(received[0].data, "{}");

    // The digest of other text is refused: the digest is bound to the data it came with.
    const std::string params = "{" + kCommon + R"(,"push_id":"abc"})";
    const std::string forged = helper->genRequestData("{}", "digest", "data").substr(0, body.find("&data=")) +
                               "&data=" + qfn::StrUtils::urlEncode(params);
    EXPECT_EQ(post(server, "/minigame/reg_push_id.php", forged)["c"].asInt(), kCodeBadDigest);
    received = server.received("/minigame/reg_push_id.php");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[1].digestOk);
}

TEST_F(HTTPHelperTest, ReplySignatureVerifiesAndOneByteChangeIsRefused) {
    support::LocalServer server;
    ASSERT_TRUE(server.start()) << server.error();

    const std::string params = "{" + kCommon + R"(,"push_id":"token-1"})";
    engine::ValueMap reply = post(server, "/minigame/reg_push_id.php", helper->genRequestData(params, "digest", "data"));
    ASSERT_EQ(reply["c"].asInt(), 1);
    const std::vector<uint8_t> r = qfn::base64Decode(reply["r"].asString());
    const std::string result(r.begin(), r.end());
    const std::string signature = reply["h"].asString();
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(result)["push_id"].asString(), "token-1");

    EXPECT_TRUE(helper->verifyResponse(signature, result));
    for (size_t i : {size_t(0), result.size() / 2, result.size() - 1}) {
        std::string changed = result;
        changed[i] ^= 0x01;
        EXPECT_FALSE(helper->verifyResponse(signature, changed)) << i;
    }
    std::vector<uint8_t> sig = qfn::base64Decode(signature);
    sig[sig.size() / 2] ^= 0x80;
    EXPECT_FALSE(helper->verifyResponse(qfn::base64Encode(sig), result));
    EXPECT_FALSE(helper->verifyResponse("", result));
    EXPECT_FALSE(helper->verifyResponse("not base64!", result));
}

// A reply signed as another server may sign it: RSA-PSS over the MD5 hex text with the salt
// length given, by the private half of the development key pair.
std::string signedAs(const std::string& payload, int saltLength) {
    FILE* file = std::fopen(engine::Settings::shared().privateKeyFile().c_str(), "rb");
    EVP_PKEY* key = file ? PEM_read_PrivateKey(file, nullptr, nullptr, nullptr) : nullptr;
    if (file) std::fclose(file);
    const std::string hex = qfn::Hash::md5(payload);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EVP_PKEY_CTX* pctx = nullptr;
    size_t length = 0;
    std::vector<uint8_t> sig;
    if (key && EVP_DigestSignInit(md, &pctx, EVP_sha256(), nullptr, key) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, saltLength) == 1 &&
        EVP_DigestSign(md, nullptr, &length, reinterpret_cast<const uint8_t*>(hex.data()), hex.size()) == 1) {
        sig.resize(length);
        if (EVP_DigestSign(md, sig.data(), &length, reinterpret_cast<const uint8_t*>(hex.data()), hex.size()) != 1) sig.clear();
    }
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(key);
    return sig.empty() ? std::string() : qfn::base64Encode(sig);
}

// A signer may use any salt length: the envelope's check reads it from the signature.
TEST_F(HTTPHelperTest, AReplySignedWithTheDigestsSaltOrTheLongestVerifies) {
    const std::string result = R"({"push_id":"token-1"})";
    for (int salt : {RSA_PSS_SALTLEN_DIGEST, RSA_PSS_SALTLEN_MAX}) {
        SCOPED_TRACE(salt);
        const std::string signature = signedAs(result, salt);
        ASSERT_FALSE(signature.empty());
        EXPECT_TRUE(helper->verifyResponse(signature, result));
        EXPECT_FALSE(helper->verifyResponse(signature, R"({"push_id":"token-2"})"));
    }
}

TEST_F(HTTPHelperTest, WithoutKeyOrDigestNothingIsSigned) {
    qfn::HTTPHelper bare;
    EXPECT_EQ(bare.getMessageDigest("{}", true), "");
    EXPECT_EQ(bare.genRequestData("{}", "digest", "data"), "digest=&data=%7B%7D");
    EXPECT_FALSE(bare.verifyResponse("AAAA", "{}"));
    EXPECT_FALSE(bare.setCryptRSA("other/missing_key.der"));
    bare.setHashGenerator(qfn::HL_MD5);
    EXPECT_EQ(bare.getMessageDigest("{}", false), "");
}

TEST_F(HTTPHelperTest, DigestIsUrlEncodedOnlyWhenAsked) {
    const std::string plain = helper->getMessageDigest("{\"a\":1}", false);
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(qfn::base64Decode(plain).size(), 256u);  // one RSA-2048 block
    const std::string encoded = helper->getMessageDigest("{\"a\":1}", true);
    EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos);
}

TEST_F(HTTPHelperTest, UserAgentBeforeRegistrationEncryptsAnEmptyUuid) {
    const std::string key = HTTPHelperEx::kCryptAESKey();
    const std::string ua = helper->genUserAgent(std::string(), key);
    auto& settings = engine::Settings::shared();
    const std::string prefix = settings.productName() + "_ver" + settings.buildVersion() + ":";
    ASSERT_TRUE(qfn::StrUtils::hasPrefix(ua, prefix)) << ua;

    // "<product>_ver<build>:<A>:<B>:<C><what the Java side adds>"
    std::vector<std::string> fields = qfn::StrUtils::split(ua.substr(prefix.size()), ":");
    ASSERT_GE(fields.size(), 3u);
    const std::string cidAndSuffix = ua.substr(prefix.size() + fields[0].size() + fields[1].size() + 2);
    const std::string cid = qfn::Identifier::getCID("");
    ASSERT_FALSE(cid.empty());
    EXPECT_TRUE(qfn::StrUtils::hasPrefix(cidAndSuffix, cid));
    EXPECT_GT(cidAndSuffix.size(), cid.size());  // the Java helper completed it

    // A: a sealed empty text (nonce and tag only) that opens under the key.
    const std::vector<uint8_t> sealedUuid = qfn::base64Decode(fields[0]);
    EXPECT_EQ(sealedUuid.size(), 12u + 16u);
    EXPECT_EQ(qfn::decAES128AndBase64(key, fields[0]), "");
    EXPECT_EQ(qfn::base64Decode(qfn::encAES128AndBase64(key, "x")).size(), 12u + 1u + 16u);
    // B: the virtual device id; C: an encrypted random UUID.
    EXPECT_EQ(qfn::decAES128AndBase64(key, fields[1]), qfn::Identifier::getVirtualUDID());
    EXPECT_EQ(qfn::decAES128AndBase64(key, cid).size(), 36u);

    // A registered uuid and the integer form.
    const std::string registered = helper->genUserAgent(std::string("uuid-123"), key);
    EXPECT_EQ(qfn::decAES128AndBase64(key, qfn::StrUtils::split(registered.substr(prefix.size()), ":")[0]),
              "uuid-123");
    const std::string numbered = helper->genUserAgent(42LL, key);
    EXPECT_EQ(qfn::decAES128AndBase64(key, qfn::StrUtils::split(numbered.substr(prefix.size()), ":")[0]), "42");
}

// A second key pair, as when the app ships a new public key.
std::string writeOtherPublicKey(const std::string& path) {
    EVP_PKEY* other = EVP_RSA_gen(1024);  // any other key will do; small is quick to make
    unsigned char* der = nullptr;
    int length = i2d_PUBKEY(other, &der);
    std::vector<uint8_t> bytes(der, der + length);
    OPENSSL_free(der);
    EVP_PKEY_free(other);
    engine::FileSystem::shared().writeBytes(path, bytes);
    return path;
}

TEST_F(HTTPHelperTest, LoadingASecondKeyReplacesTheFirst) {
    support::LocalServer server;
    ASSERT_TRUE(server.start()) << server.error();
    engine::ValueMap reply =
        post(server, "/minigame/reg_push_id.php", helper->genRequestData("{" + kCommon + "}", "digest", "data"));
    ASSERT_EQ(reply["c"].asInt(), 1);
    const std::vector<uint8_t> r = qfn::base64Decode(reply["r"].asString());
    const std::string result(r.begin(), r.end());
    const std::string signature = reply["h"].asString();

    const std::string otherKey = writeOtherPublicKey(paths.writable() + "other_key.der");
    qfn::CryptRSA rsa;
    const int before = java::Object::liveCount();
    ASSERT_TRUE(rsa.loadPublicKey(HTTPHelperEx::kCryptRSAKey));
    EXPECT_EQ(java::Object::liveCount(), before + 1);
    ASSERT_TRUE(rsa.loadPublicKey(otherKey));
    EXPECT_EQ(java::Object::liveCount(), before + 1);  // the first key's reference is gone

    // Through the helper: the server's signature no longer holds under the new key.
    ASSERT_TRUE(helper->verifyResponse(signature, result));
    ASSERT_TRUE(helper->setCryptRSA(otherKey));
    EXPECT_FALSE(helper->verifyResponse(signature, result));
    ASSERT_TRUE(helper->setCryptRSA(HTTPHelperEx::kCryptRSAKey));
    EXPECT_TRUE(helper->verifyResponse(signature, result));

    // A key that cannot be loaded leaves none: nothing is signed with a stale key.
    EXPECT_FALSE(rsa.loadPublicKey("other/no_such_key.der"));
    EXPECT_FALSE(rsa.hasPublicKey());
    EXPECT_EQ(java::Object::liveCount(), before);
}

TEST(CryptAES, RoundTripKeysAndTampering) {
    const std::string key = "0123456789abcdef";
    const std::string sealed = qfn::encAES128AndBase64(key, "秘密のデータ");
    EXPECT_EQ(qfn::decAES128AndBase64(key, sealed), "秘密のデータ");
    EXPECT_EQ(qfn::decAES128AndBase64("fedcba9876543210", sealed), "");
    std::vector<uint8_t> bytes = qfn::base64Decode(sealed);
    bytes[14] ^= 1;
    EXPECT_EQ(qfn::decAES128AndBase64(key, qfn::base64Encode(bytes)), "");
    // A key of another length is no key: nothing is encrypted.
    EXPECT_EQ(qfn::encAES128AndBase64("short", "x"), "");
    EXPECT_EQ(qfn::encAES128AndBase64("", "x"), "");

    qfn::CryptAES aes(key);
    qfn::CryptAES copy(aes);
    qfn::CryptAES moved(std::move(aes));
    EXPECT_TRUE(copy.hasKey());
    EXPECT_TRUE(moved.hasKey());
    EXPECT_EQ(copy.decrypt(moved.encrypt(std::vector<uint8_t>{1, 2, 3})), (std::vector<uint8_t>{1, 2, 3}));
    copy.setKey(static_cast<const uint8_t*>(nullptr));
    EXPECT_FALSE(copy.hasKey());
    EXPECT_TRUE(copy.encrypt(std::vector<uint8_t>{1}).empty());
    copy = moved;
    EXPECT_TRUE(copy.hasKey());
}

}  // namespace
