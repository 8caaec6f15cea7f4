#include "render/SoftwareRasterizer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Texture.h"

namespace render {

using engine::BlendMode;
using engine::DrawCommand;
using Kind = engine::DrawCommand::Kind;

namespace {

// Texels are read four bytes at a time as r | g << 8 | b << 16 | a << 24.
static_assert(std::endian::native == std::endian::little);

// x / 255 rounded, exact for every x up to 255 * 255 * 2.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

struct Rgba {
    uint32_t r, g, b, a;
};

enum class Sampling { Solid, Nearest, Bilinear };

// Everything a quad's spans share: the texture, how the sampled position moves per pixel (16.16
// texels), and the tint (0..256 per channel, 256 = unchanged).
struct SpanSource {
    const uint8_t* texels = nullptr;
    int width = 0;
    int height = 0;
    int64_t du = 0, dv = 0;
    uint32_t tr = 256, tg = 256, tb = 256, ta = 256;
    Rgba solid{0, 0, 0, 0};
    // The column mask: the row it is read along and where it is read (16.16 mask texels,
    // already shifted by half a texel for filtering), moving with the texture's u.
    const uint8_t* maskRow = nullptr;
    int maskWidth = 0;
    int64_t mdu = 0;
};

// Where a span samples at its first pixel centre: the texture (u, v) and the column mask (mu), in
// 16.16 texels. Apart from the source, so that moving it along a row costs a few registers rather
// than a copy of the whole source.
struct Cursor {
    int64_t u = 0, v = 0, mu = 0;
};

inline int clampIndex(int64_t i, int n) {
    return static_cast<int>(std::clamp<int64_t>(i, 0, n - 1));
}

// Texel indexes: clamped to the edge, or trusted when the whole span is known to stay inside.
template <bool Clamp>
inline int indexIn(int64_t i, int n) {
    if constexpr (Clamp) return clampIndex(i, n);
    return static_cast<int>(i);
}

inline Rgba fetch(const uint8_t* p) { return {p[0], p[1], p[2], p[3]}; }

// Bilinear filtering of four texels of equal alpha, packed: two channels at a time (red and
// blue, then green and alpha), each in 16 bits. Weights are 0..256.
inline uint32_t filterEven(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11,
                           uint32_t fx, uint32_t fy) {
    auto lerp = [](uint32_t a, uint32_t b, uint32_t f) {
        uint32_t rb = (((a & 0xFF00FF) * (256 - f) + (b & 0xFF00FF) * f) >> 8) & 0xFF00FF;
        uint32_t ga = ((((a >> 8) & 0xFF00FF) * (256 - f) + ((b >> 8) & 0xFF00FF) * f) >> 8) & 0xFF00FF;
        return rb | (ga << 8);
    };
    uint32_t t00, t10, t01, t11;
    std::memcpy(&t00, p00, 4);
    std::memcpy(&t10, p10, 4);
    std::memcpy(&t01, p01, 4);
    std::memcpy(&t11, p11, 4);
    return lerp(lerp(t00, t10, fx), lerp(t01, t11, fx), fy);
}

// filterEven for four opaque texels whose rows are read as two words of two texels. With SSE2 the
// channels go in 16-bit lanes: every lane holds what filterEven's packed channels hold (a channel
// times a weight of at most 256 stays within 16 bits), so the result is the same to the bit.
#if defined(__SSE2__)
// The weight of the first texel of a pair in lanes 0-3, of the second in lanes 4-7.
[[gnu::always_inline]] inline __m128i pairWeights(uint32_t second) {
    const __m128i both = _mm_cvtsi32_si128(static_cast<int>((256 - second) | second << 16));
    const __m128i doubled = _mm_unpacklo_epi16(both, both);
    return _mm_unpacklo_epi32(doubled, doubled);
}

[[gnu::always_inline]] inline uint32_t filterOpaqueRows(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alongX = pairWeights(fx);
    const __m128i upper = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<int64_t>(top)), zero), alongX);
    const __m128i lower =
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<int64_t>(bottom)), zero), alongX);
    // Each row's two weighted texels added: the top row in lanes 0-3, the bottom one in 4-7.
    const __m128i rows =
        _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(upper, lower), _mm_unpackhi_epi64(upper, lower)), 8);
    const __m128i weighted = _mm_mullo_epi16(rows, pairWeights(fy));
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighted, _mm_unpackhi_epi64(weighted, weighted)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#else
[[gnu::always_inline]] inline uint32_t filterOpaqueRows(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy) {
    uint8_t texels[16];
    std::memcpy(texels, &top, 8);
    std::memcpy(texels + 8, &bottom, 8);
    return filterEven(texels, texels + 4, texels + 8, texels + 12, fx, fy);
}
#endif

template <bool Clamp>
inline const uint8_t* nearestTexel(const SpanSource& s, const Cursor& c) {
    int x = indexIn<Clamp>(c.u >> 16, s.width);
    int y = indexIn<Clamp>(c.v >> 16, s.height);
    return s.texels + (static_cast<size_t>(y) * s.width + x) * 4;
}

// The four texels a filtered sample mixes: (x0, y0), the next one along the row, and the two
// below them. Inside the texture the neighbours are one texel and one row away.
struct Quad4 {
    const uint8_t *p00, *p10, *p01, *p11;
};

template <bool Clamp>
[[gnu::always_inline]] inline Quad4 texelsAround(const SpanSource& s, const Cursor& c) {
    const int64_t x0 = c.u >> 16, y0 = c.v >> 16;
    if constexpr (!Clamp) {
        const size_t stride = static_cast<size_t>(s.width) * 4;
        const uint8_t* p00 = s.texels + static_cast<size_t>(y0) * stride + static_cast<size_t>(x0) * 4;
        return {p00, p00 + 4, p00 + stride, p00 + stride + 4};
    } else {
        const int xa = clampIndex(x0, s.width), xb = clampIndex(x0 + 1, s.width);
        const int ya = clampIndex(y0, s.height), yb = clampIndex(y0 + 1, s.height);
        const uint8_t* row0 = s.texels + static_cast<size_t>(ya) * s.width * 4;
        const uint8_t* row1 = s.texels + static_cast<size_t>(yb) * s.width * 4;
        return {row0 + xa * 4, row0 + xb * 4, row1 + xa * 4, row1 + xb * 4};
    }
}

// Bilinear filtering of four texels (see sample), the source position already shifted by half a
// texel so that texel centres sit on whole numbers and the fraction is the next texel's weight.
[[gnu::always_inline]] inline Rgba filtered(const Quad4& q, const Cursor& c) {
    const uint8_t *p00 = q.p00, *p10 = q.p10, *p01 = q.p01, *p11 = q.p11;
    uint32_t fx = static_cast<uint32_t>(c.u >> 8) & 255, fy = static_cast<uint32_t>(c.v >> 8) & 255;
    if (p00[3] == p10[3] && p00[3] == p01[3] && p00[3] == p11[3]) {
        if (p00[3] == 0) return {0, 0, 0, 0};
        uint32_t c = filterEven(p00, p10, p01, p11, fx, fy);
        return {c & 255, (c >> 8) & 255, (c >> 16) & 255, p00[3]};
    }
    uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    // Mixed coverage: weight colours by their alpha so that the colour of transparent texels
    // does not bleed a dark fringe into the edge.
    uint32_t a00 = p00[3] * w00, a10 = p10[3] * w10, a01 = p01[3] * w01, a11 = p11[3] * w11;
    uint32_t a = (a00 >> 8) + (a10 >> 8) + (a01 >> 8) + (a11 >> 8);  // alpha times 256
    if (a == 0) return {0, 0, 0, 0};
    // One division for the three channels: c / a as c * (2^32 / a) >> 32.
    const uint64_t reciprocal = 0xFFFFFFFFu / a + 1;
    auto mix = [&](int k) {
        uint32_t c = p00[k] * (a00 >> 8) + p10[k] * (a10 >> 8) + p01[k] * (a01 >> 8) + p11[k] * (a11 >> 8);
        return std::min<uint32_t>(255, static_cast<uint32_t>(((c + a / 2) * reciprocal) >> 32));
    };
    return {mix(0), mix(1), mix(2), (a + 128) >> 8};
}

