#include "lib/Hash.h"

#include "lib/HashGenerator.h"

namespace qfn {

namespace {

std::string digest(HL_Wrappertype type, const std::string& text) {
    auto generator = HashGenerator::create(type);
    return generator ? generator->hexDigest(text) : std::string();
}

}  // namespace

std::string Hash::md5(const std::string& text) { return digest(HL_MD5, text); }
std::string Hash::sha1(const std::string& text) { return digest(HL_SHA1, text); }
std::string Hash::sha256(const std::string& text) { return digest(HL_SHA256, text); }

}  // namespace qfn
