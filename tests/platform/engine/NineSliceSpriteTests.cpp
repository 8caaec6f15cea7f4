/*
 * Checks where a nine-slice sprite puts its quads and which part of the image each one shows. Each
 * test builds a sprite from a frame, gives it a size, visits it into a fresh draw list and
 * inspects the quads, which come row by row from the image's top left. Images and frame rects are
 * in pixels, while insets, sizes and positions are in points, here two pixels to the point. A
 * 30-pixel image therefore measures 15 points, and an inset of 5 covers one 10-pixel ninth.
 */
#include "SpriteTestSupport.h"

#include <array>

#include "engine/NineSliceSprite.h"

using engine::Color4;
using engine::DrawCommand;
using engine::Handle;
using engine::NineSliceSprite;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::Texture;
using engine::Vec2;
using sprites_test::colorOf;
using sprites_test::expectNear;
using sprites_test::texelAt;

namespace {

class NineSliceSpriteTest : public sprites_test::SpriteFixture {
protected:
    // Visiting under the identity transform leaves the sprite's own anchor and position as the
    // only offsets, so tests that compare corner positions first set the anchor to {0, 0}.
    std::vector<DrawCommand> drawn(NineSliceSprite* sprite) {
        engine::DrawList list;
        sprite->visit(list, engine::Affine::identity());
        return sprites_test::quads(list);
    }
    // A 3 x 3 image, one colour per ninth (index = row * 3 + column), each ninth 10 x 10 pixels.
    Texture* ninths() {
        Texture* t = Texture::createBlank(30, 30);
        for (int y = 0; y < 30; ++y) {
            // Integer division picks the ninth: pixel (25, 12) lies in row 1, column 2, and gets
            // colour 5.
            for (int x = 0; x < 30; ++x) t->setPixel(x, y, colorOf((y / 10) * 3 + x / 10));
        }
        return t;
    }
};

TEST_F(NineSliceSpriteTest, CornersKeepTheirSizeEdgesAndCentreStretch) {
    Handle<Texture> image(ninths());
    Handle<NineSliceSprite> sprite(
        NineSliceSprite::createWithFrame(SpriteFrame::create(image.get(), Rect(0, 0, 30, 30)), Rect(5, 5, 5, 5)));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(15, 15));
    EXPECT_EQ(sprite->originalSize(), Size(15, 15));
    sprite->setAnchor({0, 0});
    // The caps stay 5 points wide, so the centre takes 40 - 10 = 30 across and 20 - 10 = 10 up.
    sprite->setPreferredSize(Size(40, 20));

    auto q = drawn(sprite.get());
    ASSERT_EQ(q.size(), 9u);
    // Row by row from the image's top: x edges 0 5 35 40, y edges (up) 20 15 5 0.
    const float xs[4] = {0, 5, 35, 40};
    const float ys[4] = {20, 15, 5, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const DrawCommand& c = q[row * 3 + col];
            // Corner 0 is the bottom left and corner 2 the top right. Since ys runs downwards, a
            // row's lower edge is ys[row + 1] and its upper edge ys[row].
            expectNear(c.pos[0], {xs[col], ys[row + 1]}, "bottom-left");
            expectNear(c.pos[2], {xs[col + 1], ys[row]}, "top-right");
            // Each part shows its own ninth of the image.
            EXPECT_EQ(texelAt(*image, c.uv, 0.5f, 0.5f), colorOf(row * 3 + col)) << row << "," << col;
            EXPECT_EQ(c.texture, image.get());
        }
    }
}

TEST_F(NineSliceSpriteTest, EmptyInsetsMeanTheMiddleThird) {
    Handle<Texture> image(ninths());
    Handle<NineSliceSprite> sprite(NineSliceSprite::createWithFrame(SpriteFrame::create(image.get(), Rect(0, 0, 30, 30))));
    sprite->setAnchor({0, 0});
    // A third of 15 points is 5, so only the width stretches: the centre spans 5 to 95 across and
    // keeps its 5 to 10 in height.
    sprite->setPreferredSize(Size(100, 15));
    auto q = drawn(sprite.get());
    ASSERT_EQ(q.size(), 9u);
    expectNear(q[4].pos[0], {5, 5}, "centre bottom-left");
    expectNear(q[4].pos[2], {95, 10}, "centre top-right");
    expectNear(q[4].uv[3], {1 / 3.f, 1 / 3.f}, "centre uv top-left");
}

