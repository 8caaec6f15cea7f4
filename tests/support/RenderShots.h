#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "render/FrameRenderer.h"
#include "support/FrameStepper.h"

namespace engine {
class Texture;
}

namespace support {

// The software renderer of a test that draws its frames for a person to look at: screenshots
// under the build's screenshot folder (MIVY_SCREENSHOT_DIR, which the test program defines)
// and the frame's pixels under design points.
//
// Every frame is visited as always, and offscreen canvases draw as in the game, but a frame's
// pixels are rasterized only when the test looks at them: a shot draws the frame it steps, and
// a pixel read or a screen capture after frames nobody looked at draws the scene as it stands
// (the last frame's state, unless the test changed something since). Rasterizing every stepped
// frame made up most of a screen test's time.
class RenderShots {
public:
    RenderShots();
    ~RenderShots();
    RenderShots(const RenderShots&) = delete;
    RenderShots& operator=(const RenderShots&) = delete;

    // Steps a frame and writes it as <screenshots>/<folder>/<name>.png; returns the path.
    std::string shoot(FrameStepper& frames, const std::string& folder, const std::string& name);
    // The colour of the last frame's pixel under a design point (y up).
    engine::Color4 pixelAt(const engine::Vec2& point) const;
    // The last frame, drawn; null before the first frame.
    const engine::Texture* frame() const;

    render::FrameRenderer renderer{render::FrameRenderer::Mode::Software};

private:
    class OnDemand;
    std::unique_ptr<OnDemand> onDemand_;
};

}  // namespace support
