/*
 * Builds sprites from files, textures, rectangles and sprite frames, then checks their size, their
 * texture coordinates and the draw command they produce. Texture rectangles are in pixels, while
 * content sizes, positions and quads are in points, at two pixels a point: a 40 x 20 image gives a
 * 20 x 10 sprite. Quad corners run bottom-left, bottom-right, top-right, top-left, and v grows
 * downwards from the image's top row. Tests about texels read a small indexed atlas back through
 * the quad's coordinates with texelAt; tests about placement go through drawOnce or a whole
 * Director frame.
 */
#include "SpriteTestSupport.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using engine::Color4;
using engine::Color4F;
using engine::DrawCommand;
using engine::Handle;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
using sprites_test::colorOf;
using sprites_test::expectNear;
using sprites_test::texelAt;

namespace {

class SpriteTest : public sprites_test::SpriteFixture {
protected:
    // A 4 x 2 image whose every pixel has its own colour (index = y * 4 + x).
    Texture* indexedTexture() {
        return Texture::createFromPixels(4, 2, sprites_test::indexedPixels(8));
    }

    // Visits the sprite with the identity transform, so the corners come out in its parent's
    // space. The count is checked with EXPECT, since ASSERT needs a function returning void; the
    // default command keeps q[0] from being read when the list is empty.
    DrawCommand drawOnce(Sprite* sprite) {
        engine::DrawList list;
        sprite->visit(list, engine::Affine::identity());
        auto q = sprites_test::quads(list);
        EXPECT_EQ(q.size(), 1u);
        return q.empty() ? DrawCommand() : q[0];
    }
};

TEST_F(SpriteTest, FromFileTakesThePixelSizeInPoints) {
    writeSolidPng("img/box.png", 40, 20, {200, 100, 50, 255});
    Handle<Sprite> sprite(Sprite::create("img/box.png"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    EXPECT_EQ(sprite->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->texture(), engine::TextureCache::shared().cached("img/box.png"));

    sprite->setPosition(100, 50);
    // Opacity 51 of 255 is an alpha of 0.2. The tint's blue stays 128 / 255 and is not multiplied
    // by it, so the command carries straight alpha.
    sprite->setOpacity(51);
    sprite->setColor({255, 0, 128});
    DrawCommand c = drawOnce(sprite.get());
    EXPECT_EQ(c.texture, sprite->texture());
    // The 20 x 10 box is centred on (100, 50) by its anchor: 100 - 10 = 90 and 50 - 5 = 45, with
    // the opposite corner at (110, 55).
    expectNear(c.pos[0], {90, 45}, "bottom-left");
    expectNear(c.pos[2], {110, 55}, "top-right");
    expectNear(c.uv[0], {0, 1}, "uv bottom-left");
    expectNear(c.uv[2], {1, 0}, "uv top-right");
    EXPECT_NEAR(c.color.a, 0.2f, 1e-4f);
    EXPECT_NEAR(c.color.g, 0.f, 1e-4f);
    EXPECT_NEAR(c.color.b, 128 / 255.f, 1e-4f);
    EXPECT_EQ(c.blend, engine::BlendMode::Normal);
}

TEST_F(SpriteTest, MissingFileShowsAPlaceholderAndEmptyNameFails) {
    Handle<Sprite> sprite(Sprite::create("img/none.png"));
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->texture()->isPlaceholder());
    EXPECT_EQ(sprite->contentSize(), Size(32, 32));
    EXPECT_FALSE(Sprite::create(""));
    EXPECT_FALSE(Sprite::createWithFrameName("nothing.png"));
    EXPECT_EQ(loggedContaining("nothing.png"), 1u);
}

// The subclass's init of a sprite made from a file: the same whole image, the same placeholder.
TEST_F(SpriteTest, InitWithFileTakesTheWholeImage) {
    writeSolidPng("img/box.png", 40, 20, {200, 100, 50, 255});
    Handle<Sprite> sprite(engine::createObject<Sprite>());
    ASSERT_TRUE(sprite->initWithFile("img/box.png"));
    EXPECT_EQ(sprite->texture(), engine::TextureCache::shared().cached("img/box.png"));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    EXPECT_EQ(sprite->anchor(), Vec2(0.5f, 0.5f));
    Handle<Sprite> missing(engine::createObject<Sprite>());
    ASSERT_TRUE(missing->initWithFile("img/none.png"));
    EXPECT_TRUE(missing->texture()->isPlaceholder());
    // A missing file counts as a successful init; an empty name makes init itself return false.
    EXPECT_FALSE(engine::createObject<Sprite>()->initWithFile(""));
}

TEST_F(SpriteTest, TextureRectangleIsInPixelsAndSelectsTexels) {
    Handle<Texture> atlas(indexedTexture());
    // These 2 x 2 pixels are the right half of the atlas, so u runs from 2 / 4 = 0.5 to 1 and the
    // sprite is 1 x 1 point.
    Handle<Sprite> sprite(Sprite::createWithTexture(atlas.get(), Rect(2, 0, 2, 2)));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(1, 1));
    Vec2 uv[4];
    sprite->quadTextureCoords(uv);
    expectNear(uv[3], {0.5f, 0}, "top-left");
    expectNear(uv[1], {1, 1}, "bottom-right");
    // A quarter in is the middle of the first pixel, atlas (2, 0), index 0 * 4 + 2 = 2. Three
    // quarters in is atlas (3, 1), index 1 * 4 + 3 = 7.
    EXPECT_EQ(texelAt(*atlas, uv, 0.25f, 0.25f), colorOf(2));
    EXPECT_EQ(texelAt(*atlas, uv, 0.75f, 0.75f), colorOf(7));
}

// The rectangle holds indexes 0 1 above 4 5, so the texel seen at the top-left tells which flips
// are on. One sprite goes through the cases, so both setters run in each round to undo the round
// before.
TEST_F(SpriteTest, FlipsMirrorTheTexels) {
    Handle<Texture> atlas(indexedTexture());
    Handle<Sprite> sprite(Sprite::createWithTexture(atlas.get(), Rect(0, 0, 2, 2)));
    struct Case {
        bool x, y;
        int topLeft;
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 4}, {true, true, 5}};
    for (const Case& c : cases) {
        sprite->setFlippedX(c.x);
        sprite->setFlippedY(c.y);
        Vec2 uv[4];
        sprite->quadTextureCoords(uv);
        EXPECT_EQ(texelAt(*atlas, uv, 0.25f, 0.25f), colorOf(c.topLeft)) << c.x << c.y;
    }
}

