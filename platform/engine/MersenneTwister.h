#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// The 32-bit Mersenne Twister (MT19937), written out so that every build yields the same
// sequence for a seed (the same as std::mt19937's raw outputs).
class MersenneTwister {
public:
    static constexpr uint32_t kDefaultSeed = 5489u;

    explicit MersenneTwister(uint32_t value = kDefaultSeed) { seed(value); }
    void seed(uint32_t value);
    uint32_t next();

private:
    void twist();

    std::array<uint32_t, 624> state_{};
    std::size_t index_ = 624;
};

}  // namespace engine
