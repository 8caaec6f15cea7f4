#pragma once

#include <string>

namespace qfn {

// Lowercase hexadecimal digests of a text's bytes.
class Hash {
public:
    static std::string md5(const std::string& text);
    static std::string sha1(const std::string& text);
    static std::string sha256(const std::string& text);
    // The HMAC-SHA256 of the text under the key; empty when it cannot be computed.
    static std::string hmacSha256(const std::string& key, const std::string& text);
};

}  // namespace qfn
