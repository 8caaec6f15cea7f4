#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Golden.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "render/SoftwareRasterizer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Affine;
using engine::BlendMode;
using engine::Color4;
using engine::Color4F;
using engine::DrawCommand;
using engine::DrawList;
using engine::Handle;
using engine::Rect;
using engine::Texture;
using engine::Vec2;
using render_test::matchesGolden;

// Targets are 64 x 64 pixels at two pixels a point, so scenes are 32 x 32 points.
constexpr float kScale = 2.0f;
constexpr Color4 kBackground{32, 32, 40, 255};

class SoftwareRasterizerTest : public support::EngineFixture {
protected:
    Handle<Texture> target(Color4 fill = kBackground, int side = 64) { return Texture::createBlank(side, side, fill); }

    // A gradient that shows orientation: red grows to the right, green downwards.
    Handle<Texture> pattern(int w = 16, int h = 16) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
                p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
                p[2] = 96;
                p[3] = 255;
            }
        }
        return Texture::createFromPixels(w, h, std::move(px));
    }

    // An opaque disc of radius `radius` texels in a transparent square.
    Handle<Texture> disc(int side, float radius) {
        std::vector<uint8_t> px(static_cast<size_t>(side) * side * 4, 0);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
                uint8_t* p = &px[(static_cast<size_t>(y) * side + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = dx * dx + dy * dy <= radius * radius ? 255 : 0;
            }
        }
        return Texture::createFromPixels(side, side, std::move(px));
    }

    static void rect(DrawList& list, const Texture* texture, const Rect& r, const Color4F& color = {},
                     BlendMode blend = BlendMode::Normal, float globalZ = 0) {
        list.addRect(texture, r, Affine::identity(), color, blend, globalZ);
    }

    static void command(DrawList& list, DrawCommand::Kind kind) {
        DrawCommand c;
        c.kind = kind;
        list.add(c);
    }

    static void beginStencil(DrawList& list, float threshold, bool inverted = false) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::BeginStencil;
        c.alphaThreshold = threshold;
        c.inverted = inverted;
        list.add(c);
    }

    static void pushScissor(DrawList& list, const Rect& r) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::PushScissor;
        c.scissor = r;
        list.add(c);
    }

    void draw(const DrawList& list, Texture& image) { rasterizer.draw(list, image, kScale); }

    render::SoftwareRasterizer rasterizer;
};

TEST_F(SoftwareRasterizerTest, SolidQuadCoversItsPixelsOnlyWithYUp) {
    auto image = target();
    DrawList list;
    rect(list, nullptr, Rect(4, 4, 16, 12), {1, 0, 0, 1});
    draw(list, *image);

    // Points (4..20, 4..16) are pixel columns 8..39 and, y going down, rows 32..55.
    const Color4 red{255, 0, 0, 255};
    EXPECT_EQ(image->pixelAt(8, 32), red);
    EXPECT_EQ(image->pixelAt(39, 55), red);
    EXPECT_EQ(image->pixelAt(7, 40), kBackground);
    EXPECT_EQ(image->pixelAt(40, 40), kBackground);
    EXPECT_EQ(image->pixelAt(20, 31), kBackground);
    EXPECT_EQ(image->pixelAt(20, 56), kBackground);
    EXPECT_EQ(rasterizer.quadsDrawn(), 1u);
    EXPECT_TRUE(matchesGolden(*image, "solid_quad"));
}

TEST_F(SoftwareRasterizerTest, UnscaledSpriteShowsItsTexelsUpright) {
    auto image = target();
    auto tex = pattern();
    DrawList list;
    rect(list, tex.get(), Rect(8, 8, 8, 8));  // 16 x 16 pixels for 16 x 16 texels
    draw(list, *image);

    // Row 0 of the image (its top) is on top: columns 16..31, rows 32..47.
    EXPECT_EQ(image->pixelAt(16, 32), tex->pixelAt(0, 0));
    EXPECT_EQ(image->pixelAt(31, 32), tex->pixelAt(15, 0));
    EXPECT_EQ(image->pixelAt(16, 47), tex->pixelAt(0, 15));
    EXPECT_EQ(image->pixelAt(25, 40), tex->pixelAt(9, 8));
    EXPECT_EQ(image->pixelAt(15, 40), kBackground);
    EXPECT_TRUE(matchesGolden(*image, "sprite"));
}