TEST_F(SpriteTest, RotatedRectangleIsReadTurnedBack) {
    // A 2 x 3 image (pixel index = v * 2 + u) stored turned clockwise: 3 wide, 2 tall, at (1, 0)
    // of a 4 x 2 atlas. Image pixel (u, v) sits at atlas (1 + 2 - v, u).
    std::vector<uint8_t> px(4 * 2 * 4, 0);
    Handle<Texture> atlas(Texture::createFromPixels(4, 2, px));
    for (int v = 0; v < 3; ++v) {
        // For instance the image's top-left (0, 0) goes to atlas (3, 0) and its bottom-right (1,
        // 2) to atlas (1, 1).
        for (int u = 0; u < 2; ++u) atlas->setPixel(1 + 2 - v, u, colorOf(v * 2 + u));
    }
    // A rotated rectangle gives its place in the atlas but the upright size of the image: 2 x 3
    // here covers 3 x 2 atlas pixels, and the content is the upright 1 x 1.5 points.
    Handle<Sprite> sprite(Sprite::createWithTexture(atlas.get(), Rect(1, 0, 2, 3), true));
    EXPECT_EQ(sprite->contentSize(), Size(1, 1.5f));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    Vec2 uv[4];
    sprite->quadTextureCoords(uv);
    for (int v = 0; v < 3; ++v) {
        for (int u = 0; u < 2; ++u) {
            EXPECT_EQ(texelAt(*atlas, uv, (u + 0.5f) / 2, (v + 0.5f) / 3), colorOf(v * 2 + u)) << u << "," << v;
        }
    }
    sprite->setFlippedX(true);
    sprite->quadTextureCoords(uv);
    // The flip applies to the upright image, not to the turned atlas: the top row reads 0 1, so
    // its left pixel now shows 1. A height of 0.1 is still within the first of three rows.
    EXPECT_EQ(texelAt(*atlas, uv, 0.25f, 0.1f), colorOf(1));
}

TEST_F(SpriteTest, ChangingTextureAndRectangle) {
    writeSolidPng("img/a.png", 8, 8, {1, 1, 1, 255});
    writeSolidPng("img/b.png", 16, 4, {2, 2, 2, 255});
    Handle<Sprite> sprite(Sprite::create("img/a.png", Rect(0, 0, 4, 4)));
    EXPECT_EQ(sprite->contentSize(), Size(2, 2));

    // A texture object keeps the rectangle; a file shows its whole image.
    Texture* b = engine::TextureCache::shared().load("img/b.png");
    // The image is 16 x 4, so a rectangle reset to the whole of it would show in the checks that
    // follow.
    sprite->setTexture(b);
    EXPECT_EQ(sprite->texture(), b);
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 4, 4));
    sprite->setTexture("img/a.png");
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(sprite->contentSize(), Size(4, 4));

    // A trimmed rectangle: the content is the untrimmed size, the quad sits at its centre.
    sprite->setTextureRect(Rect(0, 0, 4, 2), false, Size(8, 6));
    // 8 x 6 pixels are 4 x 3 points and the 4 x 2 rectangle is a quad of 2 x 1, which leaves (4 -
    // 2) / 2 = 1 and (3 - 1) / 2 = 1 on either side.
    EXPECT_EQ(sprite->contentSize(), Size(4, 3));
    EXPECT_EQ(sprite->quadRect(), Rect(1, 1, 2, 1));
}