// The same inside the texture, where each row's two texels are read as one word and four
// texels of one alpha are filtered in lanes (filterOpaqueRows does not mind which alpha it is:
// its lanes keep it).
[[gnu::always_inline]] inline Rgba filteredInside(const SpanSource& s, const Cursor& c) {
    const Quad4 q = texelsAround<false>(s, c);
    uint64_t top, bottom;
    std::memcpy(&top, q.p00, 8);
    std::memcpy(&bottom, q.p01, 8);
    const uint32_t a = q.p00[3];
    if (a == q.p10[3] && a == q.p01[3] && a == q.p11[3]) {
        if (a == 0) return {0, 0, 0, 0};
        const uint32_t t = filterOpaqueRows(top, bottom, static_cast<uint32_t>(c.u >> 8) & 255,
                                            static_cast<uint32_t>(c.v >> 8) & 255);
        return {t & 255, (t >> 8) & 255, (t >> 16) & 255, a};
    }
    return filtered(q, c);
}

template <Sampling S, bool Clamp>
[[gnu::always_inline]] inline Rgba sample(const SpanSource& s, const Cursor& c) {
    if constexpr (S == Sampling::Solid) {
        return s.solid;
    } else if constexpr (S == Sampling::Nearest) {
        return fetch(nearestTexel<Clamp>(s, c));
    } else if constexpr (!Clamp) {
        return filteredInside(s, c);
    } else {
        return filtered(texelsAround<Clamp>(s, c), c);
    }
}

template <BlendMode B>
[[gnu::always_inline]] inline void blend(uint8_t* d, const Rgba& c) {
    if constexpr (B == BlendMode::Normal) {
        uint32_t a = c.a;
        if (a == 255) {
            uint32_t packed = c.r | (c.g << 8) | (c.b << 16) | 0xFF000000u;
            std::memcpy(d, &packed, 4);
        } else if (d[3] == 255) {
            uint32_t ia = 255 - a;
            d[0] = static_cast<uint8_t>(div255(c.r * a + d[0] * ia));
            d[1] = static_cast<uint8_t>(div255(c.g * a + d[1] * ia));
            d[2] = static_cast<uint8_t>(div255(c.b * a + d[2] * ia));
        } else {
            // A translucent destination (offscreen canvases): the full straight-alpha over.
            uint32_t ia = 255 - a;
            uint32_t da = d[3];
            uint32_t outA = a * 255 + da * ia;  // alpha times 255
            if (outA == 0) {
                std::memset(d, 0, 4);
                return;
            }
            uint32_t wd = da * ia;
            d[0] = static_cast<uint8_t>((c.r * a * 255 + d[0] * wd + outA / 2) / outA);
            d[1] = static_cast<uint8_t>((c.g * a * 255 + d[1] * wd + outA / 2) / outA);
            d[2] = static_cast<uint8_t>((c.b * a * 255 + d[2] * wd + outA / 2) / outA);
            d[3] = static_cast<uint8_t>((outA + 127) / 255);
        }
    } else if constexpr (B == BlendMode::Additive) {
        uint32_t a = c.a;
        d[0] = static_cast<uint8_t>(std::min<uint32_t>(255, d[0] + div255(c.r * a)));
        d[1] = static_cast<uint8_t>(std::min<uint32_t>(255, d[1] + div255(c.g * a)));
        d[2] = static_cast<uint8_t>(std::min<uint32_t>(255, d[2] + div255(c.b * a)));
        if (d[3] != 255) d[3] = static_cast<uint8_t>(a + div255(d[3] * (255 - a)));
    } else {
        uint32_t a = c.a;
        d[0] = static_cast<uint8_t>(div255(d[0] * div255(c.r * a)));
        d[1] = static_cast<uint8_t>(div255(d[1] * div255(c.g * a)));
        d[2] = static_cast<uint8_t>(div255(d[2] * div255(c.b * a)));
    }
}

inline Rgba applyTint(const Rgba& c, const SpanSource& s) {
    return {(c.r * s.tr) >> 8, (c.g * s.tg) >> 8, (c.b * s.tb) >> 8, (c.a * s.ta) >> 8};
}

#if defined(__SSE2__)
// applyTint and blend<Additive> over an opaque pixel in one go, each channel in a 32-bit lane:
// every product stays below 2^16, so 16-bit multiplies give the lanes' exact values, and the
// saturating packs are the min with 255 (the alpha lane, 255 plus something, stays 255).
[[gnu::always_inline]] inline void tintedAddOverOpaque(uint8_t* d, const Rgba& c, const __m128i tint) {
    static_assert(sizeof(Rgba) == 16);
    const __m128i zero = _mm_setzero_si128();
    __m128i colour;
    std::memcpy(&colour, &c, 16);
    colour = _mm_srli_epi32(_mm_mullo_epi16(colour, tint), 8);
    __m128i added = _mm_mullo_epi16(colour, _mm_shuffle_epi32(colour, _MM_SHUFFLE(3, 3, 3, 3)));
    added = _mm_add_epi32(added, _mm_set1_epi32(128));
    added = _mm_srli_epi32(_mm_add_epi32(added, _mm_srli_epi32(added, 8)), 8);
    const uint32_t opaque = d[0] | d[1] << 8 | d[2] << 16 | 255u << 24;
    const __m128i pixel =
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(opaque)), zero), zero);
    const __m128i sum = _mm_packs_epi32(_mm_add_epi32(pixel, added), zero);
    const uint32_t out = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
    std::memcpy(d, &out, 4);
}
#endif

// One row of colour: `count` pixels from `dst`, skipping those the mask (when given) closes.
template <Sampling S, BlendMode B, bool Tinted, bool Clamp>
void drawSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
              int64_t mu0) {
    Cursor at{u0, v0, mu0};
#if defined(__SSE2__)
    const __m128i tint = _mm_setr_epi32(static_cast<int>(s.tr), static_cast<int>(s.tg), static_cast<int>(s.tb),
                                        static_cast<int>(s.ta));
#endif
    for (int i = 0; i < count; ++i, dst += 4, at.u += s.du, at.v += s.dv) {
        if (mask && !mask[i]) continue;
        Rgba c = sample<S, Clamp>(s, at);
#if defined(__SSE2__)
        if constexpr (Tinted && B == BlendMode::Additive) {
            // Glows and sparks over the opaque frame: most of what is added.
            if (((c.a * s.ta) >> 8) == 0) continue;
            if (dst[3] == 255) {
                tintedAddOverOpaque(dst, c, tint);
                continue;
            }
        }
#endif
        if constexpr (Tinted) c = applyTint(c, s);
        // Transparent texels leave Normal and Additive untouched; Multiply darkens with them.
        if constexpr (B != BlendMode::Multiply) {
            if (c.a == 0) continue;
        }
        blend<B>(dst, c);
    }
}

