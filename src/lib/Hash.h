#pragma once

#include <string>

namespace qfn {

// Lowercase hexadecimal digests of a text's bytes.
class Hash {
public:
    static std::string md5(const std::string& text);
    static std::string sha1(const std::string& text);
    static std::string sha256(const std::string& text);
};

}  // namespace qfn