TEST_F(SoftwareRasterizerTest, UnscaledTranslucentTexelsBlendAndClearOnesLeaveTheTarget) {
    auto image = target({0, 0, 0, 255});
    // One row: opaque red, half-transparent white, clear green, opaque blue.
    std::vector<uint8_t> px = {255, 0, 0, 255, 255, 255, 255, 128, 0, 255, 0, 0, 0, 0, 255, 255};
    Handle<Texture> tex = Texture::createFromPixels(4, 1, px);
    DrawList list;
    rect(list, tex.get(), Rect(0, 0, 2, 0.5f));
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(0, 63), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(image->pixelAt(1, 63), (Color4{128, 128, 128, 255}));
    EXPECT_EQ(image->pixelAt(2, 63), (Color4{0, 0, 0, 255}));
    EXPECT_EQ(image->pixelAt(3, 63), (Color4{0, 0, 255, 255}));
    EXPECT_EQ(image->pixelAt(4, 63), (Color4{0, 0, 0, 255}));
}

TEST_F(SoftwareRasterizerTest, MirroredTextureCoordinatesFlipTheImage) {
    auto image = target();
    auto tex = pattern();
    DrawList list;
    const Vec2 pos[4] = {{8, 8}, {16, 8}, {16, 16}, {8, 16}};
    const Vec2 uv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    list.addQuad(tex.get(), pos, uv, {}, BlendMode::Normal);
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(16, 32), tex->pixelAt(15, 0));
    EXPECT_EQ(image->pixelAt(31, 47), tex->pixelAt(0, 15));
}

TEST_F(SoftwareRasterizerTest, RotatedAndScaledChildFollowsItsWorldTransform) {
    auto image = target();
    auto tex = pattern();
    Handle<engine::Node> parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    parent->addChild(child);
    parent->setPosition(16, 16);
    parent->setRotation(30);
    child->setContentSize({8, 8});
    child->setAnchor({0.5f, 0.5f});
    child->setScaleX(2.0f);
    child->setScaleY(1.25f);
    child->setRotation(15);

    DrawList list;
    list.addRect(tex.get(), Rect(0, 0, 8, 8), child->nodeToWorldTransform(), {}, BlendMode::Normal);
    draw(list, *image);

    // The anchor sits on the parent's position, the middle of the target: the middle texels.
    Color4 centre = image->pixelAt(32, 32);
    EXPECT_NEAR(centre.r, 128, 20);
    EXPECT_NEAR(centre.g, 128, 20);
    // Just inside the corner where the image's top-left texel lands, the texels are dark.
    Vec2 corner = child->toWorldSpace({0, 8});
    Vec2 inside = corner + (Vec2(16, 16) - corner) * 0.1f;
    Color4 top = image->pixelAt(static_cast<int>(inside.x * kScale), static_cast<int>(64 - inside.y * kScale));
    EXPECT_NE(top, kBackground);
    EXPECT_LT(top.r, 60);
    EXPECT_LT(top.g, 60);
    EXPECT_TRUE(matchesGolden(*image, "rotated_scaled"));
}

TEST_F(SoftwareRasterizerTest, NineSliceKeepsCornersAndLeavesNoSeams) {
    // 12 x 12 texels: 4-texel dark frame with red corners around a light middle.
    std::vector<uint8_t> px(12 * 12 * 4);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            uint8_t* p = &px[(y * 12 + x) * 4];
            bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
            Color4 c = edgeX && edgeY ? Color4{220, 40, 40, 255}
                                      : (edgeX || edgeY ? Color4{30, 60, 140, 255} : Color4{230, 230, 200, 255});
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    Handle<Texture> tex = Texture::createFromPixels(12, 12, std::move(px));
    auto image = target();

    const Rect box(2.3f, 3.7f, 27.1f, 20.4f);
    const float inset = 2;  // 4 texels at 2 pixels a point
    const float xs[4] = {box.minX(), box.minX() + inset, box.maxX() - inset, box.maxX()};
    const float ys[4] = {box.minY(), box.minY() + inset, box.maxY() - inset, box.maxY()};
    const float us[4] = {0, 4 / 12.f, 8 / 12.f, 1};
    const float vs[4] = {1, 8 / 12.f, 4 / 12.f, 0};  // v runs down, y runs up
    DrawList list;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Vec2 pos[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            const Vec2 uv[4] = {{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
            list.addQuad(tex.get(), pos, uv, {}, BlendMode::Normal);
        }
    }
    draw(list, *image);

    // Every pixel centre inside the box is covered exactly once by opaque texels.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float cx = (x + 0.5f) / kScale, cy = (64 - (y + 0.5f)) / kScale;
            bool inside = cx >= box.minX() && cx < box.maxX() && cy > box.minY() && cy <= box.maxY();
            if (inside) {
                ASSERT_NE(image->pixelAt(x, y), kBackground) << x << "," << y;
            } else {
                ASSERT_EQ(image->pixelAt(x, y), kBackground) << x << "," << y;
            }
        }
    }
    // Deep inside a corner and in the middle the texels are unmixed.
    const int left = static_cast<int>(std::ceil(box.minX() * kScale - 0.5f));
    const int top = static_cast<int>(std::ceil(64 - box.maxY() * kScale - 0.5f));
    EXPECT_EQ(image->pixelAt(left + 1, top + 1), (Color4{220, 40, 40, 255}));
    EXPECT_EQ(image->pixelAt(32, 30), (Color4{230, 230, 200, 255}));
    EXPECT_TRUE(matchesGolden(*image, "nine_slice"));
}