// A solid colour drawn over (dimming layers, placeholder boxes). Over an opaque frame, four
// pixels at a time with SSE2: each lane computes blend's div255(c * a + d * (255 - a)), and the
// alpha lane 255 * 255 / 255.
void solidOverSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t, int64_t, int64_t) {
    const Rgba c = s.solid;
    if (c.a == 0) return;
    int i = 0;
#if defined(__SSE2__)
    if (!mask && c.a < 255) {
        const uint16_t ia = static_cast<uint16_t>(255 - c.a);
        const __m128i source = _mm_setr_epi16(
            static_cast<int16_t>(c.r * c.a), static_cast<int16_t>(c.g * c.a), static_cast<int16_t>(c.b * c.a),
            static_cast<int16_t>(255 * 255), static_cast<int16_t>(c.r * c.a), static_cast<int16_t>(c.g * c.a),
            static_cast<int16_t>(c.b * c.a), static_cast<int16_t>(255 * 255));
        const __m128i keep = _mm_setr_epi16(static_cast<int16_t>(ia), static_cast<int16_t>(ia), static_cast<int16_t>(ia), 0,
                                            static_cast<int16_t>(ia), static_cast<int16_t>(ia), static_cast<int16_t>(ia), 0);
        const __m128i half = _mm_set1_epi16(128);
        const __m128i zero = _mm_setzero_si128();
        constexpr uint64_t kAlphas = 0xFF000000FF000000ull;
        auto div255 = [&](__m128i x) {
            x = _mm_add_epi16(x, half);
            return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        };
        for (; i + 4 <= count; i += 4) {
            uint8_t* d = dst + static_cast<size_t>(i) * 4;
            uint64_t first, second;
            std::memcpy(&first, d, 8);
            std::memcpy(&second, d + 8, 8);
            if ((first & second & kAlphas) != kAlphas) break;
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            const __m128i low = div255(_mm_add_epi16(source, _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), keep)));
            const __m128i high = div255(_mm_add_epi16(source, _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), keep)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(low, high));
        }
    }
#endif
    for (; i < count; ++i) {
        if (mask && !mask[i]) continue;
        blend<BlendMode::Normal>(dst + static_cast<size_t>(i) * 4, c);
    }
}

// The column mask's texel under the span's position, filtered along its row.
inline Rgba maskTexel(const SpanSource& s, const Cursor& c) {
    const int64_t x0 = c.mu >> 16;
    const uint32_t f = static_cast<uint32_t>(c.mu >> 8) & 255;
    const uint8_t* a = s.maskRow + clampIndex(x0, s.maskWidth) * 4;
    const uint8_t* b = s.maskRow + clampIndex(x0 + 1, s.maskWidth) * 4;
    auto mix = [&](int k) { return (a[k] * (256 - f) + b[k] * f) >> 8; };
    return {mix(0), mix(1), mix(2), mix(3)};
}

// A row of colour multiplied by the column mask (portraits fading out across their width).
template <Sampling S, BlendMode B, bool Clamp>
void maskedSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
              int64_t mu0) {
    Cursor at{u0, v0, mu0};
    for (int i = 0; i < count; ++i, dst += 4, at.u += s.du, at.v += s.dv, at.mu += s.mdu) {
        if (mask && !mask[i]) continue;
        Rgba c = applyTint(sample<S, Clamp>(s, at), s);
        const Rgba m = maskTexel(s, at);
        c = {div255(c.r * m.r), div255(c.g * m.g), div255(c.b * m.b), div255(c.a * m.a)};
        if constexpr (B != BlendMode::Multiply) {
            if (c.a == 0) continue;
        }
        blend<B>(dst, c);
    }
}

// The common case of untinted texels drawn over: opaque ones are copied as they are.
template <bool Clamp>
void overSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
              int64_t mu0) {
    Cursor at{u0, v0, mu0};
    for (int i = 0; i < count; ++i, dst += 4, at.u += s.du, at.v += s.dv) {
        if (mask && !mask[i]) continue;
        const uint8_t* p = nearestTexel<Clamp>(s, at);
        if (p[3] == 255) {
            std::memcpy(dst, p, 4);
        } else if (p[3] != 0) {
            blend<BlendMode::Normal>(dst, fetch(p));
        }
    }
}

// Untinted filtered texels drawn over (scaled and rotated sprites): where all four texels are
// opaque, the filtered colour is stored as it comes.
template <bool Clamp>
void filteredOverSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
              int64_t mu0) {
    Cursor at{u0, v0, mu0};
    for (int i = 0; i < count; ++i, dst += 4, at.u += s.du, at.v += s.dv) {
        if (mask && !mask[i]) continue;
        const Quad4 q = texelsAround<Clamp>(s, at);
        if ((q.p00[3] & q.p10[3] & q.p01[3] & q.p11[3]) == 255) {
            uint32_t fx = static_cast<uint32_t>(at.u >> 8) & 255, fy = static_cast<uint32_t>(at.v >> 8) & 255;
            uint32_t c = filterEven(q.p00, q.p10, q.p01, q.p11, fx, fy);
            std::memcpy(dst, &c, 4);
            continue;
        }
        Rgba c = filtered(q, at);
        if (c.a != 0) blend<BlendMode::Normal>(dst, c);
    }
}


// A texel group with some coverage missing, off the fast loop so that it keeps its registers.
[[gnu::noinline]] void filteredOverEdge(uint8_t* dst, const uint8_t* p00, size_t stride, const Cursor& at) {
    const Rgba c = filtered({p00, p00 + 4, p00 + stride, p00 + stride + 4}, at);
    if (c.a != 0) blend<BlendMode::Normal>(dst, c);
}

#if defined(__SSE2__)
// filterOpaqueRows for two pixels at once: the first texels of both pixels' pairs in one register
// and the second ones in another, so that each multiply weighs two pixels' texels. Lane for lane
// the same arithmetic, so the same bits.
[[gnu::always_inline]] inline uint64_t filterOpaqueRowsTwice(uint64_t topA, uint64_t bottomA, uint64_t topB,
                                                             uint64_t bottomB, uint32_t fxA, uint32_t fyA,
                                                             uint32_t fxB, uint32_t fyB) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    constexpr uint64_t kLanes = 0x0001000100010001ull;
    const __m128i alongX = _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<int64_t>(fxA * kLanes)),
                                              _mm_cvtsi64_si128(static_cast<int64_t>(fxB * kLanes)));
    const __m128i alongY = _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<int64_t>(fyA * kLanes)),
                                              _mm_cvtsi64_si128(static_cast<int64_t>(fyB * kLanes)));
    const __m128i top = _mm_unpacklo_epi32(_mm_cvtsi64_si128(static_cast<int64_t>(topA)),
                                           _mm_cvtsi64_si128(static_cast<int64_t>(topB)));
    const __m128i bottom = _mm_unpacklo_epi32(_mm_cvtsi64_si128(static_cast<int64_t>(bottomA)),
                                              _mm_cvtsi64_si128(static_cast<int64_t>(bottomB)));
    auto lerp = [&](__m128i first, __m128i second, __m128i weight) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(first, _mm_sub_epi16(full, weight)), _mm_mullo_epi16(second, weight)), 8);
    };
    const __m128i upper = lerp(_mm_unpacklo_epi8(top, zero), _mm_unpackhi_epi8(top, zero), alongX);
    const __m128i lower = lerp(_mm_unpacklo_epi8(bottom, zero), _mm_unpackhi_epi8(bottom, zero), alongX);
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(lerp(upper, lower, alongY), zero)));
}
#endif

