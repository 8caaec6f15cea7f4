#pragma once

#include <cstdint>
#include <mutex>

// The server's own random source for what it draws (summons): seeded from the machine's random
// device, or from a number for tests (`game_server --seed N`, or the control request), so that a
// seeded server draws the same things in the same order. Not for secrets: those come from OpenSSL.
class ServerRandom {
public:
    ServerRandom();

    void seed(uint64_t seed);
    // A number in [0, bound); 0 for a bound of 0.
    uint64_t below(uint64_t bound);

private:
    uint64_t next();

    std::mutex mutex_;
    uint64_t state_ = 0;
};
