#include "ServerCrypto.h"

#include <cstdio>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {
constexpr size_t kMostSignedDigests = 4096;
}

struct ServerCrypto::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

ServerCrypto::ServerCrypto() = default;
ServerCrypto::~ServerCrypto() = default;

bool ServerCrypto::loadPrivateKey(const std::string& pemPath) {
    FILE* f = std::fopen(pemPath.c_str(), "rb");
    if (!f) return false;
    EVP_PKEY* pkey = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    if (!pkey || EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        return false;
    }
    key_ = std::make_unique<Key>();
    key_->pkey = pkey;
    std::lock_guard<std::mutex> lock(signedMutex_);
    signedDigests_.clear();
    return true;
}

bool ServerCrypto::ready() const { return key_ && key_->pkey; }

std::string ServerCrypto::decryptDigest(const std::string& base64Digest) const {
    if (!ready()) return {};
    std::string cipher = base64Decode(base64Digest);
    if (cipher.empty()) return {};
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key_->pkey, nullptr);
    if (!ctx) return {};
    std::string out;
    size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(cipher.data());
    if (EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) == 1 &&
        EVP_PKEY_decrypt(ctx, nullptr, &length, in, cipher.size()) == 1) {
        out.resize(length);
        if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &length, in, cipher.size()) == 1) {
            out.resize(length);
        } else {
            out.clear();
        }
    }
    EVP_PKEY_CTX_free(ctx);
    return out;
}

std::string ServerCrypto::signPayload(const std::string& payload) const {
    if (!ready()) return {};
    const std::string digest = md5Hex(payload);
    {
        std::lock_guard<std::mutex> lock(signedMutex_);
        const auto found = signedDigests_.find(digest);
        if (found != signedDigests_.end()) return found->second;
    }
    std::string signature = signDigest(digest);
    if (signature.empty()) return signature;
    std::lock_guard<std::mutex> lock(signedMutex_);
    // Replies that never repeat would grow it without end; the tables come back at the next launch.
    if (signedDigests_.size() >= kMostSignedDigests) signedDigests_.clear();
    signedDigests_.emplace(digest, signature);
    return signature;
}

std::string ServerCrypto::signDigest(const std::string& digest) const {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    if (!md) return {};
    EVP_PKEY_CTX* pctx = nullptr;
    std::string sig;
    size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(digest.data());
    if (EVP_DigestSignInit(md, &pctx, EVP_sha256(), nullptr, key_->pkey) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_DIGEST) == 1 &&
        EVP_PKEY_CTX_set_rsa_mgf1_md(pctx, EVP_sha256()) == 1 &&
        EVP_DigestSign(md, nullptr, &length, data, digest.size()) == 1) {
        sig.resize(length);
        if (EVP_DigestSign(md, reinterpret_cast<unsigned char*>(sig.data()), &length, data, digest.size()) == 1) {
            sig.resize(length);
        } else {
            sig.clear();
        }
    }
    EVP_MD_CTX_free(md);
    return base64Encode(sig);
}

std::string ServerCrypto::md5Hex(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), out, &length, EVP_md5(), nullptr) != 1) return {};
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[out[i] >> 4];
        hex += digits[out[i] & 15];
    }
    return hex;
}

std::string ServerCrypto::base64Encode(const std::string& bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::string ServerCrypto::base64Decode(const std::string& text) {
    std::string clean;
    for (char c : text) {
        if (c == '\n' || c == '\r') continue;
        // A "+" that went through form decoding unescaped arrives as a space.
        if (c == ' ') c = '+';
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) return {};
        clean += c;
    }
    if (clean.empty() || clean.size() % 4 != 0) return {};
    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return {};
    size_t pad = (clean.back() == '=') + (clean[clean.size() - 2] == '=');
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}
