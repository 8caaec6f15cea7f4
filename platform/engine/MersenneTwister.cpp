#include "engine/MersenneTwister.h"

namespace engine {

void MersenneTwister::seed(uint32_t value) {
    state_[0] = value;
    for (uint32_t i = 1; i < state_.size(); ++i) {
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    }
    index_ = state_.size();
}

void MersenneTwister::twist() {
    constexpr std::size_t n = 624, m = 397;
    for (std::size_t i = 0; i < n; ++i) {
        uint32_t y = (state_[i] & 0x80000000u) | (state_[(i + 1) % n] & 0x7fffffffu);
        uint32_t v = state_[(i + m) % n] ^ (y >> 1);
        if (y & 1u) v ^= 0x9908b0dfu;
        state_[i] = v;
    }
    index_ = 0;
}

uint32_t MersenneTwister::next() {
    if (index_ >= state_.size()) twist();
    uint32_t y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace engine