// The same inside the texture, where each row's two texels are read as one word: most of a
// rotated or scaled sprite.
template <>
void filteredOverSpan<false>(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
              int64_t mu0) {
    const uint8_t* const texels = s.texels;
    const size_t stride = static_cast<size_t>(s.width) * 4;
    int64_t u = u0, v = v0;
    const int64_t du = s.du, dv = s.dv;
    constexpr uint64_t kBothAlphas = 0xFF000000FF000000ull;
    auto at = [&](int64_t pu, int64_t pv) {
        return texels + static_cast<size_t>(pv >> 16) * stride + static_cast<size_t>(pu >> 16) * 4;
    };
    // One pixel whose texel rows are read: opaque groups stored as they filter, some coverage
    // through the full filter, four transparent texels (the corners around a round sprite) to
    // nothing.
    auto one = [&](uint8_t* d, const uint8_t* p00, uint64_t top, uint64_t bottom, int64_t pu, int64_t pv) {
        if ((top & bottom & kBothAlphas) == kBothAlphas) {
            const uint32_t c = filterOpaqueRows(top, bottom, static_cast<uint32_t>(pu >> 8) & 255,
                                                static_cast<uint32_t>(pv >> 8) & 255);
            std::memcpy(d, &c, 4);
        } else if (((top | bottom) & kBothAlphas) != 0) {
            filteredOverEdge(d, p00, stride, {pu, pv, 0});
        }
    };
    int i = 0;
#if defined(__SSE2__)
    if (!mask) {
        for (; i + 2 <= count; i += 2, dst += 8, u += 2 * du, v += 2 * dv) {
            const int64_t u1 = u + du, v1 = v + dv;
            const uint8_t *pa = at(u, v), *pb = at(u1, v1);
            uint64_t topA, bottomA, topB, bottomB;
            std::memcpy(&topA, pa, 8);
            std::memcpy(&bottomA, pa + stride, 8);
            std::memcpy(&topB, pb, 8);
            std::memcpy(&bottomB, pb + stride, 8);
            if ((topA & bottomA & topB & bottomB & kBothAlphas) == kBothAlphas) {
                const uint64_t c = filterOpaqueRowsTwice(
                    topA, bottomA, topB, bottomB, static_cast<uint32_t>(u >> 8) & 255, static_cast<uint32_t>(v >> 8) & 255,
                    static_cast<uint32_t>(u1 >> 8) & 255, static_cast<uint32_t>(v1 >> 8) & 255);
                std::memcpy(dst, &c, 8);
                continue;
            }
            one(dst, pa, topA, bottomA, u, v);
            one(dst + 4, pb, topB, bottomB, u1, v1);
        }
    }
#endif
    for (; i < count; ++i, dst += 4, u += du, v += dv) {
        if (mask && !mask[i]) continue;
        const uint8_t* p00 = at(u, v);
        uint64_t top, bottom;
        std::memcpy(&top, p00, 8);
        std::memcpy(&bottom, p00 + stride, 8);
        one(dst, p00, top, bottom, u, v);
    }
}

#if defined(__SSE2__)
// blend<Normal> of four texels over four opaque pixels, in 16-bit lanes; false, with nothing
// written, when a pixel is not opaque. Over an opaque pixel blend's div255(c * a + d * (255 - a))
// is also what an opaque texel (the texel) and a transparent one (the pixel) come to, so every
// alpha takes the one formula; the products stay within 255 * 255 and the lanes are exact.
[[gnu::always_inline]] inline bool overOpaque4(uint8_t* d, const uint8_t* texels) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(pixels, opaque), opaque)) != 0xFFFF) return false;
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    auto two = [&](__m128i c, __m128i d) {
        // Each pixel's alpha across its four lanes.
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        x = _mm_add_epi16(x, half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i low = two(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(pixels, zero));
    const __m128i high = two(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(pixels, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    return true;
}
#endif

#if defined(__SSE2__)
// A texel's colour (r | g << 8 | b << 16 | a << 24) tinted and blended over d, which is opaque:
// applyTint and blend<B> in 16-bit lanes. Tints are at most 256 and every product stays within
// 16 bits, so each lane holds the scalar value; the saturating pack is Additive's min with 255.
template <BlendMode B>
[[gnu::always_inline]] inline void tintedOverOpaque(uint8_t* d, uint32_t texel, const __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c = _mm_srli_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel)), zero), tint), 8);
    const int a = _mm_extract_epi16(c, 3);
    if (a == 0) return;
    const __m128i opaque = _mm_cvtsi32_si128(static_cast<int>(0xFF000000u));
    if (B == BlendMode::Normal && a == 255) {
        const uint32_t out = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(c, zero), opaque)));
        std::memcpy(d, &out, 4);
        return;
    }
    uint32_t pixel;
    std::memcpy(&pixel, d, 4);
    const __m128i p = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero);
    const __m128i alpha = _mm_set1_epi16(static_cast<int16_t>(a));
    __m128i x = _mm_mullo_epi16(c, alpha);
    if constexpr (B == BlendMode::Normal) x = _mm_add_epi16(x, _mm_mullo_epi16(p, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    x = _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    if constexpr (B == BlendMode::Additive) x = _mm_add_epi16(x, p);
    const uint32_t out = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(x, zero), opaque)));
    std::memcpy(d, &out, 4);
}

// The same over any pixel: the lanes over an opaque one, blend's own arithmetic otherwise.
template <BlendMode B>
[[gnu::always_inline]] inline void tintedOver(uint8_t* d, uint32_t texel, const __m128i tint, const SpanSource& s) {
    if (d[3] == 255) {
        tintedOverOpaque<B>(d, texel, tint);
        return;
    }
    const Rgba c = applyTint({texel & 255, (texel >> 8) & 255, (texel >> 16) & 255, texel >> 24}, s);
    if (c.a != 0) blend<B>(d, c);
}

// A texel group with some coverage missing, off the fast loop so that it keeps its registers.
template <BlendMode B>
[[gnu::noinline]] void tintedFilteredEdge(uint8_t* dst, const uint8_t* p00, size_t stride, const Cursor& at,
                                          const SpanSource& s) {
    const Rgba c = applyTint(filtered({p00, p00 + 4, p00 + stride, p00 + stride + 4}, at), s);
    if (c.a != 0) blend<B>(dst, c);
}

// Tinted texels drawn over or added (text, faded sprites, glows) inside the texture: drawSpan's
// sample, tint and blend with the texel kept packed, and the tint and blend in lanes.
template <Sampling S, BlendMode B>
void tintedSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
                int64_t mu0) {
    static_assert(S != Sampling::Solid && B != BlendMode::Multiply);
    const __m128i tint = _mm_setr_epi16(static_cast<int16_t>(s.tr), static_cast<int16_t>(s.tg),
                                        static_cast<int16_t>(s.tb), static_cast<int16_t>(s.ta), 0, 0, 0, 0);
    const uint8_t* const texels = s.texels;
    const size_t stride = static_cast<size_t>(s.width) * 4;
    int64_t u = u0, v = v0;
    const int64_t du = s.du, dv = s.dv;
    for (int i = 0; i < count; ++i, dst += 4, u += du, v += dv) {
        if (mask && !mask[i]) continue;
        const uint8_t* p00 = texels + static_cast<size_t>(v >> 16) * stride + static_cast<size_t>(u >> 16) * 4;
        uint32_t texel;
        if constexpr (S == Sampling::Nearest) {
            std::memcpy(&texel, p00, 4);
        } else {
            uint64_t top, bottom;
            std::memcpy(&top, p00, 8);
            std::memcpy(&bottom, p00 + stride, 8);
            // The four alphas equal: the group filters in lanes (and transparent ones to nothing).
            const uint64_t alphas = top & 0xFF000000FF000000ull;
            if (alphas != (bottom & 0xFF000000FF000000ull) || (alphas >> 32) != (alphas & 0xFF000000u)) {
                tintedFilteredEdge<B>(dst, p00, stride, {u, v, 0}, s);
                continue;
            }
            if (alphas == 0) continue;
            texel = filterOpaqueRows(top, bottom, static_cast<uint32_t>(u >> 8) & 255, static_cast<uint32_t>(v >> 8) & 255);
        }
        tintedOver<B>(dst, texel, tint, s);
    }
}
#endif

// The same along one texel row at one texel a pixel (upright unscaled sprites, mirrored ones
// with a step of -1), inside the texture.
void rowSpan(uint8_t* dst, const uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0,
              int64_t mu0) {
    Cursor at{u0, v0, mu0};
    const uint8_t* p = nearestTexel<false>(s, at);
    if (s.du > 0 && !mask) {
        // Runs of opaque texels are copied whole, and runs of transparent ones skipped; both are
        // found eight texels at a time while they last.
        constexpr uint64_t kAlphas = 0xFF000000FF000000ull;
        auto word = [p](int at) {
            uint64_t w;
            std::memcpy(&w, p + static_cast<size_t>(at) * 4, 8);
            return w;
        };
        for (int i = 0; i < count;) {
            int j = i;
            while (j + 8 <= count && (word(j) & word(j + 2) & word(j + 4) & word(j + 6) & kAlphas) == kAlphas) j += 8;
            while (j < count && p[j * 4 + 3] == 255) ++j;
            if (j > i) {
                std::memcpy(dst + i * 4, p + i * 4, static_cast<size_t>(j - i) * 4);
                i = j;
                continue;
            }
            while (j + 8 <= count && ((word(j) | word(j + 2) | word(j + 4) | word(j + 6)) & kAlphas) == 0) j += 8;
            if (j > i) {
                i = j;
                continue;
            }
#if defined(__SSE2__)
            // Translucent texels (shaded panels, soft shadows) over the opaque frame, four at a time.
            if (i + 4 <= count && overOpaque4(dst + i * 4, p + i * 4)) {
                i += 4;
                continue;
            }
#endif
            if (p[i * 4 + 3] != 0) blend<BlendMode::Normal>(dst + i * 4, fetch(p + i * 4));
            ++i;
        }
        return;
    }
    const ptrdiff_t step = s.du > 0 ? 4 : -4;
    for (int i = 0; i < count; ++i, dst += 4, p += step) {
        if (mask && !mask[i]) continue;
        if (p[3] == 255) {
            std::memcpy(dst, p, 4);
        } else if (p[3] != 0) {
            blend<BlendMode::Normal>(dst, fetch(p));
        }
    }
}

