#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/DrawList.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace sprites_test {

// A fresh director, empty texture and frame caches, a temporary writable folder for image
// files, and the log's warnings collected instead of printed.
class SpriteFixture : public support::EngineFixture {
protected:
    void SetUp() override {
        support::EngineFixture::SetUp();
        engine::TextureCache::shared().cancelAllBackgroundLoads();
        engine::TextureCache::shared().removeAll();
        engine::SpriteFrameCache::shared().removeAll();
        engine::Log::setSink([this](engine::LogLevel level, const std::string& area, const std::string& text) {
            if (level >= engine::LogLevel::Warning) logged.push_back(area + ": " + text);
        });
    }
    void TearDown() override {
        engine::TextureCache::shared().waitUntilWorkerIdle();
        engine::TextureCache::shared().cancelAllBackgroundLoads();
        engine::SpriteFrameCache::shared().removeAll();
        engine::TextureCache::shared().removeAll();
        engine::Log::setSink({});
        support::EngineFixture::TearDown();
    }

    // Writes an RGBA image as a PNG under the writable folder; returns the relative name.
    std::string writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) {
        engine::Handle<engine::Texture> t(engine::Texture::createFromPixels(width, height, rgba));
        EXPECT_TRUE(t);
        size_t slash = name.find_last_of('/');
        if (slash != std::string::npos) engine::FileSystem::shared().createDirectory(name.substr(0, slash));
        EXPECT_TRUE(t->savePng(name));
        return name;
    }
    // A solid image of one colour.
    std::string writeSolidPng(const std::string& name, int width, int height, engine::Color4 c) {
        std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = c.r;
            px[i + 1] = c.g;
            px[i + 2] = c.b;
            px[i + 3] = c.a;
        }
        return writePng(name, width, height, px);
    }
    size_t loggedContaining(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : logged) n += line.find(part) != std::string::npos;
        return n;
    }

    support::TempPaths paths;
    std::vector<std::string> logged;
};

inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A one-pixel PNG whose header declares another size (with a valid checksum), as a small
// hostile file would: a decoder that trusts the header allocates for the declared size.
inline std::vector<uint8_t> pngDeclaring(uint32_t width, uint32_t height) {
    engine::Handle<engine::Texture> source(engine::Texture::createFromPixels(1, 1, {1, 2, 3, 4}));
    std::vector<uint8_t> png = source->encodePng();
    // IHDR: 8 signature bytes, then length(4) "IHDR"(4) width(4) height(4) ... CRC over type+data.
    for (int i = 0; i < 4; ++i) png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

// The quads of a list, in order.
inline std::vector<engine::DrawCommand> quads(const engine::DrawList& list) {
    std::vector<engine::DrawCommand> out;
    for (const auto& c : list.commands()) {
        if (c.kind == engine::DrawCommand::Kind::Quad) out.push_back(c);
    }
    return out;
}

}  // namespace sprites_test

namespace sprites_test {

// The texel a quad shows at a point of its image: `fx` across from the left, `fy` down from the
// top, both 0..1, read through the quad's corner uvs (bottom-left, bottom-right, top-right,
// top-left) as a renderer would.
inline engine::Color4 texelAt(const engine::Texture& texture, const engine::Vec2 (&uv)[4], float fx, float fy) {
    auto lerp = [](const engine::Vec2& a, const engine::Vec2& b, float t) { return a + (b - a) * t; };
    engine::Vec2 top = lerp(uv[3], uv[2], fx), bottom = lerp(uv[0], uv[1], fx);
    engine::Vec2 p = lerp(top, bottom, fy);
    return texture.pixelAt(static_cast<int>(p.x * texture.width()), static_cast<int>(p.y * texture.height()));
}

inline engine::Color4 colorOf(int index) {
    return {static_cast<uint8_t>(10 + index * 20), static_cast<uint8_t>(200 - index * 10), static_cast<uint8_t>(index), 255};
}

// RGBA rows of `count` pixels in which pixel i has colorOf(i), so a texel read tells which
// pixel it came from.
inline std::vector<uint8_t> indexedPixels(int count) {
    std::vector<uint8_t> px;
    for (int i = 0; i < count; ++i) {
        engine::Color4 c = colorOf(i);
        px.push_back(c.r);
        px.push_back(c.g);
        px.push_back(c.b);
        px.push_back(c.a);
    }
    return px;
}

}  // namespace sprites_test