TEST_F(SpriteTest, EmptySpriteDrawsNothingAndARectWithoutTextureIsSolid) {
    Handle<Sprite> empty(Sprite::create());
    engine::DrawList list;
    // Visited directly, because drawOnce expects one quad and this sprite must add none.
    empty->visit(list, engine::Affine::identity());
    EXPECT_EQ(list.size(), 0u);

    empty->setTextureRect(Rect(0, 0, 20, 10));
    DrawCommand c = drawOnce(empty.get());
    EXPECT_EQ(c.texture, nullptr);
    // 20 x 10 pixels are 10 x 5 points, centred on the origin by the anchor.
    expectNear(c.pos[2], {5, 2.5f}, "top-right");
}

TEST_F(SpriteTest, BlendModeAndGlobalZTravelWithTheQuad) {
    Handle<Texture> atlas(indexedTexture());
    Handle<Sprite> sprite(Sprite::createWithTexture(atlas.get()));
    sprite->setBlendMode(engine::BlendMode::Additive);
    sprite->setGlobalZ(7);
    DrawCommand c = drawOnce(sprite.get());
    EXPECT_EQ(c.blend, engine::BlendMode::Additive);
    EXPECT_EQ(c.globalZ, 7);
}

TEST_F(SpriteTest, SceneFrameCarriesTheSpriteInWorldSpace) {
    Handle<Texture> atlas(indexedTexture());
    auto* scene = engine::Scene::create();
    auto* parent = engine::Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto* sprite = Sprite::createWithTexture(atlas.get());  // 2 x 1 points
    sprite->setAnchor({0, 0});
    sprite->setPosition(10, 5);
    parent->addChild(sprite);
    scene->addChild(parent);
    engine::Director::shared().runWithScene(scene);
    // The frame's draw list is read after this step, which is what visits the scene.
    frames.step();

    auto q = sprites_test::quads(engine::Director::shared().frameDrawList());
    ASSERT_EQ(q.size(), 1u);
    // The parent scales before it moves: 100 + 2 * 10 = 120 and 100 + 2 * 5 = 110. The 2 x 1
    // sprite grows to 4 x 2, which puts the far corner at (124, 112).
    expectNear(q[0].pos[0], {120, 110}, "bottom-left");
    expectNear(q[0].pos[2], {124, 112}, "top-right");
}

TEST_F(SpriteTest, SpriteFrameRoundTrip) {
    Handle<Texture> atlas(indexedTexture());
    Handle<engine::SpriteFrame> frame(engine::SpriteFrame::create(atlas.get(), Rect(1, 0, 2, 2), false, Vec2(1, -1),
                                                                  Size(4, 4)));
    Handle<Sprite> sprite(Sprite::createWithFrame(frame.get()));
    // The untrimmed 4 x 4 pixels set the content size, not the 2 x 2 rectangle. In points the quad
    // is 1 x 1, with a margin of (2 - 1) / 2 = 0.5 and an offset of (0.5, -0.5), so it starts at
    // (1, 0).
    EXPECT_EQ(sprite->contentSize(), Size(2, 2));
    // (4 - 2) / 2 points of margin, then the offset of (1, -1) pixels.
    EXPECT_EQ(sprite->quadRect(), Rect(1.0f, 0.0f, 1, 1));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
    Handle<engine::SpriteFrame> shown(sprite->spriteFrame());
    EXPECT_EQ(shown->rectInPixels(), frame->rectInPixels());
    EXPECT_EQ(shown->offsetInPixels(), frame->offsetInPixels());
    EXPECT_EQ(shown->originalSizeInPixels(), frame->originalSizeInPixels());
    sprite->setFlippedX(true);
    // Flipping also mirrors the trim offset: 0.5 of margin less 0.5 of offset is 0, while y keeps
    // its value.
    EXPECT_EQ(sprite->quadRect(), Rect(0.0f, 0.0f, 1, 1));
}

}  // namespace