// One row of a stencil: opens the mask where the source's alpha passes the threshold.
template <Sampling S>
void maskSpan(uint8_t* mask, int count, const SpanSource& s, int64_t u0, int64_t v0, int64_t mu0, int threshold) {
    Cursor at{u0, v0, mu0};
    for (int i = 0; i < count; ++i, at.u += s.du, at.v += s.dv) {
        if (static_cast<int>(sample<S, true>(s, at).a) > threshold) mask[i] = 1;
    }
}

// The cursor's three parts go as separate arguments, in registers: a small struct goes through
// memory, where its field-by-field stores stall the wider loads that copy it.
using SpanFn = void (*)(uint8_t*, const uint8_t*, int, const SpanSource&, int64_t, int64_t, int64_t);

// A span's functions: for samples that may reach past the texture's edge, and for spans that
// stay inside it.
struct SpanFns {
    SpanFn clamped;
    SpanFn inside;
};

template <Sampling S, bool Tinted>
SpanFns spanFor(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
#if defined(__SSE2__)
            if constexpr (S != Sampling::Solid) return {&drawSpan<S, BlendMode::Additive, Tinted, true>, &tintedSpan<S, BlendMode::Additive>};
#endif
            return {&drawSpan<S, BlendMode::Additive, Tinted, true>, &drawSpan<S, BlendMode::Additive, Tinted, false>};
        case BlendMode::Multiply:
            return {&drawSpan<S, BlendMode::Multiply, Tinted, true>, &drawSpan<S, BlendMode::Multiply, Tinted, false>};
        default:
            if constexpr (S == Sampling::Solid) return {&solidOverSpan, &solidOverSpan};
            if constexpr (S == Sampling::Nearest && !Tinted) return {&overSpan<true>, &overSpan<false>};
            if constexpr (S == Sampling::Bilinear && !Tinted) return {&filteredOverSpan<true>, &filteredOverSpan<false>};
#if defined(__SSE2__)
            if constexpr (S != Sampling::Solid && Tinted) return {&drawSpan<S, BlendMode::Normal, true, true>, &tintedSpan<S, BlendMode::Normal>};
#endif
            return {&drawSpan<S, BlendMode::Normal, Tinted, true>, &drawSpan<S, BlendMode::Normal, Tinted, false>};
    }
}

SpanFns selectSpan(Sampling sampling, bool tinted, BlendMode blend) {
    switch (sampling) {
        case Sampling::Solid: return spanFor<Sampling::Solid, false>(blend);
        case Sampling::Nearest:
            return tinted ? spanFor<Sampling::Nearest, true>(blend) : spanFor<Sampling::Nearest, false>(blend);
        default:
            return tinted ? spanFor<Sampling::Bilinear, true>(blend) : spanFor<Sampling::Bilinear, false>(blend);
    }
}

template <Sampling S>
SpanFns maskedSpanFor(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return {&maskedSpan<S, BlendMode::Additive, true>, &maskedSpan<S, BlendMode::Additive, false>};
        case BlendMode::Multiply:
            return {&maskedSpan<S, BlendMode::Multiply, true>, &maskedSpan<S, BlendMode::Multiply, false>};
        default:
            return {&maskedSpan<S, BlendMode::Normal, true>, &maskedSpan<S, BlendMode::Normal, false>};
    }
}

SpanFns selectMaskedSpan(Sampling sampling, BlendMode blend) {
    return sampling == Sampling::Nearest ? maskedSpanFor<Sampling::Nearest>(blend)
                                         : maskedSpanFor<Sampling::Bilinear>(blend);
}

// Narrows [first, last) to the pixels i whose f0 + df * i lies in [0, limit), given df's inverse.
// Rounding may cost a pixel at either end, which then takes the clamped path: never wrong, only
// slower. The inverse stands in for a division per row: its error is far too small to move a
// bound across a whole pixel (steps are under 2^36, positions under 2^52).
void narrowInside(int64_t f0, int64_t df, double inverse, int64_t limit, int& first, int& last) {
    if (df == 0) {
        if (f0 < 0 || f0 >= limit) last = first;
        return;
    }
    double a = static_cast<double>(-f0) * inverse;
    double b = static_cast<double>(limit - f0) * inverse;
    if (df < 0) std::swap(a, b);
    double lo = std::max(static_cast<double>(first), std::floor(a) + 1);
    double hi = std::min(static_cast<double>(last), std::ceil(b) - 1);
    first = static_cast<int>(std::min(lo, static_cast<double>(last)));
    last = std::max(first, static_cast<int>(std::max(hi, static_cast<double>(first))));
}

// The pixels [first, last) of a span whose samples, and their bilinear neighbours when
// `neighbours` is one, all lie inside the texture.
void insideRange(const SpanSource& s, const Cursor& at, double inverseDu, double inverseDv, int count, int neighbours,
                 int& first, int& last) {
    first = 0;
    last = count;
    narrowInside(at.u, s.du, inverseDu, static_cast<int64_t>(s.width - neighbours) << 16, first, last);
    narrowInside(at.v, s.dv, inverseDv, static_cast<int64_t>(s.height - neighbours) << 16, first, last);
}

// std::llround (halves away from zero) without the library call, for the positions of every row:
// below 2^52 the fraction x - trunc(x) is exact; beyond, x is whole already.
inline int64_t roundToInt64(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::llround(x);
    int64_t whole = static_cast<int64_t>(x);
    const double fraction = x - static_cast<double>(whole);
    if (fraction >= 0.5) ++whole;
    else if (fraction <= -0.5) --whole;
    return whole;
}

using MaskFn = void (*)(uint8_t*, int, const SpanSource&, int64_t, int64_t, int64_t, int);

MaskFn selectMask(Sampling sampling) {
    switch (sampling) {
        case Sampling::Solid: return &maskSpan<Sampling::Solid>;
        case Sampling::Nearest: return &maskSpan<Sampling::Nearest>;
        default: return &maskSpan<Sampling::Bilinear>;
    }
}

bool nearWhole(float x, float eps) { return std::fabs(x - std::round(x)) <= eps; }

uint32_t unitToFixed(float x) {
    if (!(x > 0)) return 0;
    return static_cast<uint32_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 256.0f));
}

uint32_t unitToByte(float x) {
    if (!(x > 0)) return 0;
    return static_cast<uint32_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f));
}

// Pixel coordinates are kept far inside int range before conversion.
int toPixel(float x, int lo, int hi) {
    if (!(x > static_cast<float>(lo))) return lo;
    if (!(x < static_cast<float>(hi))) return hi;
    return static_cast<int>(x);
}

// Bands are kept tall and large enough that taking one costs far less than drawing its rows. There
// are a few for each thread, taken in turn, so that threads done with light rows (a plain
// background) take more while others are still in heavy ones (filtered sprites, text).
constexpr int kMinBandRows = 32;
constexpr size_t kMinBandPixels = 32 * 512;
constexpr int kBandsPerThread = 3;
// A 1136 x 640 frame gains little from more, and the rest of the machine keeps some cores.
constexpr int kMaxThreads = 8;

}  // namespace

