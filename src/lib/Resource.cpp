/*
 * Loads a salted, partly scrambled buffer, XORs the head of its payload in place and hands the
 * result out as text, bytes, a texture or a sprite. The buffer stays whole, salt included, because
 * the keystream is derived from the salt while the payload is read and changed behind it. The
 * order is load, decrypt once, convert: a conversion takes the payload in whatever state it is,
 * and a second decrypt with the same password and count scrambles it again. The static create
 * calls run that order on a temporary object, and textures are shared through the engine's cache
 * under the file's full path.
 */
#include "lib/Resource.h"

#include "engine/FileSystem.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "lib/FileUtils.h"
#include "lib/HashGenerator.h"

namespace qfn {

bool Resource::initWithFile(const std::string& path) {
    clear();
    auto& files = engine::FileSystem::shared();
    std::string full = files.fullPath(path);
    if (full.empty()) return false;
    std::vector<uint8_t> bytes;
    // A file of exactly 16 bytes passes: its payload is empty, so decrypt does nothing and the
    // conversions give empty results. On failure the object stays empty, since clear has already
    // dropped the former content.
    if (!files.readBytes(full, bytes) || bytes.size() < kSaltLength) return false;
    path_ = std::move(full);
    buffer_ = std::move(bytes);
    return true;
}

size_t Resource::initWithFastSetData(std::vector<uint8_t>&& buffer) {
    // The path goes too, so a resource made from memory has no cache name and asTexture gives null
    // for it.
    clear();
    buffer_ = std::move(buffer);
    return size();
}

void Resource::clear() {
    path_.clear();
    buffer_.clear();
    buffer_.shrink_to_fit();
}

// The steps join without a jump: 1500 gives 1024, 3073 still gives 1024, and 6000 gives 2000. Both
// sides must use the same lengths, or part of the payload stays scrambled.
size_t Resource::calcEncryptedSize(size_t payloadSize) {
    if (payloadSize <= 1024) return payloadSize;
    if (payloadSize <= 3072) return 1024;
    return payloadSize / 3;
}

std::string Resource::createKey(const uint8_t* password, size_t length) const {
    if (buffer_.size() < kSaltLength || (!password && length > 0)) return {};
    auto sha256 = HashGenerator::create(HL_SHA256);
    std::string key;
    std::string previous;
    std::string message;
    // Room for the password, the 64 characters of the previous digest and the 16 bytes of salt.
    message.reserve(length + 80);
    // A digest has 64 characters, so four rounds fill the 256. The first round hashes only
    // password and salt, as there is no previous digest yet.
    while (key.size() < kKeyLength) {
        message.assign(previous);
        message.append(reinterpret_cast<const char*>(password), length);
        message.append(reinterpret_cast<const char*>(buffer_.data()), kSaltLength);
        previous = sha256->hexDigest(message);
        key += previous;
    }
    key.resize(kKeyLength);
    return key;
}

void Resource::decrypt(const std::string& password) {
    decrypt(reinterpret_cast<const uint8_t*>(password.data()), password.size(), 0);
}

void Resource::decrypt(const uint8_t* password, size_t length) {
    decrypt(password, length, 0);
}

void Resource::decrypt(const uint8_t* password, size_t length, long count) {
    const size_t payloadSize = size();
    if (payloadSize == 0) return;
    size_t n = count <= 0 ? calcEncryptedSize(payloadSize) : size_t(count);
    // A count beyond the payload is cut to it, which keeps the loop inside the buffer: 5000 on a
    // payload of 300 changes 300 bytes.
    if (n > payloadSize) n = payloadSize;
    const std::string key = createKey(password, length);
    // A null password with a length above 0 ends here, and the payload stays as it was.
    if (key.empty()) return;
    uint8_t* data = buffer_.data() + kSaltLength;
    // The key repeats after 256 bytes: byte 256 is XORed with key[0] again.
    for (size_t i = 0; i < n; ++i) data[i] ^= static_cast<uint8_t>(key[i % kKeyLength]);
}

std::string Resource::asString() const {
    const uint8_t* p = payload();
    return p ? std::string(reinterpret_cast<const char*>(p), size()) : std::string();
}

std::vector<uint8_t> Resource::asData() const {
    const uint8_t* p = payload();
    return p ? std::vector<uint8_t>(p, p + size()) : std::vector<uint8_t>();
}

engine::Texture* Resource::asTexture() const {
    if (path_.empty()) return nullptr;
    auto& cache = engine::TextureCache::shared();
    if (engine::Texture* cached = cache.cached(path_)) return cached;
    engine::Texture* texture = engine::Texture::createFromPngData(asData());
    if (!texture) return nullptr;
    return cache.add(path_, texture);
}

engine::Sprite* Resource::asSprite() const {
    engine::Texture* texture = asTexture();
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

bool Resource::toFile(const std::string& path) const {
    // The salt is left out, so the written file is the bare payload and not a resource to load
    // again.
    return FileUtils::writeToFile(payload(), 1, size(), path);
}

std::string Resource::createString(const std::string& path, const std::string& password) {
    Resource resource;
    if (!resource.initWithFile(path)) return {};
    resource.decrypt(password);
    return resource.asString();
}

std::vector<uint8_t> Resource::createData(const std::string& path, const std::string& password) {
    Resource resource;
    if (!resource.initWithFile(path)) return {};
    resource.decrypt(password);
    return resource.asData();
}

engine::Texture* Resource::createTexture(const std::string& path, const std::string& password) {
    // A cached texture spares the read, the unscrambling and the decoding; the password is not
    // looked at then.
    if (engine::Texture* cached = findTexture(path)) return cached;
    Resource resource;
    if (!resource.initWithFile(path)) return nullptr;
    resource.decrypt(password);
    return resource.asTexture();
}

engine::Sprite* Resource::createSprite(const std::string& path, const std::string& password) {
    engine::Texture* texture = createTexture(path, password);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

engine::Texture* Resource::findTexture(const std::string& path) {
    const std::string full = engine::FileSystem::shared().fullPath(path);
    return full.empty() ? nullptr : engine::TextureCache::shared().cached(full);
}

}  // namespace qfn
