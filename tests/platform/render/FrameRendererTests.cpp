/*
 * Runs the director with a frame renderer in each of its two modes and checks what is left after a
 * frame: pixels, a viewer call and a saved picture in software mode, only a draw list in null
 * mode. The renderer sets the engine's active rasterizer while it lives, so its scope decides what
 * the director draws with.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "render/FrameRenderer.h"
#include "render/SoftwareRasterizer.h"
#include "support/ColourScene.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

using engine::Color4;
using engine::Director;
using engine::Handle;
using engine::Texture;
using render::FrameRenderer;

using support::colourScene;

// ---- the frame renderer ----

class FrameRendererTest : public support::EngineFixture {};

TEST_F(FrameRendererTest, SoftwareModeDrawsEveryFrameAtTheContentScale) {
    FrameRenderer renderer(FrameRenderer::Mode::Software);
    EXPECT_EQ(engine::Rasterizer::active(), renderer.rasterizer());
    int seen = 0;
    renderer.setFrameViewer([&](const Texture& frame) {
        ++seen;
        EXPECT_EQ(frame.width(), 1136);
        EXPECT_EQ(frame.height(), 640);
    });
    Director::shared().runWithScene(colourScene({10, 20, 30, 255}));
    frames.step(2);
    // The viewer runs once for each frame the director steps.
    EXPECT_EQ(seen, 2);
    ASSERT_NE(renderer.lastFrame(), nullptr);
    EXPECT_EQ(renderer.lastFrame()->pixelAt(0, 0), (Color4{10, 20, 30, 255}));
    // The first and the last pixel together show that the colour fills the whole frame. PNG keeps
    // pixels exactly, so the file read back is compared without tolerance.
    EXPECT_EQ(renderer.lastFrame()->pixelAt(1135, 639), (Color4{10, 20, 30, 255}));

    support::TempPaths temp;
    std::string path = temp.root() + "shot.png";
    std::string error;
    ASSERT_TRUE(renderer.saveScreenshot(path, &error)) << error;
    Handle<Texture> shot = Texture::createFromPngFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1136);
    EXPECT_EQ(shot->pixelAt(600, 300), (Color4{10, 20, 30, 255}));
}

TEST_F(FrameRendererTest, NullModeVisitsWithoutDrawingAndLeavesNoRasterizerBehind) {
    {
        FrameRenderer renderer(FrameRenderer::Mode::Null);
        EXPECT_EQ(engine::Rasterizer::active(), nullptr);
        Director::shared().runWithScene(colourScene({10, 20, 30, 255}));
        frames.step();
        EXPECT_EQ(Director::shared().frameImage(), nullptr);
        EXPECT_EQ(Director::shared().frameDrawList().size(), 1u);
        std::string error;
        EXPECT_FALSE(renderer.saveScreenshot("/nonexistent/x.png", &error));
        EXPECT_FALSE(error.empty());
    }
    {
        // Made and destroyed at once: the destructor must clear the active rasterizer, or the
        // engine would keep a pointer to a dead object.
        FrameRenderer renderer(FrameRenderer::Mode::Software);
    }
    EXPECT_EQ(engine::Rasterizer::active(), nullptr);
}

}  // namespace