struct SoftwareRasterizer::Frame {
    struct Stencil {
        uint8_t* mask;
        bool building;
        bool inverted;
        int threshold;
    };

    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    float scale = 1;
    int rowBegin = 0, rowEnd = 0;    // the band's rows, half-open
    std::vector<ClipRect> scissors;  // the innermost one is the effective clip
    std::vector<Stencil> stencils;
    std::vector<uint8_t> reached;    // by position in the order: the quad drew in this band

    const uint8_t* effectiveMask() const {
        return stencils.empty() || stencils.back().building ? nullptr : stencils.back().mask;
    }
    // The band's part of a full-target mask.
    size_t maskBegin() const { return static_cast<size_t>(rowBegin) * width; }
    size_t maskEnd() const { return static_cast<size_t>(rowEnd) * width; }
};

// Threads that take bands of a frame until none are left. The calling thread takes bands too, so
// a pool of n threads draws on n + 1. A frame is over when its bands are done, not when every
// thread has looked in: on a busy machine a thread may get its turn only after the others have
// drawn everything, and the frame does not wait for it.
class SoftwareRasterizer::Workers {
public:
    explicit Workers(int count) {
        for (int i = 0; i < count; ++i) {
            try {
                threads_.emplace_back([this] { loop(); });
            } catch (const std::system_error&) {
                break;  // fewer threads only make the frame slower
            }
        }
    }

    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // Runs job(0) .. job(count - 1) spread over the threads and returns when all have finished.
    void run(int count, const std::function<void(int)>& job) {
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            done_.store(0, std::memory_order_relaxed);
            // Published last: a thread that claims a band of this frame sees its job.
            claims_.store(static_cast<uint64_t>(count) << kCountShift, std::memory_order_release);
            ++frame_;
        }
        wake_.notify_all();
        take();
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == count; });
        job_ = nullptr;
    }

private:
    // The claims word holds the frame's band count and the next band to hand out, so that a
    // thread arriving late (after the frame, or in the next one) reads both at once: it claims a
    // band of whichever frame is running or finds none left.
    static constexpr int kCountShift = 32;
    static constexpr uint64_t kNextMask = (uint64_t{1} << kCountShift) - 1;

    void take() {
        for (;;) {
            const uint64_t claim = claims_.fetch_add(1, std::memory_order_acq_rel);
            const uint64_t band = claim & kNextMask, count = claim >> kCountShift;
            if (band >= count) return;
            // The frame waits for this band, so its job is still the one published with it.
            (*job_)(static_cast<int>(band));
            if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == static_cast<int>(count)) {
                std::lock_guard lock(mutex_);
                finished_.notify_one();
            }
        }
    }

    void loop() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || frame_ != seen; });
            if (stopping_) return;
            seen = frame_;
            lock.unlock();
            take();
            lock.lock();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    // Set before a frame's claims are published and only read by threads that claimed a band.
    const std::function<void(int)>* job_ = nullptr;
    std::atomic<uint64_t> claims_{0};
    std::atomic<int> done_{0};  // bands finished in the current frame
    uint64_t frame_ = 0;
    bool stopping_ = false;
};

SoftwareRasterizer::SoftwareRasterizer() { setThreadCount(0); }

SoftwareRasterizer::~SoftwareRasterizer() { workers_.reset(); }

void SoftwareRasterizer::setThreadCount(int count) {
    if (count <= 0) count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
    if (count == threads_) return;
    threads_ = count;
    workers_.reset();  // restarted at the next frame that needs them
}

int SoftwareRasterizer::bandsFor(int width, int height) const {
    if (threads_ == 1) return 1;
    const size_t wanted = static_cast<size_t>(threads_) * kBandsPerThread;
    const size_t byArea = static_cast<size_t>(width) * height / kMinBandPixels;
    const size_t byRows = static_cast<size_t>(height / kMinBandRows);
    return std::max(1, static_cast<int>(std::min({wanted, byArea, byRows})));
}

// Every level the list opens, allocated before any band runs: bands share the masks and each
// touches only its own rows of them.
void SoftwareRasterizer::prepareMasks(size_t pixels) {
    size_t depth = 0, deepest = 0;
    for (const DrawCommand* command : order_) {
        if (command->kind == Kind::BeginStencil) deepest = std::max(deepest, ++depth);
        else if (command->kind == Kind::PopClip && depth > 0) --depth;
    }
    while (masks_.size() < deepest) masks_.push_back(std::make_unique<std::vector<uint8_t>>());
    for (size_t level = 0; level < deepest; ++level) {
        if (masks_[level]->size() != pixels) masks_[level]->resize(pixels);
    }
}

void SoftwareRasterizer::orderCommands(const engine::DrawList& list) {
    const auto& commands = list.commands();
    const size_t n = commands.size();
    units_.clear();
    bool sameZ = true;
    for (size_t i = 0; i < n;) {
        const DrawCommand& c = commands[i];
        size_t end = i + 1;
        if (c.kind == Kind::BeginStencil || c.kind == Kind::PushScissor) {
            int depth = 0;
            size_t j = i;
            for (; j < n; ++j) {
                Kind k = commands[j].kind;
                if (k == Kind::BeginStencil || k == Kind::PushScissor) ++depth;
                else if (k == Kind::PopClip || k == Kind::PopScissor) --depth;
                if (depth == 0) break;
            }
            end = std::min(j + 1, n);
        }
        if (!units_.empty() && units_.front().z != c.globalZ) sameZ = false;
        units_.push_back({c.globalZ, static_cast<uint32_t>(i), static_cast<uint32_t>(end)});
        i = end;
    }
    if (!sameZ) {
        std::stable_sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) { return a.z < b.z; });
    }
    order_.clear();
    order_.reserve(n);
    for (const Unit& unit : units_) {
        for (uint32_t i = unit.begin; i < unit.end; ++i) order_.push_back(&commands[i]);
    }
}

SoftwareRasterizer::ClipRect SoftwareRasterizer::scissorToPixels(const Frame& frame,
                                                                 const engine::Rect& scissor) const {
    const float s = frame.scale;
    ClipRect r;
    r.x0 = toPixel(std::round(scissor.minX() * s), 0, frame.width);
    r.x1 = toPixel(std::round(scissor.maxX() * s), 0, frame.width);
    r.y0 = toPixel(std::round(frame.height - scissor.maxY() * s), 0, frame.height);
    r.y1 = toPixel(std::round(frame.height - scissor.minY() * s), 0, frame.height);
    return r;
}

void SoftwareRasterizer::draw(const engine::DrawList& list, engine::Texture& target, float pointsToPixels) {
    quadsDrawn_ = 0;
    bands_ = 0;
    const int width = target.width(), height = target.height();
    std::vector<uint8_t>& pixels = target.pixels();
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height * 4) return;
    if (!(pointsToPixels > 0) || !std::isfinite(pointsToPixels)) return;

    orderCommands(list);
    prepareMasks(static_cast<size_t>(width) * height);
    bands_ = bandsFor(width, height);
    if (frames_.size() < static_cast<size_t>(bands_)) frames_.resize(bands_);
    for (int b = 0; b < bands_; ++b) {
        Frame& frame = frames_[b];
        frame.pixels = pixels.data();
        frame.width = width;
        frame.height = height;
        frame.scale = pointsToPixels;
        frame.rowBegin = static_cast<int>(static_cast<int64_t>(height) * b / bands_);
        frame.rowEnd = static_cast<int>(static_cast<int64_t>(height) * (b + 1) / bands_);
        frame.scissors.assign(1, {0, frame.rowBegin, width, frame.rowEnd});
        frame.stencils.clear();
        frame.reached.assign(order_.size(), 0);
    }

    if (bands_ == 1) {
        drawBand(frames_[0]);
    } else {
        if (!workers_) workers_ = std::make_unique<Workers>(threads_ - 1);
        workers_->run(bands_, [this](int band) { drawBand(frames_[band]); });
    }

    // A quad crossing several bands counts once.
    for (size_t i = 0; i < order_.size(); ++i) {
        for (int b = 0; b < bands_; ++b) {
            if (frames_[b].reached[i]) {
                ++quadsDrawn_;
                break;
            }
        }
    }
}

