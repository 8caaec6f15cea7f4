/*
 * Makes textures from raw pixels, PNG data, PNG files or just a size, and checks what is kept,
 * refused or adjusted. Pixels are RGBA, four bytes each, in rows from the top, with straight
 * alpha, so a PNG round trip has to return the same bytes. Creators given bad input return null,
 * decodePng returns false and names the problem, and createPlaceholder cuts the size until it
 * fits. The size limits are applied to what the PNG header declares, before memory for the pixels
 * is taken.
 */
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "SpriteTestSupport.h"

using engine::Color4;
using engine::Handle;
using engine::Texture;

namespace {

class TextureTest : public sprites_test::SpriteFixture {};

// Pixel (x, y) starts at byte (y * 3 + x) * 4, so (2, 1) is at byte 20. The blue under alpha 0
// matters: multiplying colour by alpha anywhere in the round trip would turn its 255 into 0.
std::vector<uint8_t> sampleRgba() {
    // 3 x 2: opaque red, half-transparent green, clear blue / white, black, grey at 10 alpha.
    return {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 10};
}

// Binary mode keeps line-end conversion away from the bytes. A file that cannot be opened gives an
// empty vector, which createFromPngData then refuses.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(TextureTest, PngRoundTripKeepsSizeAndStraightAlpha) {
    Handle<Texture> source(Texture::createFromPixels(3, 2, sampleRgba()));
    ASSERT_TRUE(source);
    std::vector<uint8_t> png = source->encodePng();
    ASSERT_FALSE(png.empty());
    Handle<Texture> decoded(Texture::createFromPngData(png));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixels(), sampleRgba());
    EXPECT_EQ(decoded->pixelAt(1, 0), Color4(0, 255, 0, 128));
    EXPECT_EQ(decoded->pixelAt(2, 1), Color4(128, 128, 128, 10));
}

TEST_F(TextureTest, PngWithoutAlphaIsOpaque) {
    Handle<Texture> source(Texture::createFromPixels(3, 2, sampleRgba()));
    Handle<Texture> decoded(Texture::createFromPngData(source->encodePng(false)));
    ASSERT_TRUE(decoded);
    // Dropping alpha does not blend the colour: the clear blue comes back as full blue.
    EXPECT_EQ(decoded->pixelAt(2, 0), Color4(0, 0, 255, 255));
    EXPECT_EQ(decoded->pixelAt(2, 1), Color4(128, 128, 128, 255));
}

TEST_F(TextureTest, GreyPngDecodesToRgbaWithItsOwnSize) {
    // Written by libpng directly, as another tool would, in a format we never write ourselves.
    png_image image;
    // libpng's simplified interface needs the struct zeroed and the version set before it accepts
    // the image.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 5;
    image.height = 7;
    image.format = PNG_FORMAT_GA;
    // Two bytes a pixel, grey then alpha. Pixel (1, 0) starts at i = 2, so its grey is 2 * 3 = 6;
    // the last i, 68, gives 204, so no value wraps.
    std::vector<uint8_t> ga(5 * 7 * 2);
    for (size_t i = 0; i < ga.size(); i += 2) {
        ga[i] = static_cast<uint8_t>(i * 3);
        ga[i + 1] = 200;
    }
    png_alloc_size_t size = 0;
    // A libpng macro that takes the addresses of image and size itself and runs the write without
    // a buffer, just to learn how many bytes are needed.
    ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, ga.data(), 0, nullptr));
    std::vector<uint8_t> bytes(size);
    ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, ga.data(), 0, nullptr));
    // The write stores the length it really used in size, so anything beyond it is cut off.
    bytes.resize(size);

    Handle<Texture> t(Texture::createFromPngData(bytes));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 7);
    EXPECT_EQ(t->pixelAt(1, 0), Color4(6, 6, 6, 200));
}

TEST_F(TextureTest, RejectsWhatIsNotAWholePng) {
    Handle<Texture> source(Texture::createFromPixels(3, 2, sampleRgba()));
    std::vector<uint8_t> png = source->encodePng();
    // Half the file still begins with a valid signature, so checking the first bytes is not enough
    // to refuse it.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    std::vector<uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '!'};
    for (const auto& bytes : {std::vector<uint8_t>{}, text, truncated}) {
        EXPECT_FALSE(Handle<Texture>(Texture::createFromPngData(bytes))) << bytes.size();
    }
}

TEST_F(TextureTest, RefusesSizesBeyondTheImageBudgetBeforeAllocating) {
    // A 65 KB file declaring 8192 x 8192 once decoded to 256 MB.
    const std::pair<uint32_t, uint32_t> sizes[] = {
        {8192, 8192}, {Texture::kMaxImageSide + 1, 1}, {1, Texture::kMaxImageSide + 1}, {2048, 2049}};
    // Side and area are separate limits: 2048 x 2049 has permitted sides but 4,196,352 pixels.
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        std::string problem;
        EXPECT_FALSE(Texture::decodePng(sprites_test::pngDeclaring(width, height), w, h, rgba, &problem));
        EXPECT_NE(problem.find("beyond the image budget"), std::string::npos) << problem;
        // Still empty, because the refusal comes before the buffer is sized.
        EXPECT_TRUE(rgba.empty());
    }
    // libpng refuses a million pixels a side by itself.
    EXPECT_FALSE(Handle<Texture>(Texture::createFromPngData(sprites_test::pngDeclaring(1u << 20, 1))));
    // Within the budget the header passes, and the missing rows make it a broken image instead.
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string problem;
    // 4096 x 1024 is 4,194,304 pixels, slightly fewer than the refused 2048 x 2049, so decoding
    // gets past the size check and fails on the rows.
    EXPECT_FALSE(Texture::decodePng(sprites_test::pngDeclaring(4096, 1024), w, h, rgba, &problem));
    EXPECT_EQ(problem, "broken PNG image data");
}

