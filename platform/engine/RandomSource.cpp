/*
 * Hands out random numbers from named streams held in a map, each created and seeded on first use.
 * The public draws find their stream, by name or through a handle, and pass through draw, which
 * counts the output and prefers scripted values over the generator. Integer ranges are reduced in
 * drawInRange, with the widest spans left to drawWide. Seeding changes streams in place, while
 * reset removes them and makes existing handles look their stream up again.
 */
#include "engine/RandomSource.h"

#include <cmath>

namespace engine {

RandomSource& RandomSource::shared() {
    static RandomSource instance;
    return instance;
}

uint32_t RandomSource::streamSeed(uint32_t globalSeed, const std::string& name) {
    if (name == kEngineStream) return globalSeed;
    // FNV-1a of the name, then a splitmix-style finaliser, so nearby seeds and similar names
    // still give unrelated streams.
    uint32_t h = 2166136261u;
    // Reading the bytes as unsigned keeps the hash the same whether or not plain char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The seed fills the upper half and the hash the lower, so two different pairs never enter the
    // mixing as the same number.
    uint64_t z = (static_cast<uint64_t>(globalSeed) << 32 | h) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<uint32_t>(z ^ (z >> 32));
}

RandomSource::Stream& RandomSource::stream(const std::string& name) {
    if (lastStream_ && *lastName_ == name) return *lastStream_;
    auto it = streams_.find(name);
    if (it == streams_.end()) {
        it = streams_.emplace(name, Stream{}).first;
        // Seeded from the current global seed, so a stream first used late gives the same sequence
        // as one that existed when setSeed ran.
        it->second.generator.seed(streamSeed(seed_, name));
    }
    lastName_ = &it->first;
    lastStream_ = &it->second;
    return it->second;
}

RandomSource::Stream& RandomSource::stream(const StreamHandle& handle) {
    if (handle.resets_ != resets_) {
        handle.stream_ = &stream(handle.name_);
        handle.resets_ = resets_;
    }
    return *handle.stream_;
}

// Overrides earlier setStreamSeed calls. Streams stay where they are, so handles remain valid, and
// pending scripted outputs are kept.
void RandomSource::setSeed(uint32_t seed) {
    seed_ = seed;
    for (auto& [name, s] : streams_) {
        s.generator.seed(streamSeed(seed, name));
        s.draws = 0;
    }
}

void RandomSource::setStreamSeed(const std::string& name, uint32_t seed) {
    Stream& s = stream(name);
    s.generator.seed(seed);
    s.draws = 0;
}

uint32_t RandomSource::next(const std::string& name) { return draw(stream(name)); }

// Scripted outputs count as draws but do not advance the generator, which later carries on from
// where it stood.
uint32_t RandomSource::draw(Stream& s) {
    ++s.draws;
    if (!s.scripted.empty()) [[unlikely]] return takeScripted(s);
    return s.generator.next();
}

uint32_t RandomSource::takeScripted(Stream& s) {
    uint32_t v = s.scripted.front();
    s.scripted.pop_front();
    return v;
}

double RandomSource::unit(const std::string& name) { return next(name) * (1.0 / 4294967296.0); }

float RandomSource::unitFloat(const std::string& name) {
    float f = static_cast<float>(unit(name));
    // The largest output, 4294967295, is below 1 as a double but rounds to 1.0f, so the float just
    // below 1 is returned instead.
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

int64_t RandomSource::uniformInt(int64_t low, int64_t high, const std::string& name) {
    // A single possible value uses up no output and does not create the stream.
    if (low == high) return low;
    return drawInRange(low, high, stream(name));
}

int64_t RandomSource::uniformInt(int64_t low, int64_t high, const StreamHandle& handle) {
    if (low == high) return low;
    return drawInRange(low, high, stream(handle));
}

int64_t RandomSource::drawInRange(int64_t low, int64_t high, Stream& s) {
    if (low > high) std::swap(low, high);
    // Unsigned arithmetic throughout: the span of the widest ranges overflows int64_t.
    const uint64_t base = static_cast<uint64_t>(low);
    // Wrapping keeps this right for negative bounds: -3..3 gives 7.
    const uint64_t span = static_cast<uint64_t>(high) - base + 1;  // 0 when the whole 64-bit range
    if (span >= 2 && span < kRange) {
        // A span below 2^32 in 32-bit arithmetic (every battle roll draws here): the draws of
        // the uneven tail, the 2^32 % span highest, are rejected.
        const auto span32 = static_cast<uint32_t>(span);
        // This is 2^32 % span32 without 64-bit arithmetic. For a span of 6 the tail is 4, so
        // outputs up to 4294967291 are kept, exactly 715827882 for each result. A scripted output
        // in the tail is used up and skipped as well.
        const uint32_t tail = static_cast<uint32_t>(0u - span32) % span32;
        for (;;) {
            const uint32_t v = draw(s);
            if (v <= UINT32_MAX - tail) return static_cast<int64_t>(base + v % span32);
        }
    }
    return drawWide(base, span, s);
}

int64_t RandomSource::drawWide(uint64_t base, uint64_t span, Stream& s) {
    if (span == kRange) return static_cast<int64_t>(base + draw(s));
    // Wider than one draw: combine two.
    uint64_t high32 = draw(s);
    // The two draws are separate statements because the operands of | have no fixed order; the
    // upper half must come first for a seed to replay.
    uint64_t v = (high32 << 32) | draw(s);
    return static_cast<int64_t>(span == 0 ? v : base + v % span);
}

uint32_t RandomSource::outputFor(int64_t value, int64_t low, int64_t high) {
    if (low > high) std::swap(low, high);
    if (value < low) value = low;
    if (value > high) value = high;
    // For ranges of up to 2^32 values the offset is below the span and outside the tail, so it
    // survives the reduction. Value 4 in 1..6 gives 3, and 1 + 3 % 6 is 4 again.
    return static_cast<uint32_t>(value - low);
}

void RandomSource::script(const std::vector<uint32_t>& outputs, const std::string& name) {
    Stream& s = stream(name);
    s.scripted.insert(s.scripted.end(), outputs.begin(), outputs.end());
}

size_t RandomSource::scriptedRemaining(const std::string& name) const {
    // Looks the name up without creating a stream, so asking leaves the source unchanged.
    auto it = streams_.find(name);
    return it == streams_.end() ? 0 : it->second.scripted.size();
}

void RandomSource::clearScripts() {
    for (auto& [name, s] : streams_) s.scripted.clear();
}

uint64_t RandomSource::drawCount(const std::string& name) const {
    auto it = streams_.find(name);
    return it == streams_.end() ? 0 : it->second.draws;
}

void RandomSource::reset() {
    seed_ = MersenneTwister::kDefaultSeed;
    // The cached pointers refer into the map, so they must be dropped along with its nodes. The
    // raised count does the same for the handles.
    lastName_ = nullptr;
    lastStream_ = nullptr;
    streams_.clear();
    ++resets_;
}

}  // namespace engine