void SoftwareRasterizer::drawBand(Frame& frame) {
    const size_t maskBegin = frame.maskBegin(), maskEnd = frame.maskEnd();
    for (size_t index = 0; index < order_.size(); ++index) {
        const DrawCommand* command = order_[index];
        switch (command->kind) {
            case Kind::Quad:
                if (drawQuad(frame, *command)) frame.reached[index] = 1;
                break;
            case Kind::BeginStencil: {
                uint8_t* mask = masks_[frame.stencils.size()]->data();
                std::memset(mask + maskBegin, 0, maskEnd - maskBegin);
                // A threshold of one or more turns the alpha test off: every covered pixel counts.
                float t = std::isnan(command->alphaThreshold) ? 0.0f : std::clamp(command->alphaThreshold, -1.0f, 1.0f);
                int threshold = t >= 1.0f ? -1 : static_cast<int>(std::floor(t * 255.0f));
                frame.stencils.push_back({mask, true, command->inverted, threshold});
                break;
            }
            case Kind::EndStencil: {
                if (frame.stencils.empty() || !frame.stencils.back().building) break;
                Frame::Stencil& level = frame.stencils.back();
                level.building = false;
                const uint8_t* outer = nullptr;
                for (size_t i = frame.stencils.size() - 1; i-- > 0;) {
                    if (!frame.stencils[i].building) {
                        outer = frame.stencils[i].mask;
                        break;
                    }
                }
                uint8_t* m = level.mask;
                if (level.inverted) {
                    for (size_t i = maskBegin; i < maskEnd; ++i) m[i] ^= 1;
                }
                if (outer) {
                    for (size_t i = maskBegin; i < maskEnd; ++i) m[i] &= outer[i];
                }
                break;
            }
            case Kind::PopClip:
                if (!frame.stencils.empty()) frame.stencils.pop_back();
                break;
            case Kind::PushScissor: {
                ClipRect r = scissorToPixels(frame, command->scissor);
                const ClipRect& outer = frame.scissors.back();
                r.x0 = std::max(r.x0, outer.x0);
                r.y0 = std::max(r.y0, outer.y0);
                r.x1 = std::min(r.x1, outer.x1);
                r.y1 = std::min(r.y1, outer.y1);
                frame.scissors.push_back(r);
                break;
            }
            case Kind::PopScissor:
                if (frame.scissors.size() > 1) frame.scissors.pop_back();
                break;
        }
    }
}

