// bench-deps: platform_render platform_engine
// Frames per second of the software rasterizer on a fixed screen of about 300 quads at 1136 x 640,
// against the floor of any renderer: clearing the frame with memset and copying every sprite's
// rows with memcpy. "x_reference" is how many reference frames fit in one of ours. The argument is
// the rasterizer's thread count (0: its own choice from the machine's cores).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "render/SoftwareRasterizer.h"

namespace {

using engine::Affine;
using engine::BlendMode;
using engine::Handle;
using engine::Rect;
using engine::Texture;

constexpr int kWidth = 1136, kHeight = 640;
constexpr float kScale = 2.0f;

Handle<Texture> makeTexture(int w, int h, bool roundCorners, uint32_t seed) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 7 + seed);
            p[1] = static_cast<uint8_t>(y * 5 + seed * 3);
            p[2] = static_cast<uint8_t>((x ^ y) + seed);
            float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
            float r = std::min(w, h) / 2.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            p[3] = !roundCorners || d < r - 1 ? 255 : (d < r ? static_cast<uint8_t>((r - d) * 255) : 0);
        }
    }
    return Texture::createFromPixels(w, h, std::move(px));
}

struct Screen {
    Handle<Texture> background = makeTexture(kWidth, kHeight, false, 1);
    std::vector<Handle<Texture>> sprites;
    Handle<Texture> glyphs = makeTexture(24, 28, true, 9);
    engine::DrawList list;
    struct Blit {
        const Texture* texture;
        int x, y;  // pixels, top-left
    };
    std::vector<Blit> blits;

    Screen() {
        for (uint32_t i = 0; i < 8; ++i) sprites.push_back(makeTexture(64 + 8 * i, 64 + 4 * i, true, 20 + i));
        add(background.get(), 0, 0, 0, 1);
        // 200 upright sprites: icons, buttons, frames.
        for (int i = 0; i < 200; ++i) {
            const Texture* t = sprites[i % sprites.size()].get();
            add(t, (i * 53) % (kWidth - 100), (i * 37) % (kHeight - 100), 0, 1);
        }
        // 30 rotated or scaled ones, which need filtering.
        for (int i = 0; i < 30; ++i) {
            const Texture* t = sprites[i % sprites.size()].get();
            add(t, 100 + (i * 97) % (kWidth - 300), 80 + (i * 61) % (kHeight - 240), 10.0f * i, 1.0f + 0.05f * i);
        }
        // 80 glyph quads of text, tinted and translucent.
        for (int i = 0; i < 80; ++i) {
            float x = 40 + (i % 40) * 26, y = 500 + (i / 40) * 40;
            list.addRect(glyphs.get(), Rect(x / kScale, (kHeight - y - 28) / kScale, 12, 14), Affine::identity(),
                         {1, 0.9f, 0.6f, 0.85f}, BlendMode::Normal);
        }
        // A dimming layer and a few effects.
        list.addRect(nullptr, Rect(0, 0, kWidth / kScale, 60), Affine::identity(), {0, 0, 0, 0.5f});
        for (int i = 0; i < 6; ++i) {
            list.addRect(sprites[i].get(), Rect(40.0f + i * 80, 40, 60, 60), Affine::identity(), {1, 1, 1, 0.7f},
                         BlendMode::Additive);
        }
    }

    // A sprite with its top-left corner at pixel (x, y), rotated about its middle and scaled.
    void add(const Texture* t, int x, int y, float degrees, float scale) {
        float w = t->width() / kScale, h = t->height() / kScale;
        float cx = x / kScale + w / 2, cy = (kHeight - y) / kScale - h / 2;
        float rad = degrees * 3.14159265f / 180.0f, c = std::cos(rad) * scale, s = std::sin(rad) * scale;
        Affine m;
        m.a = c, m.b = -s, m.c = s, m.d = c;
        m.tx = cx - (c * w / 2 + s * h / 2);
        m.ty = cy - (-s * w / 2 + c * h / 2);
        list.addRect(t, Rect(0, 0, w, h), m, {}, BlendMode::Normal);
        blits.push_back({t, x, y});
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

// The reference: clear, then copy every sprite's rows (clipped to the frame), no blending.
void referenceFrame(std::vector<uint8_t>& frame, const Screen& s) {
    std::memset(frame.data(), 0, frame.size());
    for (const Screen::Blit& b : s.blits) {
        int w = std::min(b.texture->width(), kWidth - b.x), h = std::min(b.texture->height(), kHeight - b.y);
        const uint8_t* src = b.texture->pixels().data();
        for (int row = 0; row < h; ++row) {
            std::memcpy(&frame[(static_cast<size_t>(b.y + row) * kWidth + b.x) * 4],
                        src + static_cast<size_t>(row) * b.texture->width() * 4, static_cast<size_t>(w) * 4);
        }
    }
}

void BM_RasterizeScreen(benchmark::State& state) {
    Screen& s = screen();
    Handle<Texture> target = Texture::createBlank(kWidth, kHeight, {0, 0, 0, 255});
    render::SoftwareRasterizer rasterizer;
    rasterizer.setThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::memset(target->pixels().data(), 0, target->pixels().size());
        rasterizer.draw(s.list, *target, kScale);
        benchmark::DoNotOptimize(target->pixels().data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["quads"] = static_cast<double>(s.list.size());
    state.counters["threads"] = rasterizer.threadCount();
    state.counters["bands"] = rasterizer.bands();

    // The reference, timed here too so that the ratio comes from one run on one machine.
    std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
    const int rounds = 50;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        referenceFrame(frame, s);
        benchmark::DoNotOptimize(frame.data());
    }
    double reference = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / rounds;
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memset(target->pixels().data(), 0, target->pixels().size());
        rasterizer.draw(s.list, *target, kScale);
        benchmark::DoNotOptimize(target->pixels().data());
    }
    double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / rounds;
    state.counters["x_reference"] = ours / reference;
    state.counters["ms_per_frame"] = ours * 1000;
    // FNV-1a of the frame, so that a change to the rasterizer shows whether it still draws the
    // same pixels.
    uint32_t hash = 2166136261u;
    for (uint8_t byte : target->pixels()) hash = (hash ^ byte) * 16777619u;
    char label[32];
    std::snprintf(label, sizeof label, "frame %08x", hash);
    state.SetLabel(label);
}
BENCHMARK(BM_RasterizeScreen)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ClearAndBlitReference(benchmark::State& state) {
    Screen& s = screen();
    std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
    for (auto _ : state) {
        referenceFrame(frame, s);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClearAndBlitReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
