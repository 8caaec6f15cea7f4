#include <gtest/gtest.h>

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "lib/Hash.h"
#include "lib/Resource.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

using qfn::Resource;
using Bytes = std::vector<uint8_t>;

namespace {

// A producer of scrambled resources written from the format alone: salt, then the payload with
// its head XORed by the chained SHA-256 keystream of (previous digest, password, salt).
Bytes scramble(const Bytes& plain, const std::string& password, const Bytes& salt, size_t head) {
    std::string key;
    std::string previous;
    while (key.size() < 256) {
        previous = qfn::Hash::sha256(previous + password + std::string(salt.begin(), salt.end()));
        key += previous;
    }
    Bytes out = salt;
    for (size_t i = 0; i < plain.size(); ++i) {
        out.push_back(i < head ? uint8_t(plain[i] ^ uint8_t(key[i % 256])) : plain[i]);
    }
    return out;
}

Bytes pattern(size_t size) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = uint8_t((i * 131 + 7) & 0xFF);
    return b;
}

const Bytes kSalt{0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87, 0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F};

class ResourceTest : public support::EngineFixture {
protected:
    void TearDown() override {
        engine::TextureCache::shared().removeAll();
        support::EngineFixture::TearDown();
    }
    std::string writeScrambled(const std::string& name, const Bytes& plain, const std::string& password) {
        Bytes file = scramble(plain, password, kSalt, Resource::calcEncryptedSize(plain.size()));
        std::string path = paths.writable() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(engine::FileSystem::shared().writeBytes(path, file));
        return path;
    }

    support::TempPaths paths;
};

TEST(ResourceHead, EncryptedSizeRule) {
    const std::pair<size_t, size_t> cases[] = {{0, 0},       {1000, 1000}, {1024, 1024}, {1025, 1024},
                                               {2000, 1024}, {3072, 1024}, {3073, 1024}, {3075, 1025},
                                               {9000, 3000}};
    for (auto [payload, head] : cases) EXPECT_EQ(Resource::calcEncryptedSize(payload), head) << payload;
}

TEST_F(ResourceTest, ScrambledFileUnscramblesBackToItsBytes) {
    for (size_t size : {size_t(0), size_t(1), size_t(300), size_t(1024), size_t(2500), size_t(5000)}) {
        const Bytes plain = pattern(size);
        writeScrambled("story/s.dat", plain, "pass-word");
        EXPECT_EQ(Resource::createData("story/s.dat", "pass-word"), plain) << size;
    }
    const std::string text = "{\"script\": \"こんにちは\"}";
    writeScrambled("story/t.dat", Bytes(text.begin(), text.end()), "pw");
    EXPECT_EQ(Resource::createString("story/t.dat", "pw"), text);
    EXPECT_NE(Resource::createString("story/t.dat", "other"), text);
}

TEST_F(ResourceTest, DefaultHeadChangesOnlyTheFirstThird) {
    const Bytes plain = pattern(5000);
    Bytes buffer = kSalt;
    buffer.insert(buffer.end(), plain.begin(), plain.end());
    Resource r;
    ASSERT_EQ(r.initWithFastSetData(std::move(buffer)), 5000u);
    r.decrypt("pw");
    const Bytes out = r.asData();
    ASSERT_EQ(out.size(), 5000u);
    for (size_t i = 0; i < 1666; ++i) ASSERT_NE(out[i], plain[i]) << i;  // hex characters are never 0
    for (size_t i = 1666; i < 5000; ++i) ASSERT_EQ(out[i], plain[i]) << i;
    // Scrambling again with the same password gives the bytes back.
    r.decrypt("pw");
    EXPECT_EQ(r.asData(), plain);
}