// True when the quad got as far as its rows in this band.
bool SoftwareRasterizer::drawQuad(Frame& frame, const DrawCommand& c) {
    const ClipRect clip = frame.scissors.back();
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return false;

    // Pixel space: y down from the target's top row.
    float px[4], py[4];
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        px[i] = c.pos[i].x * frame.scale;
        py[i] = frame.height - c.pos[i].y * frame.scale;
        if (!std::isfinite(px[i]) || !std::isfinite(py[i])) return false;
        minX = i ? std::min(minX, px[i]) : px[i];
        maxX = i ? std::max(maxX, px[i]) : px[i];
        minY = i ? std::min(minY, py[i]) : py[i];
        maxY = i ? std::max(maxY, py[i]) : py[i];
    }
    const int rowBegin = std::max(clip.y0, toPixel(std::ceil(minY - 0.5f), clip.y0, clip.y1));
    const int rowEnd = std::min(clip.y1, toPixel(std::ceil(maxY - 0.5f), clip.y0, clip.y1));
    if (rowBegin >= rowEnd) return false;
    if (std::ceil(maxX - 0.5f) <= clip.x0 || std::ceil(minX - 0.5f) >= clip.x1) return false;

    Frame::Stencil* building =
        !frame.stencils.empty() && frame.stencils.back().building ? &frame.stencils.back() : nullptr;
    const uint8_t* mask = building ? nullptr : frame.effectiveMask();

    // The solid colour or the tint, in 0..256 steps.
    const uint32_t tr = unitToFixed(c.color.r), tg = unitToFixed(c.color.g), tb = unitToFixed(c.color.b),
                   ta = unitToFixed(c.color.a);
    SpanSource source;
    Cursor cursor;
    Sampling sampling = Sampling::Solid;
    float u0 = 0, v0 = 0, dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;  // texels at pixel (0, 0)
    float maskU0 = 0, maskDudx = 0, maskDudy = 0;                    // column-mask texels likewise
    double inverseDu = 0, inverseDv = 0;                              // of the steps, for insideRange

    const engine::Texture* texture = c.texture;
    if (texture && texture->width() > 0 && texture->height() > 0 &&
        texture->pixels().size() >= static_cast<size_t>(texture->width()) * texture->height() * 4) {
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // The texture mapping comes from the three corners spanning the largest triangle, so a
        // quad folded into a triangle (two equal corners) still maps.
        static constexpr int kTriangles[4][3] = {{0, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 0, 2}};
        int best = -1;
        float bestArea = 0;
        for (int t = 0; t < 4; ++t) {
            const int i = kTriangles[t][0], j = kTriangles[t][1], k = kTriangles[t][2];
            float area = std::fabs((px[j] - px[i]) * (py[k] - py[i]) - (px[k] - px[i]) * (py[j] - py[i]));
            if (area > bestArea) {
                bestArea = area;
                best = t;
            }
        }
        if (best < 0 || bestArea < 1e-6f) return false;
        const int i = kTriangles[best][0], j = kTriangles[best][1], k = kTriangles[best][2];
        const float e1x = px[j] - px[i], e1y = py[j] - py[i], e2x = px[k] - px[i], e2y = py[k] - py[i];
        const float t1x = (c.uv[j].x - c.uv[i].x) * tw, t1y = (c.uv[j].y - c.uv[i].y) * th;
        const float t2x = (c.uv[k].x - c.uv[i].x) * tw, t2y = (c.uv[k].y - c.uv[i].y) * th;
        const float det = e1x * e2y - e2x * e1y;
        dudx = (t1x * e2y - t2x * e1y) / det;
        dudy = (t2x * e1x - t1x * e2x) / det;
        dvdx = (t1y * e2y - t2y * e1y) / det;
        dvdy = (t2y * e1x - t1y * e2x) / det;
        u0 = c.uv[i].x * tw - dudx * px[i] - dudy * py[i];
        v0 = c.uv[i].y * th - dvdx * px[i] - dvdy * py[i];
        const engine::Texture* columnMask = c.columnMask;
        if (columnMask && columnMask->width() > 0 && columnMask->height() > 0 &&
            columnMask->pixels().size() >= static_cast<size_t>(columnMask->width()) * columnMask->height() * 4) {
            // The mask follows u alone: its texel column is u (0..1) times its width, read along
            // its middle row (v = 0.5).
            const float k = static_cast<float>(columnMask->width()) / tw;
            maskU0 = u0 * k - 0.5f;
            maskDudx = dudx * k;
            maskDudy = dudy * k;
            source.maskWidth = columnMask->width();
            source.maskRow = columnMask->pixels().data() +
                             static_cast<size_t>(columnMask->height() / 2) * columnMask->width() * 4;
        }

        sampling = texture->linearFilter() ? Sampling::Bilinear : Sampling::Nearest;
        if (sampling == Sampling::Bilinear) {
            // One texel per pixel with texel centres on pixel centres (unscaled sprites, flips,
            // quarter turns): filtering would return the texels themselves.
            const float eps = 1e-3f;
            bool unit = nearWhole(dudx, eps) && nearWhole(dudy, eps) && nearWhole(dvdx, eps) && nearWhole(dvdy, eps) &&
                        std::fabs(dudx) + std::fabs(dudy) <= 1 + eps && std::fabs(dvdx) + std::fabs(dvdy) <= 1 + eps;
            float uc = u0 + 0.5f * (dudx + dudy), vc = v0 + 0.5f * (dvdx + dvdy);
            if (unit && nearWhole(uc - 0.5f, 0.01f) && nearWhole(vc - 0.5f, 0.01f)) {
                sampling = Sampling::Nearest;
                // Land in the middle of the texel so rounding noise never picks a neighbour.
                u0 = std::round(uc - 0.5f) + 0.5f - 0.5f * (dudx + dudy);
                v0 = std::round(vc - 0.5f) + 0.5f - 0.5f * (dvdx + dvdy);
            } else {
                u0 -= 0.5f;
                v0 -= 0.5f;
            }
        }
        source.texels = texture->pixels().data();
        source.width = texture->width();
        source.height = texture->height();
        source.tr = tr;
        source.tg = tg;
        source.tb = tb;
        source.ta = ta;
        const float limit = 1e6f;
        if (!(std::fabs(dudx) < limit && std::fabs(dvdx) < limit && std::fabs(dudy) < limit &&
              std::fabs(dvdy) < limit && std::fabs(u0) < limit * 1e3f && std::fabs(v0) < limit * 1e3f))
            return false;
        source.du = std::llround(static_cast<double>(dudx) * 65536.0);
        source.dv = std::llround(static_cast<double>(dvdx) * 65536.0);
        source.mdu = std::llround(static_cast<double>(maskDudx) * 65536.0);
        inverseDu = source.du != 0 ? 1.0 / static_cast<double>(source.du) : 0.0;
        inverseDv = source.dv != 0 ? 1.0 / static_cast<double>(source.dv) : 0.0;
    } else {
        // A solid stencil covers its whole quad whatever its opacity.
        source.solid = {unitToByte(c.color.r), unitToByte(c.color.g), unitToByte(c.color.b),
                        building ? 255u : unitToByte(c.color.a)};
    }
    const bool tinted = tr != 256 || tg != 256 || tb != 256 || ta != 256;
    const bool masked = source.maskRow != nullptr && sampling != Sampling::Solid;

    SpanFns span{nullptr, nullptr};
    MaskFn maskFn = nullptr;
    if (building) {
        maskFn = selectMask(sampling);
    } else {
        // Nothing to add: a transparent solid or a fully faded quad (Multiply still darkens).
        if (c.blend != BlendMode::Multiply && ta == 0) return false;
        span = masked ? selectMaskedSpan(sampling, c.blend) : selectSpan(sampling, tinted, c.blend);
    }
    const bool unitRow = sampling == Sampling::Nearest && !tinted && !masked && !building &&
                         c.blend == BlendMode::Normal && source.dv == 0 && (source.du == 65536 || source.du == -65536);
    // Whether every pixel of the quad samples inside the texture (with its bilinear neighbours),
    // as nearly every sprite does: its rows then skip the search for where clamping is needed.
    // Pixel centres inside the quad map into the hull of its corners' images; the slack covers
    // the rounding of positions and steps along a row, and of the edges found in floats.
    bool wholeInside = false;
    if (sampling != Sampling::Solid) {
        const float neighbours = sampling == Sampling::Bilinear ? 1.0f : 0.0f;
        const float slackU = 0.05f + 0.01f * (std::fabs(dudx) + std::fabs(dudy));
        const float slackV = 0.05f + 0.01f * (std::fabs(dvdx) + std::fabs(dvdy));
        const float maxU = static_cast<float>(source.width) - neighbours - slackU;
        const float maxV = static_cast<float>(source.height) - neighbours - slackV;
        wholeInside = true;
        for (int k = 0; k < 4; ++k) {
            const float u = u0 + dudx * px[k] + dudy * py[k], v = v0 + dvdx * px[k] + dvdy * py[k];
            if (!(u >= slackU && u <= maxU && v >= slackV && v <= maxV)) wholeInside = false;
        }
    }

    // The edges that cross rows, each taken from its top end: two quads sharing an edge then
    // compute the same crossings whatever their winding, so they neither overlap nor leave a gap.
    struct Edge {
        float top, bottom, x0, slope;
    };
    Edge edges[4];
    int edgeCount = 0;
    for (int e = 0; e < 4; ++e) {
        int t = e, b = (e + 1) & 3;
        if (py[t] == py[b]) continue;
        if (py[t] > py[b]) std::swap(t, b);
        edges[edgeCount++] = {py[t], py[b], px[t], (px[b] - px[t]) / (py[b] - py[t])};
    }

    const int width = frame.width;
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float yc = row + 0.5f;
        float xl = INFINITY, xr = -INFINITY;
        for (int e = 0; e < edgeCount; ++e) {
            const Edge& edge = edges[e];
            if (edge.top <= yc && yc < edge.bottom) {
                float x = edge.x0 + (yc - edge.top) * edge.slope;
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        if (!(xl <= xr)) continue;
        const int xs = toPixel(std::ceil(xl - 0.5f), clip.x0, clip.x1);
        const int xe = toPixel(std::ceil(xr - 0.5f), clip.x0, clip.x1);
        if (xs >= xe) continue;

        if (sampling != Sampling::Solid) {
            const double cx = xs + 0.5, cy = yc;
            cursor.u = roundToInt64((u0 + dudx * cx + dudy * cy) * 65536.0);
            cursor.v = roundToInt64((v0 + dvdx * cx + dvdy * cy) * 65536.0);
            if (masked) cursor.mu = roundToInt64((maskU0 + maskDudx * cx + maskDudy * cy) * 65536.0);
        }
        const size_t offset = static_cast<size_t>(row) * width + xs;
        if (building) {
            maskFn(building->mask + offset, xe - xs, source, cursor.u, cursor.v, cursor.mu, building->threshold);
        } else {
            const int count = xe - xs;
            uint8_t* dst = frame.pixels + offset * 4;
            const uint8_t* spanMask = mask ? mask + offset : nullptr;
            if (sampling == Sampling::Solid) {
                span.inside(dst, spanMask, count, source, cursor.u, cursor.v, cursor.mu);
                continue;
            }
            if (wholeInside) {
                (unitRow ? &rowSpan : span.inside)(dst, spanMask, count, source, cursor.u, cursor.v, cursor.mu);
                continue;
            }
            // A span whose two ends sample inside the texture lies inside all along (its
            // positions move by a fixed step), as most rows of a sprite drawn whole do.
            const int neighbours = sampling == Sampling::Bilinear ? 1 : 0;
            const int64_t endU = cursor.u + source.du * (count - 1), endV = cursor.v + source.dv * (count - 1);
            const int64_t limitU = static_cast<int64_t>(source.width - neighbours) << 16;
            const int64_t limitV = static_cast<int64_t>(source.height - neighbours) << 16;
            if (cursor.u >= 0 && cursor.u < limitU && endU >= 0 && endU < limitU && cursor.v >= 0 &&
                cursor.v < limitV && endV >= 0 && endV < limitV) {
                (unitRow ? &rowSpan : span.inside)(dst, spanMask, count, source, cursor.u, cursor.v, cursor.mu);
                continue;
            }
            // Clamp only where the span reaches the texture's edges; the middle runs unchecked.
            int first = 0, last = 0;
            insideRange(source, cursor, inverseDu, inverseDv, count, neighbours, first, last);
            if (first >= last) {
                span.clamped(dst, spanMask, count, source, cursor.u, cursor.v, cursor.mu);
                continue;
            }
            auto run = [&](SpanFn fn, int from, int to) {
                if (from >= to) return;
                fn(dst + static_cast<size_t>(from) * 4, spanMask ? spanMask + from : nullptr, to - from, source,
                   cursor.u + source.du * from, cursor.v + source.dv * from, cursor.mu + source.mdu * from);
            };
            run(span.clamped, 0, first);
            run(unitRow ? &rowSpan : span.inside, first, last);
            run(span.clamped, last, count);
        }
    }
    return true;
}

}  // namespace render
