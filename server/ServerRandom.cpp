#include "ServerRandom.h"

#include <random>

ServerRandom::ServerRandom() {
    std::random_device device;
    seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

void ServerRandom::seed(uint64_t seed) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = seed;
}

// splitmix64: small, and the same numbers on every machine and compiler for one seed.
uint64_t ServerRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t ServerRandom::below(uint64_t bound) {
    if (bound == 0) return 0;
    std::lock_guard<std::mutex> lock(mutex_);
    // Draws past the last whole multiple of the bound are drawn again, so that no value is likelier.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t value = next();
    while (value >= limit) value = next();
    return value % bound;
}
