#include "ServerCrypto.h"

#include <cstdio>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {
constexpr size_t kMostSignedDigests = 4096;
}

// The key and the operations on it, each set up once: OpenSSL 3 looks up the algorithm and its
// provider again for every context made, and a request would make two (its digest's decryption,
// its reply's signature). A context set up for an operation runs it again and again, one thread
// at a time; a request takes one from its pool and gives it back.
struct ServerCrypto::Key {
    EVP_PKEY* pkey = nullptr;
    EVP_MD* sha256 = nullptr;

    class Pool {
    public:
        Pool(Key& key, bool (*setUp)(Key&, EVP_PKEY_CTX*)) : key_(key), setUp_(setUp) {}
        ~Pool() { clear(); }
        void clear() {
            for (EVP_PKEY_CTX* ctx : free_) EVP_PKEY_CTX_free(ctx);
            free_.clear();
        }
        EVP_PKEY_CTX* take() {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!free_.empty()) {
                    EVP_PKEY_CTX* ctx = free_.back();
                    free_.pop_back();
                    return ctx;
                }
            }
            EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, key_.pkey, nullptr);
            if (ctx && !setUp_(key_, ctx)) {
                EVP_PKEY_CTX_free(ctx);
                return nullptr;
            }
            return ctx;
        }
        // A context whose operation failed goes: nothing says what state it was left in.
        void giveBack(EVP_PKEY_CTX* ctx, bool worked) {
            if (!ctx) return;
            if (!worked) {
                EVP_PKEY_CTX_free(ctx);
                return;
            }
            std::lock_guard<std::mutex> lock(mutex_);
            free_.push_back(ctx);
        }

    private:
        Key& key_;
        bool (*setUp_)(Key&, EVP_PKEY_CTX*);
        std::mutex mutex_;
        std::vector<EVP_PKEY_CTX*> free_;
    };

    // RSA-OAEP with SHA-256 and MGF1 over SHA-256, as the client encrypts the digest.
    static bool setUpDecrypt(Key& key, EVP_PKEY_CTX* ctx) {
        return EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
               EVP_PKEY_CTX_set_rsa_oaep_md(ctx, key.sha256) == 1 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, key.sha256) == 1;
    }
    // RSA-PSS of a SHA-256 hash, salt as long as the hash, MGF1 over SHA-256: what a digest-sign
    // with SHA-256 makes of the text, so the client's check is the same.
    static bool setUpSign(Key& key, EVP_PKEY_CTX* ctx) {
        return EVP_PKEY_sign_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PSS_PADDING) == 1 &&
               EVP_PKEY_CTX_set_signature_md(ctx, key.sha256) == 1 &&
               EVP_PKEY_CTX_set_rsa_pss_saltlen(ctx, RSA_PSS_SALTLEN_DIGEST) == 1 &&
               EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, key.sha256) == 1;
    }

    Pool decrypts{*this, &Key::setUpDecrypt};
    Pool signs{*this, &Key::setUpSign};

    ~Key() {
        // The contexts first: they were made on the key and the hash.
        decrypts.clear();
        signs.clear();
        EVP_MD_free(sha256);
        EVP_PKEY_free(pkey);
    }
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
    EVP_MD* sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (!sha256) {
        EVP_PKEY_free(pkey);
        return false;
    }
    key_.reset();
    key_ = std::make_unique<Key>();
    key_->pkey = pkey;
    key_->sha256 = sha256;
    std::lock_guard<std::mutex> lock(signedMutex_);
    signedDigests_.clear();
    return true;
}

bool ServerCrypto::ready() const { return key_ && key_->pkey; }

std::string ServerCrypto::decryptDigest(const std::string& base64Digest) const {
    if (!ready()) return {};
    std::string cipher = base64Decode(base64Digest);
    if (cipher.empty()) return {};
    EVP_PKEY_CTX* ctx = key_->decrypts.take();
    if (!ctx) return {};
    std::string out;
    size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(cipher.data());
    bool worked = EVP_PKEY_decrypt(ctx, nullptr, &length, in, cipher.size()) == 1;
    if (worked) {
        out.resize(length);
        worked = EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &length, in, cipher.size()) == 1;
        out.resize(worked ? length : 0);
    }
    key_->decrypts.giveBack(ctx, worked);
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
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int hashLength = 0;
    if (EVP_Digest(digest.data(), digest.size(), hash, &hashLength, key_->sha256, nullptr) != 1) return {};
    EVP_PKEY_CTX* ctx = key_->signs.take();
    if (!ctx) return {};
    std::string sig;
    size_t length = 0;
    bool worked = EVP_PKEY_sign(ctx, nullptr, &length, hash, hashLength) == 1;
    if (worked) {
        sig.resize(length);
        worked = EVP_PKEY_sign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &length, hash, hashLength) == 1;
        sig.resize(worked ? length : 0);
    }
    key_->signs.giveBack(ctx, worked);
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
