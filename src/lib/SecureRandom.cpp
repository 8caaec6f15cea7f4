#include "lib/SecureRandom.h"

#include <openssl/rand.h>

#include <cstring>

namespace qfn {

bool SecureRandom::fill(uint8_t* bytes, size_t length) {
    if (length == 0) return true;
    return bytes && RAND_bytes(bytes, static_cast<int>(length)) == 1;
}

std::string SecureRandom::alphanumeric(size_t length) {
    const size_t letters = std::strlen(kAlphanumeric);
    // Bytes at or above the largest multiple of 62 are drawn again, so that no letter is likelier.
    const unsigned limit = 256 - 256 % letters;
    std::string out;
    out.reserve(length);
    uint8_t pool[64];
    while (out.size() < length) {
        if (!fill(pool, sizeof pool)) return {};
        for (uint8_t byte : pool) {
            if (byte >= limit) continue;
            out.push_back(kAlphanumeric[byte % letters]);
            if (out.size() == length) break;
        }
    }
    return out;
}

}  // namespace qfn
