#include "java/QfnCryptoRSA.h"

#include <fstream>
#include <iterator>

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
    ~PublicKey() override { EVP_PKEY_free(key_); }
    EVP_PKEY* key() const { return key_; }

private:
    EVP_PKEY* key_;
};

EVP_PKEY* keyOf(const ObjectRef& ref) {
    auto* key = dynamic_cast<PublicKey*>(ref.get());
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
    EVP_PKEY* key = keyOf(ref);
    if (!key || signature.empty()) return false;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    if (!md) return false;
    EVP_PKEY_CTX* pctx = nullptr;
    bool ok = EVP_DigestVerifyInit(md, &pctx, EVP_sha256(), nullptr, key) == 1 &&
              EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
              // Any salt length a signer chose: the verifier reads it from the signature.
              EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_AUTO) == 1 &&
              EVP_PKEY_CTX_set_rsa_mgf1_md(pctx, EVP_sha256()) == 1 &&
              EVP_DigestVerify(md, signature.data(), signature.size(), data.data(), data.size()) == 1;
    EVP_MD_CTX_free(md);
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
