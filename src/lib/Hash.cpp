#include "lib/Hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "lib/HashGenerator.h"

namespace qfn {

namespace {

std::string digest(HL_Wrappertype type, const std::string& text) {
    auto generator = HashGenerator::create(type);
    return generator ? generator->hexDigest(text) : std::string();
}

}  // namespace

std::string Hash::md5(const std::string& text) { return digest(HL_MD5, text); }
std::string Hash::sha1(const std::string& text) { return digest(HL_SHA1, text); }
std::string Hash::sha256(const std::string& text) { return digest(HL_SHA256, text); }

std::string Hash::hmacSha256(const std::string& key, const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
              text.size(), out, &length)) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[out[i] >> 4];
        hex += kHex[out[i] & 15];
    }
    return hex;
}

}  // namespace qfn