TEST_F(NineSliceSpriteTest, SmallerThanItsCapsShrinksThemAndDropsTheCentre) {
    Handle<Texture> image(ninths());
    Handle<NineSliceSprite> sprite(
        NineSliceSprite::createWithFrame(SpriteFrame::create(image.get(), Rect(0, 0, 30, 30)), Rect(5, 5, 5, 5)));
    sprite->setAnchor({0, 0});
    // Two caps of 5 need 10 points but only 6 are there, so each shrinks to 3. Nothing is left
    // between them, and the edge and centre parts, now without width or height, give no quads.
    sprite->setPreferredSize(Size(6, 6));
    auto q = drawn(sprite.get());
    ASSERT_EQ(q.size(), 4u);  // only the corners
    expectNear(q[0].pos[2], {3, 6}, "top-left corner, top-right point");
    expectNear(q[3].pos[0], {3, 0}, "bottom-right corner, bottom-left point");
    // The four quads keep row order, so they show ninths 0, 2, 6 and 8: the image's corners, whole
    // though drawn smaller.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texelAt(*image, q[i].uv, 0.5f, 0.5f), colorOf(std::array{0, 2, 6, 8}[i]));
}

TEST_F(NineSliceSpriteTest, ReskinningKeepsInsetsAndSize) {
    Handle<Texture> image(ninths());
    Handle<Texture> other(Texture::createBlank(60, 60, {9, 9, 9, 255}));
    Handle<NineSliceSprite> sprite(
        NineSliceSprite::createWithFrame(SpriteFrame::create(image.get(), Rect(0, 0, 30, 30)), Rect(5, 5, 5, 5)));
    sprite->setPreferredSize(Size(50, 50));
    // The new frame is 60 pixels, or 30 points. Only the original size follows it; the preferred
    // size and the insets set earlier stay.
    sprite->setSpriteFrame(SpriteFrame::create(other.get(), Rect(0, 0, 60, 60)));
    EXPECT_EQ(sprite->capInsets(), Rect(5, 5, 5, 5));
    EXPECT_EQ(sprite->contentSize(), Size(50, 50));
    EXPECT_EQ(sprite->originalSize(), Size(30, 30));
    auto q = drawn(sprite.get());
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[0].texture, other.get());
}

TEST_F(NineSliceSpriteTest, EmptyDrawsNothingUntilSkinned) {
    Handle<NineSliceSprite> sprite(NineSliceSprite::create());
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(drawn(sprite.get()).empty());
    Handle<Texture> image(ninths());
    sprite->setSpriteFrame(SpriteFrame::create(image.get(), Rect(0, 0, 30, 30)));
    // With no preferred size set before, the first frame also decides the content size.
    EXPECT_EQ(sprite->contentSize(), Size(15, 15));
    EXPECT_EQ(drawn(sprite.get()).size(), 9u);
}

TEST_F(NineSliceSpriteTest, RotatedFrameSlicesTheTurnedTexels) {
    // The ninths image stored turned clockwise in a 30 x 30 atlas: image (u, v) at (29 - v, u).
    Handle<Texture> source(ninths());
    Handle<Texture> atlas(Texture::createBlank(30, 30));
    for (int v = 0; v < 30; ++v) {
        // The image's top-left pixel (0, 0) lands at the atlas's top right, (29, 0). The sprite
        // has to undo that turn in its uvs for quad i to show ninth i again.
        for (int u = 0; u < 30; ++u) atlas->setPixel(29 - v, u, source->pixelAt(u, v));
    }
    Handle<NineSliceSprite> sprite(NineSliceSprite::createWithFrame(
        SpriteFrame::create(atlas.get(), Rect(0, 0, 30, 30), true, Vec2(), Size(30, 30)), Rect(5, 5, 5, 5)));
    sprite->setPreferredSize(Size(40, 40));
    auto q = drawn(sprite.get());
    ASSERT_EQ(q.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(texelAt(*atlas, q[i].uv, 0.5f, 0.5f), colorOf(i)) << i;
}

TEST_F(NineSliceSpriteTest, FromFileAndFrameName) {
    writeSolidPng("ui/panel.png", 30, 30, {1, 2, 3, 255});
    Handle<NineSliceSprite> fromFile(NineSliceSprite::create("ui/panel.png", Rect(5, 5, 5, 5)));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->contentSize(), Size(15, 15));
    // The first rect picks a 20 x 10 pixel part of the file, which makes 10 x 5 points; the second
    // holds the insets, empty here.
    Handle<NineSliceSprite> part(NineSliceSprite::create("ui/panel.png", Rect(0, 0, 20, 10), Rect()));
    EXPECT_EQ(part->contentSize(), Size(10, 5));

    EXPECT_FALSE(NineSliceSprite::createWithFrameName("nothing.png"));
    engine::SpriteFrameCache::shared().addFrame(SpriteFrame::create(fromFile->spriteFrame()->texture(), Rect(0, 0, 30, 30)),
                                                "panel");
    Handle<NineSliceSprite> named(NineSliceSprite::createWithFrameName("panel", Rect(2, 2, 1, 1)));
    ASSERT_TRUE(named);
    // Opacity runs to 255 and the quad's alpha to 1, so 102 becomes 0.4. Looking at the last quad
    // shows that the value reaches beyond the first one.
    named->setOpacity(102);
    auto q = drawn(named.get());
    ASSERT_EQ(q.size(), 9u);
    EXPECT_NEAR(q[8].color.a, 0.4f, 1e-4f);
}

}  // namespace
