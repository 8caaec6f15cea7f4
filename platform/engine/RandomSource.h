#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/MersenneTwister.h"

namespace engine {

// The one source of randomness. Every consumer draws from a named stream (the engine's own is
// kEngineStream); each stream is a Mersenne Twister. Setting the global seed re-seeds every
// stream from it and its name, so a seed replays a run exactly whatever order the streams are
// first used in. Tests may script the raw outputs a stream gives next.
class RandomSource {
    struct Stream;

public:
    static constexpr const char* kEngineStream = "engine";

    // A stream named once for many draws: the source looks its name up on the first draw and
    // after a reset() (which drops every stream), not on every draw. Holding one in a static is
    // safe; it belongs to the shared source.
    class StreamHandle {
    public:
        explicit StreamHandle(std::string name) : name_(std::move(name)) {}
        const std::string& name() const { return name_; }

    private:
        friend class RandomSource;
        std::string name_;
        // The stream found and the reset count it was found under.
        mutable Stream* stream_ = nullptr;
        mutable uint64_t resets_ = 0;
    };

    static RandomSource& shared();

    // seeding
    // The engine stream gets `seed` itself; others a value mixed from the seed and their name.
    void setSeed(uint32_t seed);
    uint32_t seed() const { return seed_; }
    // Re-seeds one stream only.
    void setStreamSeed(const std::string& stream, uint32_t seed);
    static uint32_t streamSeed(uint32_t globalSeed, const std::string& stream);

    // drawing
    uint32_t next(const std::string& stream = kEngineStream);
    // next() * 2^-32: in [0, 1).
    double unit(const std::string& stream = kEngineStream);
    // The same as a float, never rounded up to 1.
    float unitFloat(const std::string& stream = kEngineStream);
    // Uniform in [low, high], both included (the bounds may come in either order). Unbiased:
    // draws in the uneven tail of the 32-bit range are rejected and drawn again.
    int64_t uniformInt(int64_t low, int64_t high, const std::string& stream = kEngineStream);
    int64_t uniformInt(int64_t low, int64_t high, const StreamHandle& stream);
    // Fisher-Yates from the back, each swap partner drawn with uniformInt(0, i).
    template <class T>
    void shuffle(std::vector<T>& items, const std::string& stream = kEngineStream) {
        if (items.size() > 1) shuffleIn(items, this->stream(stream));
    }
    template <class T>
    void shuffle(std::vector<T>& items, const StreamHandle& stream) {
        if (items.size() > 1) shuffleIn(items, this->stream(stream));
    }

    // scripting: the stream's next raw outputs, before its generator is consulted again
    void script(const std::vector<uint32_t>& outputs, const std::string& stream = kEngineStream);
    // A raw output that makes uniformInt(low, high) give `value` (for scripting draws by result).
    static uint32_t outputFor(int64_t value, int64_t low, int64_t high);
    size_t scriptedRemaining(const std::string& stream = kEngineStream) const;
    void clearScripts();

    // How many outputs a stream has given since it was last seeded.
    uint64_t drawCount(const std::string& stream = kEngineStream) const;
    // Back to seed 5489, streams and scripts dropped.
    void reset();

private:
    struct Stream {
        MersenneTwister generator = MersenneTwister();
        std::deque<uint32_t> scripted;
        uint64_t draws = 0;
    };
    RandomSource() = default;
    Stream& stream(const std::string& name);
    Stream& stream(const StreamHandle& handle);
    // uniformInt once the stream is found; the callers answer low == high (a span of 1) without
    // a stream, as before any lookup.
    static int64_t drawInRange(int64_t low, int64_t high, Stream& s);
    // The spans of 2^32 and wider (0 for the whole 64-bit range), apart from the common ones.
    [[gnu::noinline]] static int64_t drawWide(uint64_t base, uint64_t span, Stream& s);
    static constexpr uint64_t kRange = 1ull << 32;
    template <class T>
    static void shuffleIn(std::vector<T>& items, Stream& s) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(drawInRange(0, static_cast<int64_t>(i - 1), s));
            std::swap(items[i - 1], items[j]);
        }
    }
    // The stream's next output: a scripted one first, else its generator's.
    static uint32_t draw(Stream& s);
    // Kept out of the draws' way: only tests script.
    [[gnu::noinline]] static uint32_t takeScripted(Stream& s);

    uint32_t seed_ = MersenneTwister::kDefaultSeed;
    std::map<std::string, Stream> streams_;
    // The stream drawn from last: a run of draws mostly keeps to one stream, and map nodes stay
    // where they are until reset() drops them all.
    const std::string* lastName_ = nullptr;
    Stream* lastStream_ = nullptr;
    // How many times reset() dropped the streams: a handle found under another count is stale.
    // Starts at 1, so that a handle never used is stale too.
    uint64_t resets_ = 1;
};

}  // namespace engine
