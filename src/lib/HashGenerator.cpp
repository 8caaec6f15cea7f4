#include "lib/HashGenerator.h"

#include <openssl/evp.h>

namespace qfn {

namespace {

const EVP_MD* algorithm(HL_Wrappertype type) {
    switch (type) {
        case HL_MD5: return EVP_md5();
        case HL_SHA1: return EVP_sha1();
        case HL_SHA256: return EVP_sha256();
        case HL_SHA384: return EVP_sha384();
        case HL_SHA512: return EVP_sha512();
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<HashGenerator> HashGenerator::create(HL_Wrappertype type) {
    if (!algorithm(type)) return nullptr;
    return std::unique_ptr<HashGenerator>(new HashGenerator(type));
}

size_t HashGenerator::hexLength() const {
    return size_t(EVP_MD_get_size(algorithm(type_))) * 2;
}

std::string HashGenerator::hexDigest(const std::string& text) const {
    return hexDigest(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string HashGenerator::hexDigest(const uint8_t* bytes, size_t length) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    static const uint8_t kEmpty = 0;
    if (!EVP_Digest(bytes ? bytes : &kEmpty, bytes ? length : 0, digest, &size, algorithm(type_), nullptr)) {
        return {};
    }
    return hexOf(digest, size);
}

std::string HashGenerator::hexDigest(std::initializer_list<std::string_view> parts) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    bool ok = context && EVP_DigestInit_ex(context, algorithm(type_), nullptr);
    for (std::string_view part : parts) ok = ok && EVP_DigestUpdate(context, part.data(), part.size());
    ok = ok && EVP_DigestFinal_ex(context, digest, &size);
    EVP_MD_CTX_free(context);
    return ok ? hexOf(digest, size) : std::string();
}

std::string HashGenerator::hexOf(const unsigned char* digest, unsigned int size) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace qfn
