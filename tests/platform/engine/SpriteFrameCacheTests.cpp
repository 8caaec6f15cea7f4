/*
 * Feeds small plist atlases and PNG files to the shared SpriteFrameCache and checks the frames
 * that come out. The two text helpers build a plist from frame entries, the fixture writes it and
 * its image under the writable folder, and the cache loads it by its relative name. The tests
 * cover how the texture is chosen, which frames are refused, and how long frames stay cached.
 * Atlas pixels have distinct colours, so reading a texel through a sprite's corner uvs shows which
 * pixel it came from.
 */
#include "SpriteTestSupport.h"

#include "engine/ReleasePool.h"
#include "engine/Sprite.h"

using engine::Color4;
using engine::Handle;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Texture;
using engine::Vec2;
using sprites_test::colorOf;
using sprites_test::texelAt;

namespace {

// Takes ready-made entries for the frames dictionary, which callers join with +. The metadata goes
// beside that dictionary, not inside it, and is left out by default.
std::string plist(const std::string& framesXml, const std::string& metadataXml = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>" +
           framesXml + "</dict>" + metadataXml + "</dict></plist>\n";
}

// The rect is "{{x,y},{w,h}}" in pixels, with w and h as the image is seen upright: a rotated 3 x
// 2 frame fills 2 x 3 texels of the atlas. Further keys such as offset or sourceSize go into the
// same dictionary through extra.
std::string frameXml(const std::string& name, const std::string& rect, bool rotated, const std::string& extra = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + extra + "</dict>";
}

class SpriteFrameCacheTest : public sprites_test::SpriteFixture {
protected:
    // Shared by the process; the base fixture empties it before and after each test, so the sizes
    // checked below count only a test's own frames.
    SpriteFrameCache& frames_ = SpriteFrameCache::shared();

    // An 8 x 4 atlas whose every pixel has its own colour (index = y * 8 + x).
    void writeAtlas(const std::string& name) {
        writePng(name, 8, 4, sprites_test::indexedPixels(32));
    }
};

TEST_F(SpriteFrameCacheTest, ReadsFramesRotationOffsetAndSourceSize) {
    writeAtlas("ui/parts.png");
    // Written under writable/ but loaded as ui/parts.plist. No metadata names a texture, so the
    // image is the one with the plist's own name, ui/parts.png.
    paths.writeFile("writable/ui/parts.plist",
                    plist(frameXml("a.png", "{{0,0},{2,2}}", false) + frameXml("b.png", "{{4,0},{3,2}}", true) +
                          frameXml("c.png", "{{2,2},{2,2}}", false,
                                   "<key>offset</key><string>{1,-1}</string>"
                                   "<key>sourceSize</key><string>{6,4}</string>")));
    EXPECT_FALSE(frames_.isFileLoaded("ui/parts.plist"));
    ASSERT_TRUE(frames_.addFramesFromFile("ui/parts.plist"));
    EXPECT_TRUE(frames_.isFileLoaded("ui/parts.plist"));
    EXPECT_EQ(frames_.size(), 3u);

    SpriteFrame* a = frames_.frame("a.png");
    SpriteFrame* b = frames_.frame("b.png");
    SpriteFrame* c = frames_.frame("c.png");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->texture(), engine::TextureCache::shared().cached("ui/parts.png"));
    EXPECT_EQ(b->texture(), a->texture());
    EXPECT_EQ(a->rectInPixels(), Rect(0, 0, 2, 2));
    EXPECT_TRUE(b->isRotated());
    // rect() is in points, here half the pixel values: {{4,0},{3,2}} becomes (2, 0, 1.5, 1). The
    // size stays that of the upright image although the frame is rotated.
    EXPECT_EQ(b->rect(), Rect(2, 0, 1.5f, 1));
    EXPECT_EQ(c->offsetInPixels(), Vec2(1, -1));
    EXPECT_EQ(c->originalSizeInPixels(), Size(6, 4));
    EXPECT_EQ(c->originalSize(), Size(3, 2));
    EXPECT_EQ(frames_.frameNamesFromFile("ui/parts.plist"), (std::vector<std::string>{"a.png", "b.png", "c.png"}));

