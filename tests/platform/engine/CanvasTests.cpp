#include <cmath>
#include <fstream>
#include <iterator>

#include "SpriteTestSupport.h"

#include "engine/Canvas.h"
#include "engine/Sprite.h"

using engine::Canvas;
using engine::Color4;
using engine::Color4F;
using engine::Handle;
using engine::Rect;
using engine::Size;
using engine::Texture;

namespace {

// Fills the pixel box of each solid quad, top row first as the real rasterizer writes, so the
// canvas's own handling of its rows shows.
class BoxRasterizer : public engine::Rasterizer {
public:
    void draw(const engine::DrawList& list, Texture& target, float scale) override {
        ++draws;
        for (const auto& c : list.commands()) {
            if (c.kind != engine::DrawCommand::Kind::Quad) continue;
            int x0 = static_cast<int>(std::lround(c.pos[0].x * scale)), x1 = static_cast<int>(std::lround(c.pos[2].x * scale));
            int y0 = static_cast<int>(std::lround(target.height() - c.pos[2].y * scale));
            int y1 = static_cast<int>(std::lround(target.height() - c.pos[0].y * scale));
            Color4 color{static_cast<uint8_t>(c.color.r * 255), static_cast<uint8_t>(c.color.g * 255),
                         static_cast<uint8_t>(c.color.b * 255), static_cast<uint8_t>(c.color.a * 255)};
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) target.setPixel(x, y, color);
            }
        }
    }
    int draws = 0;
};

class CanvasTest : public sprites_test::SpriteFixture {
protected:
    void TearDown() override {
        engine::Rasterizer::setActive(nullptr);
        SpriteFixture::TearDown();
    }
    // A solid red sprite covering the bottom `rows` points of a canvas `width` points wide.
    engine::Sprite* bottomStrip(float width, float rows) {
        auto* strip = engine::Sprite::create();
        strip->setTextureRect(Rect(0, 0, width * 2, rows * 2));
        strip->setAnchor({0, 0});
        strip->setColor({255, 0, 0});
        return strip;
    }
    std::vector<uint8_t> readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(CanvasTest, SizeInPointsTimesTheContentScale) {
    Handle<Canvas> canvas(Canvas::create(10, 5));
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->texture()->width(), 20);
    EXPECT_EQ(canvas->texture()->height(), 10);
    EXPECT_EQ(canvas->sizeInPoints(), Size(10, 5));
    ASSERT_TRUE(canvas->sprite());
    EXPECT_TRUE(canvas->sprite()->isFlippedY());
    EXPECT_EQ(canvas->sprite()->parent(), canvas.get());
    EXPECT_EQ(canvas->sprite()->contentSize(), Size(10, 5));
    EXPECT_EQ(canvas->texture()->pixelAt(0, 0), Color4(0, 0, 0, 0));
    EXPECT_FALSE(Canvas::create(0, 5));
}

TEST_F(CanvasTest, ClearColourWithoutARasterizer) {
    Handle<Canvas> canvas(Canvas::create(4, 4));
    canvas->beginWithClear(Color4F(1, 0.5f, 0, 0.25f));
    EXPECT_TRUE(canvas->isDrawing());
    canvas->render(bottomStrip(4, 1));
    canvas->end();
    EXPECT_FALSE(canvas->isDrawing());
    for (int y = 0; y < 8; y += 7) {
        for (int x = 0; x < 8; x += 7) EXPECT_EQ(canvas->texture()->pixelAt(x, y), Color4(255, 128, 0, 64));
    }
}

TEST_F(CanvasTest, RowsAreKeptBottomUpAndSavedUpright) {
    BoxRasterizer rasterizer;
    engine::Rasterizer::setActive(&rasterizer);
    Handle<Canvas> canvas(Canvas::create(4, 4));
    canvas->beginWithClear(Color4F(0, 0, 1, 1));
    canvas->render(bottomStrip(4, 1));  // the bottom quarter
    canvas->end();
    EXPECT_EQ(rasterizer.draws, 1);
    // Stored bottom-up: the image's bottom rows are the texture's first rows.
    EXPECT_EQ(canvas->texture()->pixelAt(3, 0), Color4(255, 0, 0, 255));
    EXPECT_EQ(canvas->texture()->pixelAt(3, 1), Color4(255, 0, 0, 255));
    EXPECT_EQ(canvas->texture()->pixelAt(3, 2), Color4(0, 0, 255, 255));
    Handle<Texture> upright(canvas->uprightImage());
    EXPECT_EQ(upright->pixelAt(3, 7), Color4(255, 0, 0, 255));
    EXPECT_EQ(upright->pixelAt(3, 0), Color4(0, 0, 255, 255));

    // The canvas's flipped sprite therefore shows the strip at the bottom.
    engine::Vec2 uv[4];
    canvas->sprite()->quadTextureCoords(uv);
    EXPECT_EQ(sprites_test::texelAt(*canvas->texture(), uv, 0.5f, 0.95f), Color4(255, 0, 0, 255));
    EXPECT_EQ(sprites_test::texelAt(*canvas->texture(), uv, 0.5f, 0.05f), Color4(0, 0, 255, 255));

    // begin without a clear draws over what is there.
    canvas->begin();
    auto* top = bottomStrip(4, 1);
    top->setPosition(0, 3);
    top->setColor({0, 255, 0});
    canvas->render(top);
    canvas->end();
    EXPECT_EQ(canvas->texture()->pixelAt(0, 0), Color4(255, 0, 0, 255));
    EXPECT_EQ(canvas->texture()->pixelAt(0, 7), Color4(0, 255, 0, 255));
    EXPECT_EQ(canvas->texture()->pixelAt(0, 4), Color4(0, 0, 255, 255));

    // Rendering outside begin/end does nothing.
    canvas->render(top);
    EXPECT_EQ(canvas->drawList().size(), 0u);
}

TEST_F(CanvasTest, SavesAPngAndCallsBackOnTheNextFrame) {
    BoxRasterizer rasterizer;
    engine::Rasterizer::setActive(&rasterizer);
    Handle<Canvas> canvas(Canvas::create(4, 4));
    canvas->beginWithClear(Color4F(0, 0, 1, 0.5f));
    canvas->render(bottomStrip(4, 1));
    canvas->end();

    std::vector<std::string> calls;
    auto record = [&](Canvas* c, bool ok, const std::string& path) {
        EXPECT_EQ(c, canvas.get());
        calls.push_back((ok ? "ok " : "failed ") + path);
    };
    EXPECT_TRUE(canvas->saveToFile("shot.png", true, record));
    EXPECT_TRUE(calls.empty());
    frames.step();
    ASSERT_EQ(calls, std::vector<std::string>{"ok " + paths.writable() + "shot.png"});

    Handle<Texture> saved(Texture::createFromPngData(readFile(paths.writable() + "shot.png")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 8);
    EXPECT_EQ(saved->pixelAt(0, 7), Color4(255, 0, 0, 255));
    EXPECT_EQ(saved->pixelAt(0, 0), Color4(0, 0, 255, 128));

    EXPECT_TRUE(canvas->saveToFile("opaque.png", false));
    Handle<Texture> opaque(Texture::createFromPngData(readFile(paths.writable() + "opaque.png")));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->pixelAt(0, 0), Color4(0, 0, 255, 255));

    calls.clear();
    EXPECT_FALSE(canvas->saveToFile("no/such/folder/x.png", true, record));
    frames.step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("failed ", 0), 0u);
}

}  // namespace
