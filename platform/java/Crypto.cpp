#include "java/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace java {
namespace {

Bytes digest(const EVP_MD* md, const Bytes& data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1) return {};
    out.resize(length);
    return out;
}

}  // namespace

Bytes Crypto::aesEncrypt(const Bytes& key, const Bytes& plain) {
    if (key.size() != kAesKeyLength) return {};
    Bytes nonce = randomBytes(kNonceLength);
    if (nonce.size() != kNonceLength) return {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return {};
    Bytes out(kNonceLength + plain.size() + kTagLength);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    int length = 0;
    int total = 0;
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceLength), nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx, nullptr, nullptr, key.data(), nonce.data()) == 1;
    if (ok && !plain.empty()) {
        ok = EVP_EncryptUpdate(ctx, out.data() + kNonceLength, &length, plain.data(),
                               static_cast<int>(plain.size())) == 1;
        total = length;
    }
    if (ok) {
        ok = EVP_EncryptFinal_ex(ctx, out.data() + kNonceLength + total, &length) == 1;
        total += length;
    }
    if (ok) {
        ok = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagLength),
                                 out.data() + kNonceLength + total) == 1;
    }
    EVP_CIPHER_CTX_free(ctx);
    if (!ok || static_cast<size_t>(total) != plain.size()) return {};
    return out;
}

std::optional<Bytes> Crypto::aesDecrypt(const Bytes& key, const Bytes& sealed) {
    if (key.size() != kAesKeyLength || sealed.size() < kNonceLength + kTagLength) return std::nullopt;
    size_t cipherLength = sealed.size() - kNonceLength - kTagLength;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    Bytes out(cipherLength + 16);
    Bytes tag(sealed.end() - kTagLength, sealed.end());
    int length = 0;
    int total = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceLength), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx, nullptr, nullptr, key.data(), sealed.data()) == 1;
    if (ok && cipherLength > 0) {
        ok = EVP_DecryptUpdate(ctx, out.data(), &length, sealed.data() + kNonceLength,
                               static_cast<int>(cipherLength)) == 1;
        total = length;
    }
    if (ok) ok = EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagLength), tag.data()) == 1;
    // The tag check happens here: tampered data fails and nothing of it is returned.
    if (ok) ok = EVP_DecryptFinal_ex(ctx, out.data() + total, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    total += length;
    out.resize(static_cast<size_t>(total));
    return out;
}

Bytes Crypto::randomBytes(size_t count) {
    Bytes out(count);
    if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1) return {};
    return out;
}

std::string Crypto::hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Bytes Crypto::md5(const Bytes& data) { return digest(EVP_md5(), data); }

Bytes Crypto::sha256(const Bytes& data) { return digest(EVP_sha256(), data); }

std::string Crypto::md5Hex(const std::string& text) { return hex(md5(toBytes(text))); }

std::string Crypto::base64Encode(const Bytes& data) {
    if (data.empty()) return {};
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

Bytes Crypto::base64Decode(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) return {};
        clean += c;
    }
    if (clean.empty() || clean.size() % 4 != 0) return {};
    Bytes out(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) return {};
    size_t pad = 0;
    if (clean[clean.size() - 1] == '=') ++pad;
    if (clean[clean.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace java
