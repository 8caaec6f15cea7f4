#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The server's half of the request and reply protection: the private key decrypts request
// digests (RSA-OAEP, SHA-256) and signs replies (RSA-PSS, SHA-256, over the MD5 hex of the payload).
class ServerCrypto {
public:
    ServerCrypto();
    ~ServerCrypto();
    ServerCrypto(const ServerCrypto&) = delete;
    ServerCrypto& operator=(const ServerCrypto&) = delete;

    // False when the file is missing or holds no RSA private key.
    bool loadPrivateKey(const std::string& pemPath);
    bool ready() const;

    // The plain text of a Base64 digest; empty when it does not decrypt.
    std::string decryptDigest(const std::string& base64Digest) const;
    // Base64 of the signature over md5Hex(payload). A digest signed before gets its signature
    // again: the tables go out unchanged at every launch, and a signature is a private-key
    // operation, most of a reply's time.
    std::string signPayload(const std::string& payload) const;

    static std::string md5Hex(const std::string& text);
    static std::string base64Encode(const std::string& bytes);
    static std::string base64Decode(const std::string& text);

private:
    struct Key;
    std::unique_ptr<Key> key_;

    std::string signDigest(const std::string& digest) const;

    // Signatures by the digest they sign; the request threads share it.
    mutable std::mutex signedMutex_;
    mutable std::unordered_map<std::string, std::string> signedDigests_;
};