TEST_F(SoftwareRasterizerTest, StencilClipsToTheAlphaOfItsSprite) {
    auto image = target();
    auto tex = pattern();
    auto mask = disc(16, 6.5f);
    DrawList list;
    beginStencil(list, 0.5f);
    rect(list, mask.get(), Rect(8, 8, 16, 16));  // magnified twice: a disc of radius 13 pixels
    command(list, DrawCommand::Kind::EndStencil);
    rect(list, tex.get(), Rect(0, 0, 32, 32));
    command(list, DrawCommand::Kind::PopClip);
    rect(list, nullptr, Rect(0, 0, 4, 4), {1, 1, 0, 1});  // after the clip: unclipped
    draw(list, *image);

    EXPECT_NE(image->pixelAt(32, 32), kBackground);
    EXPECT_NE(image->pixelAt(32, 20), kBackground);
    EXPECT_EQ(image->pixelAt(32, 17), kBackground);  // outside the disc's radius
    EXPECT_EQ(image->pixelAt(18, 18), kBackground);
    EXPECT_EQ(image->pixelAt(20, 2), kBackground);
    EXPECT_EQ(image->pixelAt(2, 62), (Color4{255, 255, 0, 255}));
    EXPECT_TRUE(matchesGolden(*image, "stencil"));
}

TEST_F(SoftwareRasterizerTest, InvertedAndNestedStencils) {
    auto tex = pattern();
    auto mask = disc(16, 8);
    {
        auto image = target();
        DrawList list;
        beginStencil(list, 0.5f, true);
        rect(list, mask.get(), Rect(8, 8, 16, 16));
        command(list, DrawCommand::Kind::EndStencil);
        rect(list, tex.get(), Rect(0, 0, 32, 32));
        command(list, DrawCommand::Kind::PopClip);
        draw(list, *image);
        EXPECT_EQ(image->pixelAt(32, 32), kBackground);
        EXPECT_NE(image->pixelAt(2, 2), kBackground);
    }
    {
        // Two discs side by side: content shows only where both masks are open.
        auto image = target();
        DrawList list;
        beginStencil(list, 0.5f);
        rect(list, mask.get(), Rect(2, 8, 16, 16));
        command(list, DrawCommand::Kind::EndStencil);
        beginStencil(list, 0.5f);
        rect(list, mask.get(), Rect(14, 8, 16, 16));
        command(list, DrawCommand::Kind::EndStencil);
        rect(list, nullptr, Rect(0, 0, 32, 32), {0, 1, 0, 1});
        command(list, DrawCommand::Kind::PopClip);
        rect(list, nullptr, Rect(5, 0, 2, 32), {0, 0, 1, 1});  // inside the outer clip only
        command(list, DrawCommand::Kind::PopClip);
        draw(list, *image);
        EXPECT_EQ(image->pixelAt(32, 32), (Color4{0, 255, 0, 255}));  // both discs
        EXPECT_EQ(image->pixelAt(22, 32), kBackground);                // the left one only
        EXPECT_EQ(image->pixelAt(52, 32), kBackground);                // the right one only
        EXPECT_EQ(image->pixelAt(12, 32), (Color4{0, 0, 255, 255}));   // the band, inside the left one
        EXPECT_EQ(image->pixelAt(12, 2), kBackground);                 // the band, outside it
        EXPECT_TRUE(matchesGolden(*image, "stencil_nested"));
    }
}

TEST_F(SoftwareRasterizerTest, AlphaThresholdOfOneTurnsTheAlphaTestOff) {
    auto image = target();
    auto mask = disc(16, 4);
    DrawList list;
    beginStencil(list, 1.0f);
    rect(list, mask.get(), Rect(8, 8, 16, 16));
    command(list, DrawCommand::Kind::EndStencil);
    rect(list, nullptr, Rect(0, 0, 32, 32), {1, 0, 0, 1});
    command(list, DrawCommand::Kind::PopClip);
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(17, 17), (Color4{255, 0, 0, 255}));  // transparent corner of the stencil
    EXPECT_EQ(image->pixelAt(10, 10), kBackground);
}