TEST_F(TextureTest, APlaceholderGetsNoMorePixelsThanAnImage) {
    Handle<Texture> huge(Texture::createPlaceholder("big.png", 16000, 16000));
    ASSERT_TRUE(huge);
    // The width stops at the side limit, and the height has to come down further until the area
    // fits as well.
    EXPECT_EQ(huge->width(), Texture::kMaxImageSide);
    EXPECT_LE(huge->width() * huge->height(), Texture::kMaxImagePixels);
    // The sides are cut separately, not scaled together: the width of 10 survives while the height
    // is reduced.
    Handle<Texture> tall(Texture::createPlaceholder("tall.png", 10, 16000));
    EXPECT_EQ(tall->width(), 10);
    EXPECT_EQ(tall->height(), Texture::kMaxImageSide);
}

TEST_F(TextureTest, BlankAndPixelTexturesCheckTheirSizes) {
    Handle<Texture> blank(Texture::createBlank(4, 3, {1, 2, 3, 4}));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->pixelAt(3, 2), Color4(1, 2, 3, 4));
    EXPECT_EQ(blank->pixels().size(), 4u * 3 * 4);
    EXPECT_FALSE(Handle<Texture>(Texture::createBlank(0, 3)));
    EXPECT_FALSE(Handle<Texture>(Texture::createBlank(-1, 3)));
    // 2 x 2 pixels need 2 * 2 * 4 = 16 bytes, so 15 are refused.
    EXPECT_FALSE(Handle<Texture>(Texture::createFromPixels(2, 2, std::vector<uint8_t>(15))));
    // Reads outside the image are transparent, writes outside are dropped.
    EXPECT_EQ(blank->pixelAt(4, 0), Color4(0, 0, 0, 0));
    // Each coordinate is checked by itself. Through the offset alone, (4, 0) would land on (0, 1),
    // since 0 * 4 + 4 equals 1 * 4 + 0.
    EXPECT_EQ(blank->pixelAt(0, -1), Color4(0, 0, 0, 0));
    blank->setPixel(9, 9, {9, 9, 9, 9});
    blank->setPixel(0, 0, {9, 9, 9, 9});
    EXPECT_EQ(blank->pixelAt(0, 0), Color4(9, 9, 9, 9));
}

TEST_F(TextureTest, FlipRowsTurnsTheImageUpsideDown) {
    Handle<Texture> t(Texture::createFromPixels(3, 2, sampleRgba()));
    // Swaps whole rows and keeps the order within a row: white moves up from (0, 1) and red down
    // from (0, 0).
    t->flipRows();
    EXPECT_EQ(t->pixelAt(0, 0), Color4(255, 255, 255, 255));
    EXPECT_EQ(t->pixelAt(0, 1), Color4(255, 0, 0, 255));
}

TEST_F(TextureTest, PlaceholderIsABorderedBoxTintedByItsPath) {
    Handle<Texture> a(Texture::createPlaceholder("image/a.png", 40, 20));
    Handle<Texture> again(Texture::createPlaceholder("image/a.png", 40, 20));
    // Zero for both sides asks for the default size.
    Handle<Texture> b(Texture::createPlaceholder("image/b.png", 0, 0));
    ASSERT_TRUE(a && b && again);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->path(), "image/a.png");
    EXPECT_EQ(a->width(), 40);
    EXPECT_EQ(a->height(), 20);
    EXPECT_EQ(b->width(), Texture::kPlaceholderSide);
    EXPECT_EQ(b->height(), Texture::kPlaceholderSide);

    Color4 inside = a->pixelAt(20, 5);
    EXPECT_EQ(inside.a, 255);
    EXPECT_NE(a->pixelAt(0, 0), inside);    // border
    EXPECT_NE(a->pixelAt(39, 10), inside);  // border
    EXPECT_EQ(again->pixels(), a->pixels());
    EXPECT_NE(b->pixelAt(32, 10), inside);  // another path, another tint
}

TEST_F(TextureTest, SavePngLandsInTheWritableFolder) {
    Handle<Texture> t(Texture::createFromPixels(3, 2, sampleRgba()));
    ASSERT_TRUE(t->savePng("shots/a.png") == false);  // the folder must exist
    ASSERT_TRUE(engine::FileSystem::shared().createDirectory("shots"));
    ASSERT_TRUE(t->savePng("shots/a.png"));
    // Reading through the full path shows that the relative name given to savePng was resolved
    // against the writable folder.
    std::vector<uint8_t> bytes = readFile(paths.writable() + "shots/a.png");
    Handle<Texture> back(Texture::createFromPngData(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), sampleRgba());

    Handle<Texture> viaFile(Texture::createFromPngFile(paths.writable() + "shots/a.png"));
    ASSERT_TRUE(viaFile);
    EXPECT_EQ(viaFile->path(), paths.writable() + "shots/a.png");
    // At this level a missing file is null; no placeholder is made.
    EXPECT_FALSE(Handle<Texture>(Texture::createFromPngFile(paths.writable() + "shots/none.png")));
}

}  // namespace
