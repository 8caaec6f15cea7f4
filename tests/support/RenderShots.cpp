#include "support/RenderShots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"
#include "render/SoftwareRasterizer.h"

#ifndef MIVY_SCREENSHOT_DIR
#error "MIVY_SCREENSHOT_DIR names the screenshot folder (tests/CMakeLists.txt)"
#endif

namespace support {

// Stands in front of the software rasterizer: canvases draw through it at once, the director's
// frame only when asked for; a frame passed over is drawn later from a fresh visit.
class RenderShots::OnDemand : public engine::Rasterizer {
public:
    explicit OnDemand(render::SoftwareRasterizer* drawing) : drawing_(drawing) {}

    void draw(const engine::DrawList& list, engine::Texture& target, float pointsToPixels) override {
        if (&target != engine::Director::shared().frameImage()) {
            drawing_->draw(list, target, pointsToPixels);
            return;
        }
        drawn_ = drawNext_;
        drawNext_ = false;
        if (drawn_) drawing_->draw(list, target, pointsToPixels);
    }
    void drawNextFrame() { drawNext_ = true; }
    // Draws the scene as it stands into the frame image when its last frame was passed over.
    void catchUp() {
        engine::Director& director = engine::Director::shared();
        engine::Texture* image = director.frameImage();
        if (drawn_ || !image) return;
        engine::DrawList list;
        director.visitFrame(list);
        // Opaque black first, as the director clears a frame.
        std::vector<uint8_t>& pixels = image->pixels();
        for (size_t i = 0; i + 4 <= pixels.size(); i += 4) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
            pixels[i + 3] = 255;
        }
        drawing_->draw(list, *image, director.contentScaleFactor());
        drawn_ = true;
    }

private:
    render::SoftwareRasterizer* drawing_;
    bool drawNext_ = false;
    bool drawn_ = false;
};

RenderShots::RenderShots() : onDemand_(std::make_unique<OnDemand>(renderer.rasterizer())) {
    engine::Rasterizer::setActive(onDemand_.get());
    engine::Application::shared().setCaptureHook([this](const std::string& path) {
        onDemand_->catchUp();
        return renderer.saveScreenshot(path);
    });
}

RenderShots::~RenderShots() {
    // The renderer puts back what was active before it only when it finds its own rasterizer.
    if (engine::Rasterizer::active() == onDemand_.get()) engine::Rasterizer::setActive(renderer.rasterizer());
}

std::string RenderShots::shoot(FrameStepper& frames, const std::string& folder, const std::string& name) {
    onDemand_->drawNextFrame();
    frames.step();
    const std::string dir = std::string(MIVY_SCREENSHOT_DIR) + "/" + folder;
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name + ".png";
    onDemand_->catchUp();
    std::string error;
    EXPECT_TRUE(renderer.saveScreenshot(path, &error)) << error;
    return path;
}

const engine::Texture* RenderShots::frame() const {
    onDemand_->catchUp();
    return renderer.lastFrame();
}

engine::Color4 RenderShots::pixelAt(const engine::Vec2& point) const {
    const engine::Texture* image = frame();
    return image->pixelAt(static_cast<int>(point.x * 2), image->height() - 1 - static_cast<int>(point.y * 2));
}

}  // namespace support
