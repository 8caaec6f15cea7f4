#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/DrawList.h"

namespace engine {
class Texture;
}

namespace render {

class SoftwareRasterizer;

// Decides how the director's frames are drawn while it lives. In software mode the director
// rasterizes every frame into its frame image (1136 x 640 for the 568 x 320 design at content
// scale 2) and the viewer, when set, sees each one; in null mode frames are visited but nothing
// is drawn, which keeps headless runs and tests fast. While it lives it is the app's screen
// capture (which therefore fails in null mode).
class FrameRenderer {
public:
    enum class Mode { Null, Software };

    // creation
    explicit FrameRenderer(Mode mode);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // state
    Mode mode() const { return mode_; }
    // The last drawn frame, or null (null mode, or before the first frame).
    const engine::Texture* lastFrame() const;
    SoftwareRasterizer* rasterizer() const { return rasterizer_.get(); }

    // callbacks
    // Hears every drawn frame (the window presents it). Replaces the previous viewer.
    void setFrameViewer(std::function<void(const engine::Texture&)> viewer);

    // Writes the last frame as a PNG; false, with a reason, when there is none or writing fails.
    bool saveScreenshot(const std::string& path, std::string* error = nullptr) const;

private:
    void onFrameDrawn();

    Mode mode_;
    std::unique_ptr<SoftwareRasterizer> rasterizer_;
    engine::Rasterizer* previous_ = nullptr;
    std::function<void(const engine::Texture&)> viewer_;
};

}  // namespace render
