/*
 * Builds labels from system, TrueType, bitmap and character-map fonts and checks their layout, the
 * texels they paint and the quads or letter sprites they draw. Sizes are asserted in points while
 * textures are read in texels, two to a point, so a factor of 2 runs through the arithmetic.
 * Texture rows count downwards and node coordinates upwards, which is why vertical comparisons are
 * flipped. The texture and font caches are shared by the whole process and are emptied around each
 * label test. The bitmap tests also write a small font to temporary storage before creating a
 * label from it. The last test covers the UTF-8 decoding that the wrapping checks rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/BitmapFont.h"
#include "engine/DrawList.h"
#include "engine/FileSystem.h"
#include "engine/Font.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

using engine::Color4;
using engine::Label;
using engine::Rect;
using engine::Size;
using engine::TextHAlign;
using engine::TextVAlign;

namespace {

// Pixels with any alpha, as a rectangle in texture pixels (y down); empty when none.
Rect inkBounds(const engine::Texture* t) {
    // The minima start past the far edges and the maxima at -1, so the first inked pixel replaces
    // all four. A maxX still at -1 then means that no pixel had alpha.
    int minX = t->width(), minY = t->height(), maxX = -1, maxY = -1;
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            if (t->pixelAt(x, y).a > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return Rect();
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 5 gives x 3 and width 3.
    return Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

// The base fixture is set up first and torn down last, so the caches are emptied while its
// environment still stands. Keep that nesting in derived fixtures.
class LabelTest : public support::EngineFixture {
protected:
    void SetUp() override {
        support::EngineFixture::SetUp();
        engine::TextureCache::shared().removeAll();
        engine::BitmapFont::clearCache();
        // A fatal failure in SetUp makes gtest skip the test body, so a machine without the font
        // reports this message instead of a row of wrong measurements. TearDown still runs.
        ASSERT_FALSE(engine::Font::standInFontPath().empty()) << "fonts-ipafont-gothic is not installed";
    }
    void TearDown() override {
        engine::BitmapFont::clearCache();
        engine::TextureCache::shared().removeAll();
        support::EngineFixture::TearDown();
    }
    support::TempPaths paths;
};

TEST_F(LabelTest, ContentSizeFollowsTheTextOrTheDimensions) {
    Label* one = Label::createSystem("ABC", "Arial", 20);
    Label* longer = Label::createSystem("ABCABC", "Arial", 20);
    Label* two = Label::createSystem("ABC\nABC", "Arial", 20);
    ASSERT_TRUE(one && longer && two);
    engine::Font* font = engine::Font::defaultFont(40);  // 20 points at content scale 2
    EXPECT_FLOAT_EQ(one->contentSize().height, font->lineHeight() / 2.0f);
    EXPECT_GT(one->contentSize().width, 0);
    // Twice the letters should take about twice the width. The factor of 1.8 leaves slack for
    // rounding, so the check does not depend on exact metrics.
    EXPECT_GT(longer->contentSize().width, one->contentSize().width * 1.8f);
    // The widest line sets the width, so two equal lines are as wide as one, while the heights add
    // up.
    EXPECT_FLOAT_EQ(two->contentSize().width, one->contentSize().width);
    EXPECT_FLOAT_EQ(two->contentSize().height, 2 * one->contentSize().height);
    EXPECT_EQ(two->lineCount(), 2);

    // With both dimensions given, the box is the content size whatever the text measures.
    Label* boxed = Label::createTrueType("ABC", "fonts/none.ttf", 20, Size(150, 60));
    EXPECT_EQ(boxed->contentSize(), Size(150, 60));
    EXPECT_EQ(boxed->kind(), Label::Kind::TrueType);

    // A label without text has no texture at all, so texture() must be checked for null before
    // use. Setting a text later creates it.
    Label* empty = Label::createSystem("", "", 20);
    EXPECT_EQ(empty->contentSize(), Size());
    EXPECT_EQ(empty->texture(), nullptr);
    empty->setText("A");
    EXPECT_GT(empty->contentSize().width, 0);
    EXPECT_NE(empty->texture(), nullptr);
}

// The breaks are checked by their properties, not at fixed positions, so the test does not hang on
// the exact glyph widths of the installed font.
TEST_F(LabelTest, JapaneseWrapsBetweenCharactersWithinTheWidth) {
    const std::string text = "これは日本語の長い文章です。折り返しが正しく動くか確かめます。";
    const float width = 100;
    Label* label = Label::createSystem(text, "", 16);
    label->setWrapWidth(width);
    // At least three lines are needed, so that the loop also sees a line that has a break on both
    // sides.
    ASSERT_GT(label->lineCount(), 2);
    std::string joined;
    for (const auto& line : label->lineTexts()) {
        joined += line;
        // Each line is measured again as a label of its own with no wrap width, so a line that is
        // too long cannot hide behind the limit set on the wrapped label.
        Label* alone = Label::createSystem(line, "", 16);
        EXPECT_LE(alone->contentSize().width, width) << line;
        // No line starts with closing punctuation.
        std::u32string cps = engine::Utf8::decode(line);
        // Calling front() on an empty string is undefined, so an empty line has to stop the test
        // here.
        ASSERT_FALSE(cps.empty());
        EXPECT_NE(cps.front(), U'。') << line;
        EXPECT_NE(cps.front(), U'、') << line;
    }
    // The text holds no spaces or line breaks, so the joined lines must give it back exactly:
    // wrapping may neither drop nor repeat a character.
    EXPECT_EQ(joined, text);
    EXPECT_LE(label->contentSize().width, width);
    EXPECT_FLOAT_EQ(label->contentSize().height,
                    label->lineCount() * Label::createSystem("あ", "", 16)->contentSize().height);
}

TEST_F(LabelTest, LatinWrapsAtSpacesAndLongWordsBreakWhereTheyMust) {
    Label* words = Label::createSystem("one two three", "", 16);
    // The limit is measured rather than written as a number, and the extra point keeps rounding
    // from pushing "two" onto the next line.
    float oneTwo = Label::createSystem("one two", "", 16)->contentSize().width;
    words->setWrapWidth(oneTwo + 1);
    // The space at the break stays at the end of its line but does not count against the limit,
    // which is just one point more than "one two" needs.
    EXPECT_EQ(words->lineTexts(), (std::vector<std::string>{"one two ", "three"}));

    Label* longWord = Label::createSystem("abcdefghijklmnop", "", 16);
    // There is no space to break at, so the word itself must be split. The check for empty lines
    // catches a wrap that emits a line without consuming any letter.
    longWord->setWrapWidth(30);
    EXPECT_GT(longWord->lineCount(), 1);
    for (const auto& line : longWord->lineTexts()) EXPECT_FALSE(line.empty());

    // The dimensions' width wraps as well.
    Label* boxed = Label::createSystem("one two three", "", 16, Size(oneTwo + 1, 0));
    // The height of 0 leaves that side free, so only the width constrains the text.
    EXPECT_EQ(boxed->lineCount(), 2);
    // The content takes the width of the box and not that of its longest line, which is a point
    // narrower.
    EXPECT_FLOAT_EQ(boxed->contentSize().width, oneTwo + 1);
}

// Each flag says whether the ink comes near that edge of the 400 x 200 texture: within 40 texels
// of it, on either axis. Comparing with EXPECT_EQ also proves that the ink keeps away from the
// edges whose flag is false.
TEST_F(LabelTest, AlignmentPlacesTheInkInsideTheDimensions) {
    struct Case { TextHAlign h; TextVAlign v; bool left, right, top, bottom; };
    const Case cases[] = {
        {TextHAlign::Left, TextVAlign::Top, true, false, true, false},
        {TextHAlign::Right, TextVAlign::Bottom, false, true, false, true},
        {TextHAlign::Center, TextVAlign::Center, false, false, false, false},
    };
    for (const auto& c : cases) {
        // A single narrow letter leaves most of the box empty, so its ink cannot be near two
        // opposite edges at once.
        Label* label = Label::createSystem("I", "", 20, Size(200, 100), c.h, c.v);
        ASSERT_NE(label->texture(), nullptr);
        const engine::Texture* t = label->texture();
        EXPECT_EQ(t->width(), 400);
        EXPECT_EQ(t->height(), 200);
        Rect ink = inkBounds(t);
        ASSERT_FALSE(ink.size.empty());
        EXPECT_EQ(ink.minX() < 40, c.left);
        EXPECT_EQ(ink.maxX() > 360, c.right);
        EXPECT_EQ(ink.minY() < 40, c.top);
        EXPECT_EQ(ink.maxY() > 160, c.bottom);
        if (c.h == TextHAlign::Center) {
            EXPECT_NEAR(ink.midX(), 200, 12);
        }
        if (c.v == TextVAlign::Center) {
            // The tolerance is wider than the horizontal one because a capital's ink need not lie
            // in the middle of its line's height.
            EXPECT_NEAR(ink.midY(), 100, 30);
        }
    }
}

// The ink rectangle is where the texture's pixels with alpha lie, in node points (y up).
TEST_F(LabelTest, InkRectIsWhereTheLettersAreDrawn) {
    for (TextVAlign v : {TextVAlign::Top, TextVAlign::Bottom}) {
        Label* label = Label::createSystem("AB", "", 20, Size(200, 100), TextHAlign::Right, v);
        ASSERT_NE(label->texture(), nullptr);
        const Rect pixels = inkBounds(label->texture());
        const Rect ink = label->inkRect();
        // The quad is the area the whole texture covers in node points, so it is the origin for
        // converting texels. The flip swaps the ends: the ink's top comes from the smallest pixel
        // row. With a quad from 0 to 100, row 20 lies at 100 - 20 / 2 = 90.
        const Rect& quad = label->quadRect();
        // Two texels a point: the pixels' box, turned y up, within a texel of rounding.
        EXPECT_NEAR(ink.minX(), quad.minX() + pixels.minX() / 2, 1);
        EXPECT_NEAR(ink.maxX(), quad.minX() + pixels.maxX() / 2, 1);
        EXPECT_NEAR(ink.maxY(), quad.maxY() - pixels.minY() / 2, 1);
        EXPECT_NEAR(ink.minY(), quad.maxY() - pixels.maxY() / 2, 1);
        // Right alignment in a box 200 points wide puts both letters in its last quarter.
        EXPECT_GT(ink.minX(), 150);
        EXPECT_EQ(ink.minY() < 20, v == TextVAlign::Bottom);
    }
    // Spaces take up room in the layout but leave no ink, so the rectangle is empty.
    Label* blank = Label::createSystem("   ", "", 20);
    EXPECT_TRUE(blank->inkRect().size.empty());
}

// Text that needs more room than the dimensions give is cut off, and the label says so.
TEST_F(LabelTest, TextOverflowsDimensionsTooSmallForIt) {
    // A dimension of 0 sets no limit on that side. Size(60, 0) therefore wraps at 60 and grows
    // downwards without overflowing, whereas Size(60, 24) wraps the same text into a height it
    // cannot fit.
    struct Case { const char* text; Size dimensions; bool overflows; };
    const Case cases[] = {
        {"はい", Size(), false},                           // sized by its text
        {"はい", Size(100, 30), false},                    // fits
        {"資金決済法に基づく表示", Size(60, 0), false},  // wraps, and the height follows
        {"資金決済法に基づく表示", Size(60, 24), true},  // wraps onto lines below the box
        {"一行目\n二行目", Size(200, 24), true},          // two lines in a box of one
        {"あ", Size(8, 30), true},                         // one letter wider than the box
    };
    for (const Case& c : cases) {
        Label* label = Label::createSystem(c.text, "", 20, c.dimensions);
        EXPECT_EQ(label->textOverflows(), c.overflows) << c.text << " in " << c.dimensions.width << "x"
                                                       << c.dimensions.height;
    }
}

TEST_F(LabelTest, OutlineEnlargesTheTextureAndTheContent) {
    Label* plain = Label::createSystem("Ag", "", 20);
    // The plain label is a system one and the outlined one TrueType. Comparing them works because
    // both measure "Ag" alike, which the last check confirms once the outline is off.
    engine::TrueTypeConfig config;
    config.fontSize = 20;
    Label* outlined = Label::createTrueType(config, "Ag");
    outlined->enableOutline(Color4(255, 0, 0, 255), 2);
    EXPECT_EQ(outlined->outlineWidth(), 2);
    ASSERT_TRUE(plain->texture() && outlined->texture());
    EXPECT_EQ(outlined->texture()->width(), plain->texture()->width() + 8);  // 2 points each side, 2x
    EXPECT_EQ(outlined->texture()->height(), plain->texture()->height() + 8);
    // The outline counts as content, 2 points on each side. A shadow, by contrast, leaves the
    // content size as it was.
    EXPECT_FLOAT_EQ(outlined->contentSize().width, plain->contentSize().width + 4);

    // The ink's rim is the outline's colour, its middle the text's.
    Rect ink = inkBounds(outlined->texture());
    // Only fully opaque pixels are counted, so the blended ones along the edges are ignored. Green
    // tells the two colours apart, since red is 255 in both.
    bool sawRed = false, sawWhite = false;
    for (int x = static_cast<int>(ink.minX()); x <= ink.maxX(); ++x) {
        for (int y = static_cast<int>(ink.minY()); y <= ink.maxY(); ++y) {
            Color4 c = outlined->texture()->pixelAt(x, y);
            if (c.a == 255 && c.r == 255 && c.g == 0) sawRed = true;
            if (c.a == 255 && c.r == 255 && c.g == 255 && c.b == 255) sawWhite = true;
        }
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawWhite);

    outlined->disableOutline();
    EXPECT_EQ(outlined->texture()->width(), plain->texture()->width());
}

TEST_F(LabelTest, ShadowStateIsReadableAndItsOffsetWidensTheQuadNotTheContent) {
    Label* label = Label::createSystem("A", "", 20);
    Size before = label->contentSize();
    int width = label->texture()->width();
    EXPECT_FALSE(label->isShadowEnabled());
    label->enableShadow(Color4(0, 0, 0, 200), Size(3, -3), 1);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->shadowColor(), Color4(0, 0, 0, 200));
    EXPECT_EQ(label->shadowOffset(), Size(3, -3));
    EXPECT_EQ(label->shadowBlur(), 1);
    EXPECT_EQ(label->contentSize(), before);
    // The offset of 3 points adds 6 texels and the blur of 1 point adds 2 on each side, 10 in all.
    EXPECT_EQ(label->texture()->width(), width + 6 + 2 * 2);
    // The blur pads every side whatever the offset. The quad therefore starts at -1 even though
    // the shadow itself moves 3 points to the right.
    EXPECT_FLOAT_EQ(label->quadRect().minX(), -1);  // the blur reaches one point left
    EXPECT_FLOAT_EQ(label->quadRect().minY(), -4);  // offset 3 down plus the blur
    label->disableShadow();
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_EQ(label->texture()->width(), width);
}

TEST_F(LabelTest, EffectsAndTheBoxAreClampedToTheirMaxima) {
    // An outline of 500 once cost minutes and a box of 16000 a gigabyte of texture.
    Label* label = Label::createSystem("A", "", 20, Size(16000, 16000));
    EXPECT_EQ(label->dimensions(), Size(Label::kMaxDimension, Label::kMaxDimension));
    label->enableOutline(Color4(0, 0, 0, 255), 500);
    EXPECT_EQ(label->outlineWidth(), Label::kMaxOutlineWidth);
    label->enableShadow(Color4(0, 0, 0, 128), Size(9000, -9000), 1000);
    EXPECT_EQ(label->shadowBlur(), Label::kMaxShadowBlur);
    // Offsets are clamped by magnitude and keep their sign, so -9000 becomes the negative maximum.
    EXPECT_EQ(label->shadowOffset(), Size(Label::kMaxShadowOffset, -Label::kMaxShadowOffset));
    ASSERT_NE(label->texture(), nullptr);
    // Box, outline and shadow are all at their maxima here, so the limits on the side and on the
    // pixel count must hold for the sum of them and not just for each alone.
    EXPECT_LE(label->texture()->width(), Label::kMaxTextureSide);
    EXPECT_LE(label->texture()->width() * label->texture()->height(), Label::kMaxTexturePixels);
    // Negative and NaN dimensions both become 0, which means no fixed size. NaN compares false
    // with every number, so what a clamp makes of it depends on how its comparisons are written.
    // Keep this case when changing them.
    label->setDimensions(-5, std::nanf(""));
    EXPECT_EQ(label->dimensions(), Size(0, 0));
}

TEST_F(LabelTest, TextColorIsBakedIntoTheTexture) {
    Label* label = Label::createSystem("I", "", 30);
    label->setTextColor(Color4(10, 200, 30, 255));
    Rect ink = inkBounds(label->texture());
    // The middle of the ink lies inside the stem of the "I", where the glyph covers the pixel
    // fully. That allows an exact comparison, which a blended edge pixel would fail.
    Color4 c = label->texture()->pixelAt(static_cast<int>(ink.midX()), static_cast<int>(ink.midY()));
    EXPECT_EQ(c, Color4(10, 200, 30, 255));
}

TEST_F(LabelTest, DrawsOneQuadOfItsTexture) {
    Label* label = Label::createSystem("日本語", "", 20);
    engine::DrawList list;
    label->visit(list, engine::Affine::identity());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, label->texture());
    // The parent transform is the identity, so the first corner is the quad's origin moved by the
    // label's own transform alone.
    EXPECT_TRUE(list.commands()[0].pos[0].nearlyEquals(label->nodeToParentTransform().apply(label->quadRect().origin)));
    EXPECT_FALSE(inkBounds(label->texture()).size.empty());  // the stand-in font has kana and kanji
}

TEST_F(LabelTest, LettersAreSpritesOrNullForBlanks) {
    Label* label = Label::createSystem("A B\nあ", "", 20);
    // Indexes follow the characters of the text, blanks and the line break included: A is 0, B is
    // 2 and あ is 4. Positions outside 0 to 4 give null, like the blanks.
    EXPECT_EQ(label->letterCount(), 5);
    EXPECT_EQ(label->letter(1), nullptr);  // space
    EXPECT_EQ(label->letter(3), nullptr);  // line break
    EXPECT_EQ(label->letter(-1), nullptr);
    EXPECT_EQ(label->letter(5), nullptr);
    engine::Sprite* a = label->letter(0);
    engine::Sprite* b = label->letter(2);
    engine::Sprite* kana = label->letter(4);
    ASSERT_TRUE(a && b && kana);
    // The letters are children of the label and show parts of its texture, so they move and fade
    // with it.
    EXPECT_EQ(a->parent(), label);
    EXPECT_EQ(a->texture(), label->texture());
    EXPECT_LT(a->position().x, b->position().x);
    EXPECT_GT(a->position().y, kana->position().y);  // the second line is lower

    a->setColor(engine::Color3(255, 0, 0));
    a->setOpacity(128);
    EXPECT_EQ(a->color(), engine::Color3(255, 0, 0));
    EXPECT_EQ(b->color(), engine::Color3::white());
    label->setOpacity(128);  // the label's opacity reaches its letters
    // Opacities multiply: b shows 255 * 128 / 255 = 128, while a, itself at 128, shows 128 * 128 /
    // 255, about 64.
    EXPECT_EQ(b->displayedOpacity(), 128);
    EXPECT_EQ(a->displayedOpacity(), 64);
    label->setOpacity(255);

    // The letters draw the text now, one quad each.
    engine::DrawList list;
    label->visit(list, engine::Affine::identity());
    // Three quads stand for A, B and あ. A fourth would mean that the label still drew its whole
    // texture underneath and the text appeared twice.
    EXPECT_EQ(list.size(), 3u);

    // A new text makes new letters.
    label->setText("xy");
    // The old sprites have left the label, so a, b and kana must not be used from here on. New
    // ones are made on demand: there are no children until letter() is called, and asking for one
    // letter creates them all.
    EXPECT_EQ(label->letterCount(), 2);
    EXPECT_EQ(label->childCount(), 0u);
    ASSERT_NE(label->letter(1), nullptr);
    EXPECT_EQ(label->childCount(), 2u);
}

TEST_F(LabelTest, LetterSpritesCoverTheirGlyphs) {
    Label* label = Label::createSystem("I", "", 30);
    engine::Sprite* s = label->letter(0);
    ASSERT_NE(s, nullptr);
    Rect ink = inkBounds(label->texture());
    Rect part = s->textureRect();
    // The sprite's part may be larger than the ink but never smaller, or the edges of the letter
    // would be cut off. Both rectangles are in texture pixels with y down.
    EXPECT_LE(part.minX(), ink.minX());
    EXPECT_GE(part.maxX(), ink.maxX());
    EXPECT_LE(part.minY(), ink.minY());
    EXPECT_GE(part.maxY(), ink.maxY());

    // The sprite sits exactly where its part of the texture sits in the label's quad.
    const Rect& quad = label->quadRect();
    // Halving turns texels into points. The lower edge in the node comes from the largest pixel
    // row, because the y axes run in opposite directions.
    Rect expected(quad.minX() + part.minX() / 2, quad.maxY() - part.maxY() / 2, part.size.width / 2,
                  part.size.height / 2);
    Rect placed = s->boundingBox();
    EXPECT_NEAR(placed.minX(), expected.minX(), 1e-3);
    EXPECT_NEAR(placed.minY(), expected.minY(), 1e-3);
    EXPECT_NEAR(placed.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(placed.size.height, expected.size.height, 1e-3);
}

TEST_F(LabelTest, LetterSpritesOfAScaledBitmapOrOutlinedLabelLandOnTheirGlyphs) {
    Label* label = Label::createSystem("AB", "", 20);
    // Outline and shadow both enlarge the texture beyond the bare text. A letter placed without
    // allowing for that margin would be off, so the positions are taken from the quad.
    label->enableOutline(Color4(0, 0, 0, 255), 1);
    label->enableShadow(Color4(0, 0, 0, 255), Size(2, -2), 0);
    engine::Sprite* b = label->letter(1);
    ASSERT_NE(b, nullptr);
    const Rect& quad = label->quadRect();
    Rect part = b->textureRect();
    EXPECT_NEAR(b->boundingBox().minX(), quad.minX() + part.minX() / 2, 1e-3);
    EXPECT_NEAR(b->boundingBox().maxY(), quad.maxY() - part.minY() / 2, 1e-3);
}

// A two-glyph bitmap font: "A" a red 10 x 12 block, "B" a green 8 x 12 block, on one 32 x 16 page.
class BitmapLabelTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        // Everything starts transparent. Columns 10 and 11 stay so, which keeps the two glyphs
        // apart on the page.
        std::vector<uint8_t> rgba(32 * 16 * 4, 0);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 10; ++x) setPixel(rgba, x, y, {255, 0, 0, 255});
            for (int x = 12; x < 20; ++x) setPixel(rgba, x, y, {0, 255, 0, 255});
        }
        engine::Texture* page = engine::Texture::createFromPixels(32, 16, rgba);
        // The directory has to exist before the page is saved into it.
        ASSERT_TRUE(engine::FileSystem::shared().createDirectory("fonts"));
        ASSERT_TRUE(page->savePng(paths.writable() + "fonts/digits.png", true));
        // The font names its page by file name alone, since both lie in the same directory. The
        // path given here and paths.writable() lead to the same place.
        paths.writeFile("writable/fonts/digits.fnt", fnt("digits.png"));
    }
    static void setPixel(std::vector<uint8_t>& rgba, int x, int y, Color4 c) {
        // Rows are 32 pixels of four bytes, so pixel (12, 1) starts at byte (32 + 12) * 4 = 176.
        // The row width is fixed, so this helper fits only a page that is 32 wide.
        uint8_t* p = &rgba[(static_cast<size_t>(y) * 32 + x) * 4];
        p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
    }
    static std::string fnt(const std::string& pageFile) {
        // Characters 65 and 66 are "A" and "B". The page's file name is a parameter so that a test
        // can write a font which points elsewhere.
        return "info face=\"Digits\" size=16 bold=0\n"
               "common lineHeight=16 base=13 scaleW=32 scaleH=16 pages=1 packed=0\n"
               "page id=0 file=\"" + pageFile + "\"\n"
               "chars count=2\n"
               "char id=65   x=0     y=0     width=10    height=12    xoffset=1     yoffset=2     xadvance=12    page=0\n"
               "char id=66   x=12    y=0     width=8     height=12    xoffset=0     yoffset=2     xadvance=10    page=0\n"
               "kerning first=65 second=66 amount=-2\n";
    }
};

TEST_F(BitmapLabelTest, LaysOutFromTheFontFile) {
    Label* label = Label::createBitmap("fonts/digits.fnt", "AB");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind(), Label::Kind::Bitmap);
    // Advances 12 - 2 (kerning) + 10 = 20 pixels, 16 high; pixels are halved into points.
    EXPECT_EQ(label->contentSize(), Size(10, 8));
    const engine::Texture* t = label->texture();
    ASSERT_NE(t, nullptr);
    // A covers columns 1 to 10 and B columns 10 to 17, so they share column 10. Sampling the
    // middle of each block avoids that overlap.
    EXPECT_EQ(t->pixelAt(1 + 5, 2 + 6), Color4(255, 0, 0, 255));  // A at its offset
    EXPECT_EQ(t->pixelAt(10 + 4, 2 + 6), Color4(0, 255, 0, 255));  // B after the kerned advance
    EXPECT_EQ(t->pixelAt(0, 0).a, 0);

    label->setBitmapScale(2);
    EXPECT_EQ(label->contentSize(), Size(20, 16));
    EXPECT_EQ(label->letterCount(), 2);
    engine::Sprite* a = label->letter(0);
    ASSERT_NE(a, nullptr);
    // The letter sprites carry the scale as their own node scale, so they match the doubled
    // content.
    EXPECT_FLOAT_EQ(a->scale(), 2);

    Label* twoLines = Label::createBitmap("fonts/digits.fnt", "AB\nA", TextHAlign::Right);
    // The longer line gives the width, 20 pixels or 10 points, and two lines of 16 pixels give 16
    // points of height.
    EXPECT_EQ(twoLines->contentSize(), Size(10, 16));
    // The short second line sits at the right: A's red starts 20 - 12 + 1 pixels in.
    EXPECT_EQ(twoLines->texture()->pixelAt(8 + 1, 16 + 2).r, 255);
    // This pixel would be red if the second line had stayed at the left.
    EXPECT_EQ(twoLines->texture()->pixelAt(0 + 1, 16 + 2).a, 0);
}

TEST_F(BitmapLabelTest, MissingMalformedAndEscapingFontsAreRefused) {
    // The failures below are expected, so logging is silenced for them and put back afterwards.
    // The threshold is global and would otherwise carry over into later tests.
    engine::Log::setThreshold(engine::LogLevel::Silent);
    EXPECT_EQ(Label::createBitmap("fonts/absent.fnt", "A"), nullptr);
    paths.writeFile("writable/fonts/bad.fnt", "info size=16\ncommon lineHeight=abc\n");
    EXPECT_EQ(Label::createBitmap("fonts/bad.fnt", "A"), nullptr);
    // The page name climbs out of the font's own directory, and no label comes of it.
    paths.writeFile("writable/fonts/escape.fnt", fnt("../../secret.png"));
    EXPECT_EQ(Label::createBitmap("fonts/escape.fnt", "A"), nullptr);
    engine::Log::setThreshold(engine::LogLevel::Info);

    std::string error;
    // The third line leaves out most of a character's fields. The error has to name that line,
    // counted from 1, so that a broken font file can be mended.
    EXPECT_EQ(engine::BitmapFont::parse("common lineHeight=8\npage id=0 file=\"p.png\"\nchar id=65 x=0\n", "", &error),
              nullptr);
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST_F(LabelTest, CharMapLabelsTakeCellsFromTheFirstCharacter) {
    // A 16 x 16 image of four 8 x 8 cells: "0" red, "1" green, "2" blue, "3" white.
    const Color4 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Cells are numbered row by row: pixel (9, 3) is in cell 0 * 2 + 1 = 1, green, and
            // pixel (3, 12) in cell 1 * 2 + 0 = 2, blue.
            Color4 c = colours[(y / 8) * 2 + x / 8];
            uint8_t* p = &rgba[(static_cast<size_t>(y) * 16 + x) * 4];
            p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
        }
    }
    engine::Texture* image = engine::Texture::createFromPixels(16, 16, rgba);
    // A character's cell is its distance from "0", so "3" takes cell 3. The digits are out of
    // order so that a plain copy of the image could not pass.
    Label* label = Label::createCharMap(image, 8, 8, U'0', "3102");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind(), Label::Kind::CharMap);
    EXPECT_EQ(label->contentSize(), Size(16, 4));
    const engine::Texture* t = label->texture();
    for (int i = 0; i < 4; ++i) {
        int digit = "3102"[i] - '0';
        EXPECT_EQ(t->pixelAt(i * 8 + 4, 4), colours[digit]) << i;
    }
    label->setText("9 0");  // 9 is past the cells, space is blank
    // Characters without a cell still advance by a full cell: three times 8 pixels is 24, or 12
    // points.
    EXPECT_EQ(label->contentSize(), Size(12, 4));
    EXPECT_EQ(label->letter(0), nullptr);
    EXPECT_EQ(label->letter(1), nullptr);
    EXPECT_NE(label->letter(2), nullptr);

    // A width of 0 would divide by zero when counting columns, and a cell wider than the image
    // leaves no column at all. Both are refused with null.
    EXPECT_EQ(Label::createCharMap(image, 0, 8, U'0'), nullptr);
    EXPECT_EQ(Label::createCharMap(image, 32, 8, U'0'), nullptr);
}

// In the malformed cases here every bad byte gives its own U+FFFD and decoding resumes at the next
// byte, so the "z" after the stray 0x80 survives. ED A0 80 would spell U+D800, a surrogate, and
// gives three replacements.
TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    EXPECT_EQ(engine::Utf8::decode("aあ😀"), std::u32string(U"aあ😀"));
    EXPECT_EQ(engine::Utf8::encode(U"aあ😀"), "aあ😀");
    EXPECT_EQ(engine::Utf8::decode("a\x80z"), std::u32string(U"a\uFFFDz"));
    EXPECT_EQ(engine::Utf8::decode("\xE3\x81"), std::u32string(U"\uFFFD\uFFFD"));  // cut off
    EXPECT_EQ(engine::Utf8::decode("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));  // overlong
    EXPECT_EQ(engine::Utf8::decode("\xED\xA0\x80"), std::u32string(U"\uFFFD\uFFFD\uFFFD"));  // surrogate
    // The length counts code points and not bytes; these three characters take nine bytes.
    EXPECT_EQ(engine::Utf8::length("日本語"), 3u);
}

}  // namespace
