/*
 * Builds node trees, lets the director draw one frame of each through the software renderer and
 * compares the result with golden images. Each test gets its background from scene(), adds its
 * nodes and passes the scene to drawn(), which runs it and returns the frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Golden.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "render/FrameRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color4;
using engine::Director;
using engine::Handle;
using engine::Texture;
using render_test::matchesGolden;

// Whole scenes drawn by the director into small frames: the engine's own nodes produce the
// draw commands, so these goldens hold sprites, nine-slices, clipping, labels and placeholders
// together with the rasterizer.
class SceneRenderTest : public support::EngineFixture {
protected:
    // A frame of `width` x `height` pixels for a design of half that.
    engine::Scene* scene(int width, int height) {
        // Two pixels make one point: a frame of 64 x 64 pixels is a design of 32 x 32 points. Node
        // positions in the tests are in points, and pixelAt takes pixels.
        Director& d = Director::shared();
        d.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        d.setDesignResolution(width / 2.0f, height / 2.0f, engine::ResolutionPolicy::FixedWidth);
        engine::Scene* s = engine::Scene::create();
        s->addChild(engine::ColorLayer::create({32, 32, 40, 255}));
        return s;
    }

    // The texture returned belongs to the director, so it should be read before another frame is
    // stepped.
    const Texture& drawn(engine::Scene* s) {
        Director::shared().runWithScene(s);
        frames.step();
        EXPECT_NE(Director::shared().frameImage(), nullptr);
        return *Director::shared().frameImage();
    }

    // Red grows to the right and green downwards, so a turned or flipped sprite can be told from
    // an upright one. Both sides must be at least 2, as w - 1 and h - 1 are divisors; with w = 16,
    // column 0 gives 0, column 1 gives 17 and column 15 gives 255.
    static Texture* pattern(int w, int h) {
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

    // As a member of the derived fixture it is built after the engine is set up and destroyed
    // before it is taken down.
    render::FrameRenderer renderer{render::FrameRenderer::Mode::Software};
};

TEST_F(SceneRenderTest, SpriteWithARotatedScaledTintedChild) {
    engine::Scene* s = scene(64, 64);
    engine::Sprite* parent = engine::Sprite::createWithTexture(pattern(16, 16));
    parent->setPosition(10, 22);
    s->addChild(parent);
    engine::Sprite* child = engine::Sprite::createWithTexture(pattern(16, 16));
    // Relative to the parent, so the child must follow the parent's position before its own turn
    // and scale show.
    child->setPosition(16, -6);
    child->setRotation(30);
    child->setScale(1.5f);
    child->setColor({255, 160, 160});
    child->setOpacity(200);
    parent->addChild(child);
    engine::Sprite* flipped = engine::Sprite::createWithTexture(pattern(16, 16));
    flipped->setFlippedX(true);
    flipped->setPosition(6, 6);
    s->addChild(flipped);

    const Texture& frame = drawn(s);
    EXPECT_EQ(frame.width(), 64);
    EXPECT_TRUE(matchesGolden(frame, "scene_sprites"));
}

TEST_F(SceneRenderTest, NineSliceSpriteStretchesItsMiddle) {
    std::vector<uint8_t> px(12 * 12 * 4);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Both true is a red corner, one true a blue edge, none the light middle. Each band is
            // 4 texels wide, so a corner that is stretched by mistake shows in the golden.
            bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
            Color4 c = edgeX && edgeY ? Color4{220, 40, 40, 255}
                                      : (edgeX || edgeY ? Color4{30, 60, 140, 255} : Color4{230, 230, 200, 255});
            uint8_t* p = &px[(y * 12 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    Texture* tex = Texture::createFromPixels(12, 12, std::move(px));
    engine::Scene* s = scene(64, 64);
    engine::NineSliceSprite* box =
        engine::NineSliceSprite::createWithFrame(engine::SpriteFrame::create(tex, {0, 0, 12, 12}), {2, 2, 2, 2});
    ASSERT_TRUE(box);
    box->setPreferredSize({28, 20});
    box->setPosition(16, 16);
    s->addChild(box);
    EXPECT_TRUE(matchesGolden(drawn(s), "scene_nine_slice"));
}

TEST_F(SceneRenderTest, ClippingNodeShowsItsContentInsideTheStencil) {
    std::vector<uint8_t> px(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            float dx = x + 0.5f - 8, dy = y + 0.5f - 8;
            uint8_t* p = &px[(y * 16 + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // A disc of radius 7 around the centre (8, 8), measured at texel centres. In row 8,
            // column 14 gives 6.5 * 6.5 + 0.5 * 0.5 = 42.5 and is opaque; column 15 gives 56.5 and
            // is clear.
            p[3] = dx * dx + dy * dy <= 49 ? 255 : 0;
        }
    }
    engine::Sprite* stencil = engine::Sprite::createWithTexture(Texture::createFromPixels(16, 16, std::move(px)));
    stencil->setScale(2);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(16, 16);
    engine::Sprite* content = engine::Sprite::createWithTexture(pattern(32, 32));
    content->setRotation(20);
    clip->addChild(content);
    engine::Scene* s = scene(64, 64);
    s->addChild(clip);
    const Texture& frame = drawn(s);
    // The clip stands at point (16, 16), which is pixel (32, 32), so content must show there.
    // Pixel (4, 4) is outside the disc and keeps the background, even though the turned content is
    // large.
    EXPECT_NE(frame.pixelAt(32, 32), (Color4{32, 32, 40, 255}));
    EXPECT_EQ(frame.pixelAt(4, 4), (Color4{32, 32, 40, 255}));
    EXPECT_TRUE(matchesGolden(frame, "scene_clipping"));
}

TEST_F(SceneRenderTest, JapaneseLabel) {
    engine::Scene* s = scene(224, 48);
    engine::Label* label = engine::Label::createSystem("日本語のテキスト", "", 12);
    ASSERT_TRUE(label);
    label->setPosition(56, 12);
    label->setTextColor({255, 240, 200, 255});
    s->addChild(label);
    const Texture& frame = drawn(s);
    // Some pixels of the text are light.
    int light = 0;
    for (int y = 0; y < frame.height(); ++y) {
        // Each comparison adds 0 or 1. The background's red is 32 and the text's is 255, so a red
        // above 200 can only come from the glyphs.
        for (int x = 0; x < frame.width(); ++x) light += frame.pixelAt(x, y).r > 200;
    }
    EXPECT_GT(light, 100);
    // Allows a difference of 3 and 12 stray pixels, more than the defaults of 2 and 4.
    EXPECT_TRUE(matchesGolden(frame, "scene_label_ja", 3, 12));
}

TEST_F(SceneRenderTest, MissingImageDrawsAsAPlaceholderBox) {
    engine::Scene* s = scene(96, 96);
    engine::Sprite* sprite = engine::Sprite::create("image/missing_icon.png");
    // A missing file still gives a sprite, not null, so a scene can place it like any other.
    ASSERT_TRUE(sprite);
    sprite->setPosition(24, 24);
    s->addChild(sprite);
    EXPECT_TRUE(matchesGolden(drawn(s), "scene_placeholder", 3, 12));
}

}  // namespace
