#pragma once

#include <memory>
#include <string>

// The app store's public key, with which the server checks that a purchase receipt is the
// store's: the store signs the receipt's text (RSA-PSS, SHA-256, over the text's bytes). Without a
// key no receipt checks, so nothing is credited.
class ReceiptSignature {
public:
    ReceiptSignature();
    ~ReceiptSignature();
    ReceiptSignature(const ReceiptSignature&) = delete;
    ReceiptSignature& operator=(const ReceiptSignature&) = delete;

    // False when the file is missing or holds no RSA public key (DER, SubjectPublicKeyInfo).
    bool loadPublicKey(const std::string& derPath);
    bool ready() const;
    // Whether the Base64 signature is the store's over exactly these bytes.
    bool verifies(const std::string& receipt, const std::string& base64Signature) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};
