#pragma once

#include <memory>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lib/CryptRSA.h"
#include "lib/HashGenerator.h"

namespace qfn {

// The request envelope's protection: a digest that proves a request comes from the app (the
// RSA-encrypted MD5 hex of the request text), the check of the server's reply signature, and
// the User-Agent.
class HTTPHelper {
public:
    // creation
    HTTPHelper();
    ~HTTPHelper();
    HTTPHelper(const HTTPHelper&) = delete;
    HTTPHelper& operator=(const HTTPHelper&) = delete;

    // Loads the public key of an asset (replacing any key held).
    bool setCryptRSA(const std::string& assetPath);
    void setHashGenerator(HL_Wrappertype type);

    // requests
    // Base64 of the RSA encryption of the text's digest; URL-encoded when asked. "" without a
    // key or a hash generator.
    std::string getMessageDigest(const std::string& text, bool urlEncode) const;
    // "<name1>=<digest>&<name2>=<URL-encoded text>".
    std::string genRequestData(const std::string& text, const std::string& name1, const std::string& name2) const;
    // Whether the Base64 signature holds for the payload's digest.
    bool verifyResponse(const std::string& signature, const std::string& payload) const;
    // The same in two steps, so that the digest of a long payload (thread-safe, as the helper
    // does not change) may be taken apart from the check: the hex digest of the parts of the
    // payload, one after the other ("" without a hash generator), and whether the signature
    // holds for such a digest.
    std::string payloadDigest(std::initializer_list<std::string_view> parts) const;
    bool verifyDigest(const std::string& signature, const std::string& hexDigest) const;

    // User-Agent: "<product>_ver<build>:<AES uuid>:<AES virtual id>:<client id>", completed by
    // the Java helper.
    std::string genUserAgent(const std::string& uuid, const std::string& aesKey) const;
    std::string genUserAgent(long long number, const std::string& aesKey) const;
    std::string genUserAgent(const std::string& text) const;

private:
    std::string digestHex(const std::string& text) const;

    std::unique_ptr<CryptRSA> cryptRSA_;
    std::unique_ptr<HashGenerator> hashGenerator_;
};

}  // namespace qfn