TEST_F(SoftwareRasterizerTest, ScissorsClipAndNest) {
    auto image = target();
    auto tex = pattern();
    DrawList list;
    pushScissor(list, Rect(8, 8, 12, 12));
    rect(list, tex.get(), Rect(0, 0, 32, 32));
    pushScissor(list, Rect(14, 14, 20, 20));  // reaches outside the outer one
    rect(list, nullptr, Rect(0, 0, 32, 32), {1, 1, 1, 1});
    command(list, DrawCommand::Kind::PopScissor);
    command(list, DrawCommand::Kind::PopScissor);
    rect(list, nullptr, Rect(28, 28, 4, 4), {1, 0, 0, 1});
    draw(list, *image);

    // Outer scissor: columns 16..39, rows 24..47; inner: columns 28..39, rows 24..35.
    EXPECT_NE(image->pixelAt(16, 47), kBackground);
    EXPECT_EQ(image->pixelAt(15, 47), kBackground);
    EXPECT_EQ(image->pixelAt(16, 48), kBackground);
    EXPECT_EQ(image->pixelAt(39, 24), (Color4{255, 255, 255, 255}));
    EXPECT_EQ(image->pixelAt(40, 24), kBackground);
    EXPECT_EQ(image->pixelAt(39, 23), kBackground);
    EXPECT_EQ(image->pixelAt(28, 35), (Color4{255, 255, 255, 255}));
    EXPECT_NE(image->pixelAt(27, 36), (Color4{255, 255, 255, 255}));
    EXPECT_EQ(image->pixelAt(60, 3), (Color4{255, 0, 0, 255}));  // unclipped again
    EXPECT_TRUE(matchesGolden(*image, "scissor"));
}

TEST_F(SoftwareRasterizerTest, AdditiveAndMultiplyBlends) {
    auto image = target({128, 128, 128, 255});
    auto tex = pattern();
    auto mask = disc(16, 6);
    DrawList list;
    rect(list, nullptr, Rect(0, 16, 32, 16), {1, 1, 1, 1});              // white top half
    rect(list, nullptr, Rect(2, 2, 12, 28), {0.8f, 0.2f, 0, 1}, BlendMode::Additive);
    rect(list, nullptr, Rect(18, 2, 12, 28), {0.5f, 0.25f, 1, 1}, BlendMode::Multiply);
    rect(list, tex.get(), Rect(4, 10, 8, 8), {1, 1, 1, 0.5f}, BlendMode::Additive);
    rect(list, mask.get(), Rect(20, 10, 8, 8), {}, BlendMode::Multiply);
    draw(list, *image);

    EXPECT_EQ(image->pixelAt(6, 6), (Color4{255, 255, 255, 255}));   // added to white, clamped
    EXPECT_EQ(image->pixelAt(6, 56), (Color4{255, 179, 128, 255}));  // added to grey
    EXPECT_EQ(image->pixelAt(40, 6), (Color4{128, 64, 255, 255}));   // white times the colour
    EXPECT_EQ(image->pixelAt(40, 56), (Color4{64, 32, 128, 255}));   // grey times the colour
    // A multiplied sprite keeps the scene under its white texels and blacks out its clear ones.
    EXPECT_EQ(image->pixelAt(48, 36), (Color4{64, 32, 128, 255}));
    EXPECT_EQ(image->pixelAt(41, 29), (Color4{0, 0, 0, 255}));
    EXPECT_TRUE(matchesGolden(*image, "blends"));
}

TEST_F(SoftwareRasterizerTest, TintAndOpacityMultiplyTheTexels) {
    auto image = target({0, 0, 0, 255});
    std::vector<uint8_t> px = {200, 100, 50, 255};
    Handle<Texture> tex = Texture::createFromPixels(1, 1, px);
    auto grad = pattern();
    DrawList list;
    rect(list, tex.get(), Rect(0, 0, 16, 16), {1, 0.5f, 1, 0.5f});
    rect(list, grad.get(), Rect(16, 0, 16, 32), {0.4f, 0.8f, 1, 0.75f});
    rect(list, grad.get(), Rect(0, 16, 16, 16), {1, 1, 1, 0});  // faded out entirely
    draw(list, *image);
    // (200, 50, 50) at half opacity over black.
    EXPECT_EQ(image->pixelAt(4, 60), (Color4{100, 25, 25, 255}));
    EXPECT_EQ(image->pixelAt(4, 4), (Color4{0, 0, 0, 255}));
    EXPECT_TRUE(matchesGolden(*image, "tint_opacity"));
}

