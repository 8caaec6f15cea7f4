#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qfn {

// The digest selector of the request signing; only MD5 is used by the game.
enum HL_Wrappertype {
    HL_MD5 = 0,
    HL_SHA1,
    HL_SHA256,
    HL_SHA384,
    HL_SHA512,
};

// One digest algorithm, giving lowercase hexadecimal text (OpenSSL's EVP interface underneath).
class HashGenerator {
public:
    // creation: null for a selector outside the enumeration
    static std::unique_ptr<HashGenerator> create(HL_Wrappertype type);

    // state
    HL_Wrappertype type() const { return type_; }
    // Hex length of a digest: 32 (MD5), 40 (SHA-1), 64 (SHA-256), 96, 128.
    size_t hexLength() const;

    std::string hexDigest(const std::string& text) const;
    std::string hexDigest(const uint8_t* bytes, size_t length) const;
    // The digest of the parts one after the other, as of their joined text, without joining them.
    std::string hexDigest(std::initializer_list<std::string_view> parts) const;

private:
    explicit HashGenerator(HL_Wrappertype type) : type_(type) {}
    static std::string hexOf(const unsigned char* digest, unsigned int size);

    HL_Wrappertype type_;
};

}  // namespace qfn
