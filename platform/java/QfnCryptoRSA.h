#pragma once

#include <string>

#include "java/Object.h"
#include "java/Value.h"

namespace java {

class Registry;

// RSA with the public key the app ships: loading it from a DER file, RSA-OAEP (SHA-256)
// encryption of request digests, RSA-PSS (SHA-256) verification of reply signatures.
class QfnCryptoRSA {
public:
    static void registerMethods(Registry& registry);

    // A "java/security/PublicKey" object from DER bytes (SubjectPublicKeyInfo); null when they
    // are not an RSA public key.
    static ObjectRef publicKeyFromDer(const Bytes& der);
    static ObjectRef loadPublicKey(const std::string& path);
    static Bytes encrypt(const ObjectRef& key, const Bytes& data);
    static bool verify(const ObjectRef& key, const Bytes& data, const Bytes& signature);
};

}  // namespace java