TEST_F(SoftwareRasterizerTest, TranslucentTargetsKeepStraightAlpha) {
    auto image = target({0, 0, 0, 0});
    DrawList list;
    rect(list, nullptr, Rect(0, 0, 32, 32), {1, 0, 0, 0.5f});
    rect(list, nullptr, Rect(0, 0, 16, 32), {0, 0, 1, 0.5f});
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(40, 10), (Color4{255, 0, 0, 128}));
    // Blue half over red half: alpha 0.75, colour one third red and two thirds blue.
    Color4 both = image->pixelAt(10, 10);
    EXPECT_NEAR(both.r, 85, 1);
    EXPECT_EQ(both.g, 0);
    EXPECT_NEAR(both.b, 170, 1);
    EXPECT_NEAR(both.a, 191, 1);
}

TEST_F(SoftwareRasterizerTest, QuadsSharingAnEdgeBlendEachPixelOnce) {
    auto image = target({0, 0, 0, 255});
    DrawList list;
    const Color4F half{1, 1, 1, 0.5f};
    rect(list, nullptr, Rect(3.3f, 2.1f, 7.45f, 20.7f), half);
    rect(list, nullptr, Rect(10.75f, 2.1f, 6.0f, 20.7f), half);
    // A rotated square cut along its diagonal into two triangles (quads with a repeated corner).
    const Vec2 a{24, 18}, b{30, 24}, c{24, 30}, d{18, 24};
    const Vec2 uv[4] = {};
    const Vec2 t1[4] = {a, b, c, c};
    const Vec2 t2[4] = {a, c, d, d};
    list.addQuad(nullptr, t1, uv, half, BlendMode::Normal);
    list.addQuad(nullptr, t2, uv, half, BlendMode::Normal);
    draw(list, *image);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            uint8_t r = image->pixelAt(x, y).r;
            ASSERT_TRUE(r == 0 || r == 128) << x << "," << y << " = " << int(r);
        }
    }
    EXPECT_EQ(image->pixelAt(21, 30).r, 128);  // across the shared edge at 10.75 points
    EXPECT_EQ(image->pixelAt(48, 24).r, 128);  // on the diagonal of the cut square
}

TEST_F(SoftwareRasterizerTest, MagnifiedTexturesFilterLinearlyOrNearest) {
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Handle<Texture> tex = Texture::createFromPixels(2, 2, px);
    auto image = target();
    DrawList list;
    rect(list, tex.get(), Rect(0, 0, 32, 32));
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(0, 0), (Color4{255, 0, 0, 255}));  // clamped at the edge
    Color4 middle = image->pixelAt(31, 31);
    EXPECT_NEAR(middle.r, 128, 10);
    EXPECT_NEAR(middle.g, 128, 10);
    EXPECT_TRUE(matchesGolden(*image, "bilinear"));

    tex->setLinearFilter(false);
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(31, 31), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(image->pixelAt(32, 31), (Color4{0, 255, 0, 255}));
    EXPECT_EQ(image->pixelAt(31, 32), (Color4{0, 0, 255, 255}));
}

