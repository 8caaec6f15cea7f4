#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qfn {

// RSA with the public key the app ships, through the app's Java helper (padding and signature
// scheme are the Java side's, matched by the server).
class CryptRSA {
public:
    // creation
    CryptRSA();
    ~CryptRSA();
    CryptRSA(const CryptRSA&) = delete;
    CryptRSA& operator=(const CryptRSA&) = delete;

    // state
    // Drops any key held, then loads the DER key of an asset; true when a key came back.
    bool loadPublicKey(const std::string& assetPath);
    bool hasPublicKey() const;

    // Empty without a key or when the Java side fails.
    std::vector<uint8_t> encrypt(const uint8_t* bytes, size_t length) const;
    // Whether the signature holds for the data under the key; false without a key.
    bool rawVerify(const uint8_t* data, size_t length, const uint8_t* signature, size_t signatureLength) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qfn
