#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qfn {

// Random bytes for secrets (one-time keys), from OpenSSL's cryptographic generator; never the
// game's seeded streams, whose draws a seed replays.
class SecureRandom {
public:
    // The 62 letters of one-time keys: digits, then lower-case, then upper-case letters.
    static constexpr const char* kAlphanumeric = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // False when the generator fails (the bytes are then not to be used).
    static bool fill(uint8_t* bytes, size_t length);
    // `length` letters, each uniform over kAlphanumeric; "" when the generator fails.
    static std::string alphanumeric(size_t length);
};

}  // namespace qfn