TEST_F(ResourceTest, ExplicitCountCoversEverythingAndTheKeyRepeats) {
    const Bytes zeros(2000, 0);
    Bytes buffer = kSalt;
    buffer.insert(buffer.end(), zeros.begin(), zeros.end());
    Resource r;
    r.initWithFastSetData(std::move(buffer));
    const std::string password = "script-key";
    r.decrypt(reinterpret_cast<const uint8_t*>(password.data()), password.size(), long(zeros.size()));
    const Bytes out = r.asData();
    // XOR over zeros leaves the keystream itself: hex characters, repeating every 256 bytes.
    const std::string key = r.createKey(reinterpret_cast<const uint8_t*>(password.data()), password.size());
    ASSERT_EQ(key.size(), 256u);
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(key.substr(0, 64), qfn::Hash::sha256(password + std::string(kSalt.begin(), kSalt.end())));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], uint8_t(key[i % 256])) << i;
    // A count beyond the payload stops at its end.
    Resource r2;
    Bytes small = kSalt;
    small.push_back(0);
    r2.initWithFastSetData(std::move(small));
    r2.decrypt(reinterpret_cast<const uint8_t*>(password.data()), password.size(), 100);
    EXPECT_EQ(r2.size(), 1u);
    EXPECT_EQ(r2.asData()[0], uint8_t(key[0]));
}

TEST_F(ResourceTest, ShortOrMissingInputsFail) {
    Resource r;
    EXPECT_EQ(r.initWithFastSetData(Bytes(10, 1)), 0u);
    r.decrypt("pw");  // nothing to unscramble, no salt to read
    EXPECT_EQ(r.asString(), "");
    EXPECT_EQ(r.createKey(nullptr, 0), "");

    engine::FileSystem::shared().writeBytes(paths.writable() + "short.dat", Bytes(15, 1));
    EXPECT_FALSE(r.initWithFile("short.dat"));
    EXPECT_FALSE(r.initWithFile("missing.dat"));
    EXPECT_EQ(Resource::createString("missing.dat", "pw"), "");
    EXPECT_TRUE(Resource::createData("short.dat", "pw").empty());
    EXPECT_EQ(Resource::createTexture("missing.dat", "pw"), nullptr);
    EXPECT_EQ(Resource::createSprite("missing.dat", "pw"), nullptr);

    // Exactly a salt: an empty payload.
    engine::FileSystem::shared().writeBytes(paths.writable() + "salt.dat", kSalt);
    EXPECT_TRUE(r.initWithFile("salt.dat"));
    EXPECT_EQ(r.size(), 0u);
    EXPECT_EQ(r.path(), paths.writable() + "salt.dat");
    r.clear();
    EXPECT_EQ(r.path(), "");
}

TEST_F(ResourceTest, TextureIsDecodedOnceAndCachedByPath) {
    engine::Texture* image = engine::Texture::createBlank(3, 2, {255, 0, 0, 255});
    const Bytes png = image->encodePng();
    const std::string path = writeScrambled("image/secret.png", png, "img");

    engine::Texture* first = Resource::createTexture("image/secret.png", "img");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->pixelAt(1, 1).r, 255);
    EXPECT_EQ(Resource::findTexture("image/secret.png"), first);

    // The second call finds the cache entry without reading the file (now changed on disk).
    engine::FileSystem::shared().writeBytes(path, Bytes(40, 0));
    EXPECT_EQ(Resource::createTexture("image/secret.png", "img"), first);
    engine::Sprite* sprite = Resource::createSprite("image/secret.png", "img");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), first);

    // A wrong password gives bytes that do not decode: no texture.
    writeScrambled("image/other.png", png, "img");
    EXPECT_EQ(Resource::createTexture("image/other.png", "wrong"), nullptr);
    // A buffer has no path to cache under.
    Resource buffer;
    Bytes raw = kSalt;
    raw.insert(raw.end(), png.begin(), png.end());
    buffer.initWithFastSetData(std::move(raw));
    EXPECT_EQ(buffer.asTexture(), nullptr);
}

TEST_F(ResourceTest, ToFileWritesThePayloadAsItIsNow) {
    const Bytes plain = pattern(100);
    writeScrambled("in.dat", plain, "pw");
    Resource r;
    ASSERT_TRUE(r.initWithFile("in.dat"));
    r.decrypt("pw");
    ASSERT_TRUE(r.toFile(paths.writable() + "out/plain.dat"));
    EXPECT_EQ(engine::FileSystem::shared().readBytes(paths.writable() + "out/plain.dat"), plain);
}

}  // namespace