    // The rotated frame (3 x 2 image in 2 x 3 texels at x 4..5): its top-left image pixel is
    // the texel at the right end of the top row of its texels.
    Handle<engine::Sprite> sprite(engine::Sprite::createWithFrameName("b.png"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(1.5f, 1));
    engine::Vec2 uv[4];
    // Sampling aims inside a pixel to stay clear of edges: across 3 pixels, 0.1 falls in pixel 0
    // and 0.9 in pixel 2; down 2 pixels, 0.25 falls in row 0 and 0.75 in row 1. Image x runs down
    // the atlas and image y runs to the left.
    sprite->quadTextureCoords(uv);
    EXPECT_EQ(texelAt(*a->texture(), uv, 0.1f, 0.25f), colorOf(5));      // image (0,0) -> texel (5,0)
    EXPECT_EQ(texelAt(*a->texture(), uv, 0.9f, 0.25f), colorOf(2 * 8 + 5));  // image (2,0) -> (5,2)
    EXPECT_EQ(texelAt(*a->texture(), uv, 0.1f, 0.75f), colorOf(4));      // image (0,1) -> (4,0)
}

TEST_F(SpriteFrameCacheTest, TextureNameComesFromMetadataOrAnExplicitTexture) {
    writeAtlas("ui/sheet-real.png");
    paths.writeFile("writable/ui/sheet.plist",
                    plist(frameXml("x.png", "{{0,0},{1,1}}", false),
                          "<key>metadata</key><dict><key>textureFileName</key><string>sheet-real.png</string></dict>"));
    // The metadata name is looked up beside the plist, as ui/sheet-real.png. There is no
    // ui/sheet.png, so falling back to the plist's name would give a placeholder.
    ASSERT_TRUE(frames_.addFramesFromFile("ui/sheet.plist"));
    EXPECT_FALSE(frames_.frame("x.png")->texture()->isPlaceholder());
    EXPECT_EQ(frames_.frame("x.png")->texture()->width(), 8);

    Handle<Texture> own(Texture::createBlank(2, 2, {1, 2, 3, 255}));
    paths.writeFile("writable/ui/other.plist", plist(frameXml("y.png", "{{1,1},{1,1}}", false)));
    // A texture passed in is used directly; no ui/other.png exists to load.
    ASSERT_TRUE(frames_.addFramesFromFile("ui/other.plist", own.get()));
    EXPECT_EQ(frames_.frame("y.png")->texture(), own.get());
}

TEST_F(SpriteFrameCacheTest, TextureNameLeavingTheAtlasFolderIsRefused) {
    writeAtlas("ui/safe.png");
    paths.writeFile("writable/ui/safe.plist",
                    plist(frameXml("s.png", "{{0,0},{1,1}}", false),
                          "<key>metadata</key><dict><key>textureFileName</key><string>../../etc/x.png</string></dict>"));
    // Refusing the name does not fail the load: the texture falls back to the plist's own name,
    // ui/safe.png, and one warning is logged.
    ASSERT_TRUE(frames_.addFramesFromFile("ui/safe.plist"));
    EXPECT_EQ(frames_.frame("s.png")->texture(), engine::TextureCache::shared().cached("ui/safe.png"));
    EXPECT_EQ(loggedContaining("leaves the atlas folder"), 1u);
}

TEST_F(SpriteFrameCacheTest, BadFramesAreSkippedAndNamed) {
    writeAtlas("ui/bad.png");
    // One good frame among nine bad ones. On the 8 x 4 atlas, outside.png would reach x 6 + 4 =
    // 10, and turned.png y 1 + 4 = 5. source.png claims a source size smaller than its frame, and
    // the last three carry numbers that are not finite.
    paths.writeFile("writable/ui/bad.plist",
                    plist(frameXml("ok.png", "{{0,0},{2,2}}", false) + frameXml("text.png", "{{0,0},{w,2}}", false) +
                          frameXml("short.png", "{{0,0},{2}}", false) + frameXml("empty.png", "{{0,0},{0,2}}", false) +
                          frameXml("outside.png", "{{6,0},{4,2}}", false) +
                          // turned, it needs 4 texels of height: the atlas has 4, from y 1 that is too many
                          frameXml("turned.png", "{{0,1},{4,2}}", true) +
                          frameXml("source.png", "{{0,0},{2,2}}", false,
                                   "<key>sourceSize</key><string>{1,1}</string>") +
                          frameXml("nan.png", "{{nan,0},{2,2}}", false) +
                          frameXml("nansource.png", "{{0,0},{2,2}}", false,
                                   "<key>sourceSize</key><string>{nan,2}</string>") +
                          frameXml("nanoffset.png", "{{0,0},{2,2}}", false,
                                   "<key>offset</key><string>{inf,0}</string>")));
    // Bad frames do not make the load fail; they are only left out.
    ASSERT_TRUE(frames_.addFramesFromFile("ui/bad.plist"));
    EXPECT_EQ(frames_.size(), 1u);
    EXPECT_TRUE(frames_.frame("ok.png"));
    for (const char* name : {"text.png", "short.png", "empty.png", "outside.png", "turned.png", "source.png", "nan.png",
                             "nansource.png", "nanoffset.png"}) {
        EXPECT_FALSE(frames_.frame(name)) << name;
        // The opening quote anchors the search, so source.png does not also match the warning
        // about nansource.png.
        EXPECT_EQ(loggedContaining(std::string("ui/bad.plist: frame \"") + name), 1u) << name;
    }
}

TEST_F(SpriteFrameCacheTest, MissingOrMalformedListAddsNothing) {
    EXPECT_FALSE(frames_.addFramesFromFile("ui/none.plist"));
    // A failed load is not recorded, so the file does not count as loaded.
    EXPECT_FALSE(frames_.isFileLoaded("ui/none.plist"));
    paths.writeFile("writable/ui/broken.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(frames_.addFramesFromFile("ui/broken.plist"));
    paths.writeFile("writable/ui/array.plist", "<plist><array><string>x</string></array></plist>");
    EXPECT_FALSE(frames_.addFramesFromFile("ui/array.plist"));
    EXPECT_EQ(frames_.size(), 0u);
    // At least one, as broken XML may be reported more than once; a well-formed list without
    // frames gives exactly one warning.
    EXPECT_GE(loggedContaining("ui/broken.plist"), 1u);
    EXPECT_EQ(loggedContaining("ui/array.plist: no \"frames\""), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingTextureIsAPlaceholderCoveringEveryFrame) {
    // A frame larger than any texture can be is refused, not allowed to size the placeholder.
    paths.writeFile("writable/ui/lost.plist", plist(frameXml("p.png", "{{10,4},{30,12}}", false) +
                                                    frameXml("q.png", "{{50,0},{20,8}}", true) +
                                                    frameXml("huge.png", "{{0,0},{5e27,2}}", false) +
                                                    frameXml("far.png", "{{1e30,0},{2,2}}", true)));
    ASSERT_TRUE(frames_.addFramesFromFile("ui/lost.plist"));
    Texture* t = frames_.frame("p.png")->texture();
    EXPECT_TRUE(t->isPlaceholder());
    // The placeholder is sized to hold the accepted frames: p.png ends at 10 + 30 = 40 across and
    // 4 + 12 = 16 down, so q.png decides both sides.
    EXPECT_EQ(t->width(), 58);   // q: 50 + its turned width 8
    EXPECT_EQ(t->height(), 20);  // q: its turned height 20
    EXPECT_TRUE(frames_.frame("q.png"));
    EXPECT_FALSE(frames_.frame("huge.png"));
    EXPECT_FALSE(frames_.frame("far.png"));
}

TEST_F(SpriteFrameCacheTest, RemovingFrames) {
    writeAtlas("ui/r.png");
    paths.writeFile("writable/ui/r.plist",
                    plist(frameXml("r1.png", "{{0,0},{1,1}}", false) + frameXml("r2.png", "{{1,0},{1,1}}", false)));
    paths.writeFile("writable/ui/s.plist", plist(frameXml("s1.png", "{{0,0},{1,1}}", false)));
    ASSERT_TRUE(frames_.addFramesFromFile("ui/r.plist", "ui/r.png"));
    // Both lists name the same texture, so removing the first one's frames must go by file and not
    // by texture.
    ASSERT_TRUE(frames_.addFramesFromFile("ui/s.plist", "ui/r.png"));
    Handle<engine::Sprite> holder(engine::Sprite::createWithFrameName("r1.png"));
    frames_.removeFramesFromFile("ui/r.plist");
    EXPECT_FALSE(frames_.isFileLoaded("ui/r.plist"));
    EXPECT_FALSE(frames_.frame("r1.png"));
    EXPECT_TRUE(frames_.frame("s1.png"));
    // The sprite keeps showing what it showed.
    EXPECT_EQ(holder->textureRect(), Rect(0, 0, 1, 1));

    // These handles are what keeps the two frames in use; removeUnused() drops a frame that
    // nothing but the cache holds.
    Handle<SpriteFrame> kept(frames_.frame("s1.png"));
    Handle<SpriteFrame> extra(SpriteFrame::create(kept->texture(), Rect(0, 0, 1, 1)));
    frames_.addFrame(extra.get(), "extra");
    // Drained first, so that references still waiting in the release pool do not count as users
    // and keep a frame past its last handle.
    engine::ReleasePool::shared().drain();
    frames_.removeUnused();
    EXPECT_TRUE(frames_.frame("s1.png"));
    EXPECT_TRUE(frames_.frame("extra"));
    // Gives up the last handle on this frame, leaving the cache as its only holder.
    extra.reset();
    frames_.removeUnused();
    EXPECT_FALSE(frames_.frame("extra"));
}

TEST(SpriteFrameCacheText, ParsesRectanglesAndPoints) {
    Rect r;
    EXPECT_TRUE(SpriteFrameCache::parseRect("{{1,2},{3,4}}", r));
    EXPECT_EQ(r, Rect(1, 2, 3, 4));
    // Spaces around braces, commas and numbers are allowed, but they cannot stand in for a comma:
    // "{{1 2},{3,4}}" is refused below.
    EXPECT_TRUE(SpriteFrameCache::parseRect(" { { 1.5 , -2 } , { 3 , 4 } } ", r));
    EXPECT_EQ(r, Rect(1.5f, -2, 3, 4));
    // Two pairs are required, with nothing missing and nothing after them. 1e99 is well formed but
    // too large for a float, so it is refused instead of becoming infinity.
    for (const char* bad : {"", "{1,2,3,4}x", "{{1,2},{3}}", "{{1,2},{3,4}", "{{a,2},{3,4}}", "1,2,3,4",
                            "{{1,2},{3,4},{5,6}}", "{{1 2},{3,4}}", "{{1e99,2},{3,4}}"}) {
        EXPECT_FALSE(SpriteFrameCache::parseRect(bad, r)) << bad;
    }
    Vec2 p;
    EXPECT_TRUE(SpriteFrameCache::parsePoint("{-1,2.5}", p));
    EXPECT_EQ(p, Vec2(-1, 2.5f));
    // A point takes exactly two numbers; a third is an error and is not ignored.
    EXPECT_FALSE(SpriteFrameCache::parsePoint("{1,2,3}", p));
}

}  // namespace
