/*
 * Loads an RSA public key from a DER file and checks Base64 signatures over a text with OpenSSL. A
 * successful loadPublicKey() has to come before verifies(), which until then answers false. The
 * key stays in key_ and is only read by the checks, each of which makes its own digest context.
 */
#include "ReceiptSignature.h"

#include <fstream>
#include <iterator>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "ServerCrypto.h"

// Owns the OpenSSL key; EVP_PKEY_free accepts null.
struct ReceiptSignature::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

ReceiptSignature::ReceiptSignature() = default;
// Defined here because unique_ptr can delete Key only where the type is complete.
ReceiptSignature::~ReceiptSignature() = default;

bool ReceiptSignature::loadPublicKey(const std::string& derPath) {
    std::ifstream in(derPath, std::ios::binary);
    if (!in) return false;
    const std::string der((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.data());
    EVP_PKEY* pkey = d2i_PUBKEY(nullptr, &bytes, static_cast<long>(der.size()));
    if (!pkey || EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        // A failed load leaves an earlier key in place.
        EVP_PKEY_free(pkey);
        return false;
    }
    key_ = std::make_unique<Key>();
    key_->pkey = pkey;
    return true;
}

bool ReceiptSignature::ready() const { return key_ && key_->pkey; }

bool ReceiptSignature::verifies(const std::string& receipt, const std::string& base64Signature) const {
    if (!ready()) return false;
    const std::string signature = ServerCrypto::base64Decode(base64Signature);
    if (signature.empty()) return false;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    if (!md) return false;
    EVP_PKEY_CTX* pctx = nullptr;
    // The init call sets pctx, which the padding calls need, and md keeps ownership of it. The
    // comparison with 1 matters because OpenSSL reports some errors as negative numbers, which
    // would count as true.
    const bool ok = EVP_DigestVerifyInit(md, &pctx, EVP_sha256(), nullptr, key_->pkey) == 1 &&
                    EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
                    EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_AUTO) == 1 &&
                    EVP_PKEY_CTX_set_rsa_mgf1_md(pctx, EVP_sha256()) == 1 &&
                    EVP_DigestVerify(md, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                                     reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
    EVP_MD_CTX_free(md);
    return ok;
}
