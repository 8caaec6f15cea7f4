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
    auto mixed = [](uint32_t upper, uint32_t lower, uint32_t far) {
        const uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
        return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    };
    // In place and in order, as the recurrence reads it: the words past the end wrap to the
    // start, which the earlier steps have already renewed. Split where they wrap, so that no
    // step takes a remainder.
    std::size_t i = 0;
    for (; i < n - m; ++i) state_[i] = mixed(state_[i], state_[i + 1], state_[i + m]);
    for (; i < n - 1; ++i) state_[i] = mixed(state_[i], state_[i + 1], state_[i + m - n]);
    state_[n - 1] = mixed(state_[n - 1], state_[0], state_[m - 1]);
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
