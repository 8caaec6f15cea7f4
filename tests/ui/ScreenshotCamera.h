#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Geometry.h"
#include "engine/Texture.h"
#include "render/FrameRenderer.h"
#include "support/FrameStepper.h"

namespace uitest {

// Draws the running scene with the software renderer and saves frames under the build's
// screenshot folder (MIVY_SCREENSHOT_DIR/<folder>/), for a person to look at.
class ScreenshotCamera {
public:
    explicit ScreenshotCamera(std::string folder) : folder_(std::move(folder)) {}

    // Steps a frame and writes it as <name>.png; returns the path.
    std::string shoot(support::FrameStepper& frames, const std::string& name) {
        frames.step();
        const std::string dir = std::string(MIVY_SCREENSHOT_DIR) + "/" + folder_;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name + ".png";
        std::string error;
        EXPECT_TRUE(renderer_.saveScreenshot(path, &error)) << error;
        return path;
    }

    // The colour of the last frame's pixel under a design point (y up).
    engine::Color4 pixelAt(const engine::Vec2& point) const {
        const engine::Texture* frame = renderer_.lastFrame();
        const int x = static_cast<int>(point.x * 2);
        const int y = frame->height() - 1 - static_cast<int>(point.y * 2);
        const uint8_t* p = &frame->pixels()[(static_cast<size_t>(y) * frame->width() + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    render::FrameRenderer renderer_{render::FrameRenderer::Mode::Software};
    std::string folder_;
};

}  // namespace uitest
