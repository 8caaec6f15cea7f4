/*
 * Loads a public key through Java and uses it for encryption and signature checks there.
 * loadPublicKey must succeed first: until then encrypt gives empty data and rawVerify gives false,
 * both without calling Java. Holding the Java reference in Impl keeps the Java headers out of the
 * class's own header.
 */
#include "lib/CryptRSA.h"

#include "engine/FileSystem.h"
#include "java/Calls.h"
#include "java/ClassNames.h"

namespace qfn {

// The Java public-key object, held as a global reference for the helper's lifetime.
struct CryptRSA::Impl {
    java::ObjectRef publicKey;
};

namespace {

java::Bytes bytesOf(const uint8_t* p, size_t n) {
    // Null or zero length gives an empty array, so no range is built from a null pointer.
    return p && n > 0 ? java::Bytes(p, p + n) : java::Bytes();
}

}  // namespace

CryptRSA::CryptRSA() : impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
CryptRSA::~CryptRSA() = default;

bool CryptRSA::loadPublicKey(const std::string& assetPath) {
    // Dropped before the path is looked up, so a failed load leaves no key rather than the
    // previous one.
    impl_->publicKey.reset();
    const std::string full = engine::FileSystem::shared().fullPath(assetPath);
    if (full.empty()) return false;
    impl_->publicKey = java::callStaticObject(java::classes::kQfnCryptoRSA, "loadPublicKey",
                                              "(Ljava/lang/String;)Ljava/security/PublicKey;", {java::Value(full)});
    return static_cast<bool>(impl_->publicKey);
}

bool CryptRSA::hasPublicKey() const {
    return static_cast<bool>(impl_->publicKey);
}

std::vector<uint8_t> CryptRSA::encrypt(const uint8_t* bytes, size_t length) const {
    if (!impl_->publicKey) return {};
    return java::callStaticBytes(java::classes::kQfnCryptoRSA, "encrypt", "(Ljava/security/PublicKey;[B)[B",
                                 {java::Value(impl_->publicKey), java::Value(bytesOf(bytes, length))});
}

bool CryptRSA::rawVerify(const uint8_t* data, size_t length, const uint8_t* signature,
                         size_t signatureLength) const {
    if (!impl_->publicKey) return false;
    return java::callStaticBool(java::classes::kQfnCryptoRSA, "verify", "(Ljava/security/PublicKey;[B[B)Z",
                                {java::Value(impl_->publicKey), java::Value(bytesOf(data, length)),
                                 java::Value(bytesOf(signature, signatureLength))});
}

}  // namespace qfn
