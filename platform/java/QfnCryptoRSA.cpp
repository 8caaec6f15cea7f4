#include "java/QfnCryptoRSA.h"

#include <fstream>
#include <iterator>
#include <mutex>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "java/ClassNames.h"
#include "java/Registry.h"

namespace java {
namespace {

class PublicKey : public Object {
public:
    explicit PublicKey(EVP_PKEY* key) : Object(classes::kPublicKey), key_(key) {}
    ~PublicKey() override {
        EVP_PKEY_CTX_free(verifier_);
        EVP_MD_free(sha256_);
        EVP_PKEY_free(key_);
    }
    EVP_PKEY* key() const { return key_; }

    // A verifying context of its own for one check, copied from one set up once: setting one
    // up (the fetches of the algorithms by name, the padding's parameters) cost a fifth of a
    // check, and the start road checks a signature for every table. Null when none can be made.
    EVP_PKEY_CTX* newVerifier() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!verifier_ && !failed_) {
            sha256_ = EVP_MD_fetch(nullptr, "SHA256", nullptr);
            verifier_ = EVP_PKEY_CTX_new(key_, nullptr);
            failed_ = !sha256_ || !verifier_ || EVP_PKEY_verify_init(verifier_) != 1 ||
                      EVP_PKEY_CTX_set_rsa_padding(verifier_, RSA_PKCS1_PSS_PADDING) != 1 ||
                      // Any salt length a signer chose: the verifier reads it from the signature.
                      EVP_PKEY_CTX_set_rsa_pss_saltlen(verifier_, RSA_PSS_SALTLEN_AUTO) != 1 ||
                      EVP_PKEY_CTX_set_signature_md(verifier_, sha256_) != 1 ||
                      EVP_PKEY_CTX_set_rsa_mgf1_md(verifier_, sha256_) != 1;
        }
        return failed_ ? nullptr : EVP_PKEY_CTX_dup(verifier_);
    }
    const EVP_MD* sha256() const { return sha256_; }

private:
    EVP_PKEY* key_;
    std::mutex mutex_;
    EVP_PKEY_CTX* verifier_ = nullptr;
    EVP_MD* sha256_ = nullptr;
    bool failed_ = false;
};

PublicKey* publicKeyOf(const ObjectRef& ref) { return dynamic_cast<PublicKey*>(ref.get()); }

EVP_PKEY* keyOf(const ObjectRef& ref) {
    PublicKey* key = publicKeyOf(ref);
    return key ? key->key() : nullptr;
}

}  // namespace

ObjectRef QfnCryptoRSA::publicKeyFromDer(const Bytes& der) {
    if (der.empty()) return nullptr;
    const unsigned char* p = der.data();
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size()));
    if (!key) return nullptr;
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA || p != der.data() + der.size()) {
        EVP_PKEY_free(key);
        return nullptr;
    }
    return std::make_shared<PublicKey>(key);
}

ObjectRef QfnCryptoRSA::loadPublicKey(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    Bytes der((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return publicKeyFromDer(der);
}

Bytes QfnCryptoRSA::encrypt(const ObjectRef& ref, const Bytes& data) {
    EVP_PKEY* key = keyOf(ref);
    if (!key) return {};
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    if (!ctx) return {};
    Bytes out;
    size_t length = 0;
    if (EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) == 1 &&
        EVP_PKEY_encrypt(ctx, nullptr, &length, data.data(), data.size()) == 1) {
        out.resize(length);
        if (EVP_PKEY_encrypt(ctx, out.data(), &length, data.data(), data.size()) == 1) out.resize(length);
        else out.clear();
    }
    EVP_PKEY_CTX_free(ctx);
    return out;
}

bool QfnCryptoRSA::verify(const ObjectRef& ref, const Bytes& data, const Bytes& signature) {
    PublicKey* key = publicKeyOf(ref);
    if (!key || signature.empty()) return false;
    // RSA-PSS over the SHA-256 of the data, with MGF1 over SHA-256.
    EVP_PKEY_CTX* verifier = key->newVerifier();
    if (!verifier) return false;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool ok = EVP_Digest(data.data(), data.size(), digest, &length, key->sha256(), nullptr) == 1 &&
                    EVP_PKEY_verify(verifier, signature.data(), signature.size(), digest, length) == 1;
    EVP_PKEY_CTX_free(verifier);
    return ok;
}

void QfnCryptoRSA::registerMethods(Registry& r) {
    using namespace classes;
    r.addStatic(kQfnCryptoRSA, "loadPublicKey", "(Ljava/lang/String;)Ljava/security/PublicKey;",
                [](const Arguments& a) { return Value(loadPublicKey(a[0].asString())); });
    r.addStatic(kQfnCryptoRSA, "loadPublicKey", "([B)Ljava/security/PublicKey;",
                [](const Arguments& a) { return Value(publicKeyFromDer(a[0].asBytes())); });
    r.addStatic(kQfnCryptoRSA, "encrypt", "(Ljava/security/PublicKey;[B)[B", [](const Arguments& a) {
        Bytes out = encrypt(a[0].asObject(), a[1].asBytes());
        return out.empty() ? Value() : Value(std::move(out));
    });
    r.addStatic(kQfnCryptoRSA, "verify", "(Ljava/security/PublicKey;[B[B)Z", [](const Arguments& a) {
        return Value(verify(a[0].asObject(), a[1].asBytes(), a[2].asBytes()));
    });
}

}  // namespace java