TEST_F(SoftwareRasterizerTest, GlobalZOrdersQuadsAndClipRegionsStably) {
    auto image = target();
    DrawList list;
    rect(list, nullptr, Rect(0, 0, 16, 16), {1, 0, 0, 1}, BlendMode::Normal, 5);
    rect(list, nullptr, Rect(0, 0, 16, 16), {0, 1, 0, 1}, BlendMode::Normal, 0);
    rect(list, nullptr, Rect(0, 0, 8, 8), {0, 0, 1, 1}, BlendMode::Normal, 0);
    // A clipped block at z 10 drawn before a later quad at z 7 still covers it; its own quads keep
    // their order whatever their z.
    DrawCommand open;
    open.kind = DrawCommand::Kind::PushScissor;
    open.scissor = Rect(16, 16, 16, 16);
    open.globalZ = 10;
    list.add(open);
    rect(list, nullptr, Rect(16, 16, 16, 16), {1, 1, 0, 1}, BlendMode::Normal, 3);
    rect(list, nullptr, Rect(16, 16, 8, 8), {1, 0, 1, 1}, BlendMode::Normal, -3);
    command(list, DrawCommand::Kind::PopScissor);
    rect(list, nullptr, Rect(16, 16, 16, 16), {0, 1, 1, 1}, BlendMode::Normal, 7);
    draw(list, *image);

    EXPECT_EQ(image->pixelAt(4, 60), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(image->pixelAt(24, 40), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(image->pixelAt(60, 4), (Color4{255, 255, 0, 255}));
    EXPECT_EQ(image->pixelAt(34, 30), (Color4{255, 0, 255, 255}));
}

// A screen that uses every path at once, on a target tall enough to be split into bands: quads
// that cross band edges, stencils and scissors that open in one band and close in another.
void busyScreen(DrawList& list, const Texture* photo, const Texture* sharp, const Texture* round) {
    auto rotated = [&](const Texture* t, float x, float y, float w, float h, float degrees, float scale,
                       const Color4F& color, BlendMode blend, float globalZ = 0) {
        const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r) * scale, s = std::sin(r) * scale;
        Affine m;
        m.a = c, m.b = s, m.c = -s, m.d = c;
        m.tx = x, m.ty = y;
        list.addRect(t, Rect(0, 0, w, h), m, color, blend, globalZ);
    };
    // Half opacity, so that a translucent target stays translucent under it.
    list.addRect(photo, Rect(0, 0, 240, 180), Affine::identity(), {1, 1, 1, 0.5f}, BlendMode::Normal);
    for (int i = 0; i < 24; ++i) {
        const Texture* t = i % 3 == 0 ? sharp : (i % 3 == 1 ? photo : round);
        const Color4F tint = i % 2 ? Color4F{1, 1, 1, 1} : Color4F{0.9f, 0.5f, 0.7f, 0.6f};
        const BlendMode blend = i % 5 == 3 ? BlendMode::Additive : (i % 7 == 5 ? BlendMode::Multiply : BlendMode::Normal);
        rotated(t, 10.3f + i * 9.1f, 5.7f + (i * 37) % 150, 30 + i, 24, i * 17.0f, 0.6f + 0.07f * i, tint, blend,
                static_cast<float>(i % 4));
    }
    // Unscaled and mirrored sprites: one texel a pixel.
    list.addRect(sharp, Rect(20, 60, 8, 8), Affine::identity(), {}, BlendMode::Normal);
    const Vec2 pos[4] = {{150, 20}, {158, 20}, {158, 100}, {150, 100}};
    const Vec2 uv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    list.addQuad(photo, pos, uv, {}, BlendMode::Normal);

    DrawCommand begin;
    begin.kind = DrawCommand::Kind::BeginStencil;
    DrawCommand end;
    end.kind = DrawCommand::Kind::EndStencil;
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    // A round stencil over most rows, an inverted one inside it, a scissor inside both.
    begin.alphaThreshold = 0.3f;
    list.add(begin);
    rotated(round, 30, 10, 160, 160, 8, 1, {}, BlendMode::Normal);
    list.add(end);
    rotated(photo, 0, 0, 240, 180, 0, 1, {0.4f, 0.8f, 1, 0.6f}, BlendMode::Normal);
    begin.inverted = true;
    begin.alphaThreshold = 0.5f;
    list.add(begin);
    rotated(round, 70, 40, 80, 100, -20, 1, {}, BlendMode::Normal);
    rotated(nullptr, 40, 120, 60, 8, 0, 1, {}, BlendMode::Normal);
    list.add(end);
    rotated(nullptr, 0, 0, 240, 180, 0, 1, {1, 0.2f, 0.1f, 0.5f}, BlendMode::Additive);
    list.pushScissor(Rect(50.5f, 33.3f, 120, 91.7f));
    rotated(sharp, 60, 20, 100, 130, 33, 1, {1, 1, 1, 0.7f}, BlendMode::Multiply);
    list.popScissor();
    list.add(pop);
    list.add(pop);
    // Nested scissors with a stencil of solid quads (the alpha test off) inside.
    list.pushScissor(Rect(5, 90, 200, 80), 2);
    list.pushScissor(Rect(100, 40, 130, 100));
    begin.inverted = false;
    begin.alphaThreshold = 1;
    list.add(begin);
    rotated(nullptr, 110, 60, 90, 70, 45, 1, {1, 1, 1, 0.2f}, BlendMode::Normal);
    list.add(end);
    rotated(photo, 90, 30, 150, 150, -10, 1.2f, {}, BlendMode::Normal);
    list.add(pop);
    list.popScissor();
    rotated(round, 0, 95, 240, 70, 3, 1, {0.2f, 1, 0.3f, 1}, BlendMode::Additive);
    list.popScissor();
    // A stencil left open, last of all.
    begin.globalZ = 9;
    list.add(begin);
    rotated(nullptr, 180, 0, 40, 180, 0, 1, {}, BlendMode::Normal);
}

TEST_F(SoftwareRasterizerTest, BandsOnSeveralThreadsDrawTheSameBytesAsOne) {
    auto photo = pattern(40, 30);
    auto sharp = pattern(8, 8);
    sharp->setLinearFilter(false);
    auto round = disc(32, 14.5f);
    DrawList list;
    busyScreen(list, photo.get(), sharp.get(), round.get());

    // 480 x 360 pixels: 240 x 180 points. A translucent fill takes the full straight-alpha blend.
    for (Color4 fill : {Color4{32, 32, 40, 255}, Color4{200, 100, 50, 90}}) {
        render::SoftwareRasterizer single;
        single.setThreadCount(1);
        Handle<Texture> expected = Texture::createBlank(480, 360, fill);
        single.draw(list, *expected, kScale);
        ASSERT_EQ(single.bands(), 1);
        const Handle<Texture> blank = Texture::createBlank(480, 360, fill);
        ASSERT_TRUE(expected->pixels() != blank->pixels());

        render::SoftwareRasterizer banded;
        for (int threads : {2, 3, 7, 16}) {
            banded.setThreadCount(threads);
            Handle<Texture> image = Texture::createBlank(480, 360, fill);
            banded.draw(list, *image, kScale);
            EXPECT_GT(banded.bands(), 1) << threads;
            EXPECT_TRUE(image->pixels() == expected->pixels()) << threads << " threads";
            EXPECT_EQ(banded.quadsDrawn(), single.quadsDrawn()) << threads;
        }
        // A small target (an offscreen canvas) is not worth waking threads for.
        Handle<Texture> small = target(fill);
        banded.draw(list, *small, kScale);
        EXPECT_EQ(banded.bands(), 1);
    }
}

// Spans under a stencil go pixel by pixel; open ones take the paths that work on several pixels
// at a time. Where the stencil lets everything through, the bytes must be the same.
TEST_F(SoftwareRasterizerTest, AStencilOpenEverywhereDrawsTheSameBytesAsNone) {
    auto photo = pattern(40, 30);
    auto round = disc(32, 14.5f);
    // Every alpha, in no order, on a sprite drawn one texel a pixel.
    std::vector<uint8_t> px(static_cast<size_t>(37) * 23 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>((i * 151 + i / 4 * 37) % 256);
    Handle<Texture> glass = Texture::createFromPixels(37, 23, px);
    auto scene = [&](DrawList& list) {
        auto place = [&](const Texture* t, float x, float y, float w, float h, float degrees, const Color4F& tint,
                         BlendMode blend) {
            const float rad = degrees * 3.14159265f / 180.0f;
            Affine m;
            m.a = std::cos(rad), m.b = std::sin(rad), m.c = -std::sin(rad), m.d = std::cos(rad);
            m.tx = x, m.ty = y;
            list.addRect(t, Rect(0, 0, w, h), m, tint, blend);
        };
        place(photo.get(), 0, 0, 120, 90, 0, {}, BlendMode::Normal);  // stretched: filtered
        place(glass.get(), 3, 5, 18.5f, 11.5f, 0, {}, BlendMode::Normal);
        place(glass.get(), 60.5f, 40, 18.5f, 11.5f, 0, {}, BlendMode::Normal);
        place(photo.get(), 30.3f, 10.1f, 50, 40, 21, {}, BlendMode::Normal);
        place(round.get(), 70, 20, 40, 40, -8, {}, BlendMode::Normal);
        place(round.get(), 10, 50, 35, 30, 12, {0.9f, 0.5f, 0.7f, 0.8f}, BlendMode::Normal);
        place(photo.get(), 50, 55, 30, 25, 5, {0.2f, 1, 0.3f, 0.9f}, BlendMode::Additive);
        place(glass.get(), 20.2f, 30.7f, 40, 30, 33, {}, BlendMode::Normal);
    };
    DrawList plain;
    scene(plain);
    DrawList stenciled;
    beginStencil(stenciled, 1);
    rect(stenciled, nullptr, Rect(0, 0, 120, 90));
    command(stenciled, DrawCommand::Kind::EndStencil);
    scene(stenciled);
    command(stenciled, DrawCommand::Kind::PopClip);

    Handle<Texture> expected = Texture::createBlank(240, 180, kBackground);
    rasterizer.draw(stenciled, *expected, kScale);
    const Handle<Texture> blank = Texture::createBlank(240, 180, kBackground);
    ASSERT_TRUE(expected->pixels() != blank->pixels());
    for (int threads : {1, 4}) {
        render::SoftwareRasterizer open;
        open.setThreadCount(threads);
        Handle<Texture> image = Texture::createBlank(240, 180, kBackground);
        open.draw(plain, *image, kScale);
        EXPECT_TRUE(image->pixels() == expected->pixels()) << threads << " threads";
    }
}

TEST_F(SoftwareRasterizerTest, OutOfRangeGeometryIsClippedSafely) {
    auto image = target();
    auto tex = pattern();
    DrawList list;
    rect(list, tex.get(), Rect(-1e7f, -1e7f, 2e7f, 2e7f));
    rect(list, nullptr, Rect(NAN, 0, 10, 10), {1, 0, 0, 1});
    rect(list, nullptr, Rect(30, 30, 1e9f, 1e9f), {0, 1, 0, 1});
    rect(list, tex.get(), Rect(10, 10, 0, 5));  // no area
    command(list, DrawCommand::Kind::PopClip);   // unmatched pops and ends are ignored
    command(list, DrawCommand::Kind::PopScissor);
    command(list, DrawCommand::Kind::EndStencil);
    beginStencil(list, 0);  // never closed
    draw(list, *image);
    EXPECT_EQ(image->pixelAt(63, 0), (Color4{0, 255, 0, 255}));
    EXPECT_NE(image->pixelAt(20, 20), kBackground);  // the huge sprite covers everything
}

}  // namespace

TEST_F(SoftwareRasterizerTest, ColumnMaskFadesAQuadAcrossItsWidthWhateverItsRows) {
    // The mask's middle row (row 1 of 2) counts: opaque pink on the left, clear white on the
    // right. Its top row, all opaque, must not show through.
    std::vector<uint8_t> maskPx = {255, 255, 255, 255, 255, 255, 255, 255,
                                   255, 128, 255, 255, 255, 255, 255, 0};
    Handle<Texture> mask = Texture::createFromPixels(2, 2, maskPx);
    std::vector<uint8_t> white(16 * 16 * 4, 255);
    Handle<Texture> tex = Texture::createFromPixels(16, 16, white);
    auto image = target({0, 0, 0, 255});
    DrawList list;
    rect(list, tex.get(), Rect(0, 0, 32, 16));  // 64 x 32 pixels: the mask's two texels widen
    list.commands().back().columnMask = mask.get();
    rect(list, tex.get(), Rect(0, 16, 32, 16));  // the same without a mask
    draw(list, *image);

    // Left quarter: the mask's left texel (green halved); right quarter: nothing drawn.
    EXPECT_EQ(image->pixelAt(4, 50), (Color4{255, 128, 255, 255}));
    EXPECT_EQ(image->pixelAt(60, 50), (Color4{0, 0, 0, 255}));
    // Halfway the two texels mix: half opacity over black.
    Color4 middle = image->pixelAt(32, 50);
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
    // Every row of a column reads the same texel.
    EXPECT_EQ(image->pixelAt(20, 33), image->pixelAt(20, 63));
    EXPECT_EQ(image->pixelAt(60, 10), (Color4{255, 255, 255, 255}));

    // A mirrored quad reads the mask at its own u: the clear side lands on the left.
    DrawList mirrored;
    const Vec2 pos[4] = {{0, 0}, {32, 0}, {32, 16}, {0, 16}};
    const Vec2 uv[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    mirrored.addQuad(tex.get(), pos, uv, {}, BlendMode::Normal);
    mirrored.commands().back().columnMask = mask.get();
    auto flipped = target({0, 0, 0, 255});
    draw(mirrored, *flipped);
    EXPECT_EQ(flipped->pixelAt(4, 50), (Color4{0, 0, 0, 255}));
    EXPECT_EQ(flipped->pixelAt(60, 50), (Color4{255, 128, 255, 255}));
}

TEST_F(SoftwareRasterizerTest, ASpriteHandsItsColumnMaskToItsQuad) {
    Handle<Texture> tex = Texture::createBlank(8, 8, {255, 255, 255, 255});
    Handle<Texture> mask = Texture::createBlank(4, 1, {255, 255, 255, 255});
    Handle<engine::Sprite> sprite(engine::Sprite::createWithTexture(tex.get()));
    DrawList list;
    sprite->draw(list, Affine::identity());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].columnMask, nullptr);
    sprite->setColumnMask(mask.get());
    sprite->draw(list, Affine::identity());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.commands()[1].columnMask, mask.get());
}
