#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace qfn {

// A scrambled resource: a 16-byte salt, then the payload, whose head is XORed with a keystream
// made from a password and the salt. XOR undoes itself, so the same call scrambles plain data.
// The password comes with each resource from its producer; none is kept here.
class Resource {
public:
    static constexpr size_t kSaltLength = 16;
    static constexpr size_t kKeyLength = 256;

    // creation
    Resource() = default;
    // Reads the whole file found by the engine's lookup; false when it is missing or shorter
    // than the salt.
    bool initWithFile(const std::string& path);
    // Takes the buffer over; the payload size, 0 when the buffer is shorter than the salt.
    size_t initWithFastSetData(std::vector<uint8_t>&& buffer);
    void clear();

    // unscrambling, in place; a count of 0 or less takes the default head length
    void decrypt(const std::string& password);
    void decrypt(const uint8_t* password, size_t length);
    void decrypt(const uint8_t* password, size_t length, long count);
    // The scrambled head length of a payload: all of it up to 1024 bytes, 1024 up to 3072, then
    // a third.
    static size_t calcEncryptedSize(size_t payloadSize);
    // The 256-character keystream: chained SHA-256 hex digests of (previous, password, salt).
    // Empty without a salt.
    std::string createKey(const uint8_t* password, size_t length) const;

    // state
    const std::string& path() const { return path_; }
    const uint8_t* payload() const { return size() > 0 ? buffer_.data() + kSaltLength : nullptr; }
    size_t size() const { return buffer_.size() > kSaltLength ? buffer_.size() - kSaltLength : 0; }

    // conversion
    std::string asString() const;
    std::vector<uint8_t> asData() const;
    // The texture cached under the path, else the payload decoded as an image and cached under
    // it; null without a path or when it does not decode.
    engine::Texture* asTexture() const;
    engine::Sprite* asSprite() const;
    // Writes the payload as it is now.
    bool toFile(const std::string& path) const;

    // Load, unscramble with the default head length and convert, in one call. Empty text, empty
    // data or null on failure.
    static std::string createString(const std::string& path, const std::string& password);
    static std::vector<uint8_t> createData(const std::string& path, const std::string& password);
    static engine::Texture* createTexture(const std::string& path, const std::string& password);
    static engine::Sprite* createSprite(const std::string& path, const std::string& password);
    // The texture cache's entry under the file's full path, or null.
    static engine::Texture* findTexture(const std::string& path);

private:
    std::string path_;
    std::vector<uint8_t> buffer_;  // salt and payload
};

}  // namespace qfn
