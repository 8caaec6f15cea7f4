#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Texture.h"
#include "render/FrameRenderer.h"
#include "support/FrameStepper.h"

namespace support {

// The software renderer of a test that draws its frames for a person to look at: screenshots
// under the build's screenshot folder (MIVY_SCREENSHOT_DIR, which the test program defines)
// and the frame's pixels under design points.
class RenderShots {
public:
    // Steps a frame and writes it as <screenshots>/<folder>/<name>.png; returns the path.
    std::string shoot(FrameStepper& frames, const std::string& folder, const std::string& name) {
        frames.step();
        const std::string dir = std::string(MIVY_SCREENSHOT_DIR) + "/" + folder;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name + ".png";
        std::string error;
        EXPECT_TRUE(renderer.saveScreenshot(path, &error)) << error;
        return path;
    }
    // The colour of the last frame's pixel under a design point (y up).
    engine::Color4 pixelAt(const engine::Vec2& point) const {
        const engine::Texture* frame = renderer.lastFrame();
        return frame->pixelAt(static_cast<int>(point.x * 2), frame->height() - 1 - static_cast<int>(point.y * 2));
    }

    render::FrameRenderer renderer{render::FrameRenderer::Mode::Software};
};

}  // namespace support
