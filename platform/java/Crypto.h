#pragma once

#include <optional>
#include <string>

#include "java/Value.h"

namespace java {

// The cipher primitives behind the helper classes, all through OpenSSL's EVP interface.
// AES-128-GCM data is laid out as: 12-byte random nonce, ciphertext, 16-byte tag.
class Crypto {
public:
    static constexpr size_t kAesKeyLength = 16;
    static constexpr size_t kNonceLength = 12;
    static constexpr size_t kTagLength = 16;

    // Empty when the key is not 16 bytes.
    static Bytes aesEncrypt(const Bytes& key, const Bytes& plain);
    // Empty when the key is wrong, the data is too short or the tag does not match.
    static std::optional<Bytes> aesDecrypt(const Bytes& key, const Bytes& sealed);

    static Bytes randomBytes(size_t count);
    static std::string hex(const Bytes& bytes);
    static Bytes md5(const Bytes& data);
    static Bytes sha256(const Bytes& data);
    static std::string md5Hex(const std::string& text);

    static std::string base64Encode(const Bytes& data);
    // Standard alphabet with padding; whitespace ignored; empty on malformed input.
    static Bytes base64Decode(const std::string& text);
};

}  // namespace java
