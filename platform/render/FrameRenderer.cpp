/*
 * Installs a rasterizer for its own lifetime and hooks into the end of drawing and the app's
 * screen capture. After a drawn frame the director's image goes to the viewer, and a screenshot
 * saves that same image. Outside Software mode there is no image, so the viewer stays silent and
 * screenshots fail.
 */
#include "render/FrameRenderer.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Texture.h"
#include "render/SoftwareRasterizer.h"

namespace render {

FrameRenderer::FrameRenderer(Mode mode) : mode_(mode) {
    // Read before setActive replaces it, so the destructor can put it back. Outside Software mode
    // rasterizer_ stays null, and null becomes the active one.
    previous_ = engine::Rasterizer::active();
    if (mode_ == Mode::Software) rasterizer_ = std::make_unique<SoftwareRasterizer>();
    engine::Rasterizer::setActive(rasterizer_.get());
    engine::Director::shared().setAfterDrawHook([this] { onFrameDrawn(); });
    // The app's screen capture saves the frame now on screen; without drawn frames it fails.
    engine::Application::shared().setCaptureHook([this](const std::string& path) { return saveScreenshot(path); });
}

FrameRenderer::~FrameRenderer() {
    // Both hooks capture this object, so they are cleared before it goes.
    engine::Director::shared().setAfterDrawHook(nullptr);
    engine::Application::shared().setCaptureHook(nullptr);
    // A rasterizer that someone else has activated since is left in place.
    if (engine::Rasterizer::active() == rasterizer_.get()) engine::Rasterizer::setActive(previous_);
}

const engine::Texture* FrameRenderer::lastFrame() const {
    if (mode_ != Mode::Software) return nullptr;
    return engine::Director::shared().frameImage();
}

void FrameRenderer::setFrameViewer(std::function<void(const engine::Texture&)> viewer) {
    viewer_ = std::move(viewer);
}

void FrameRenderer::onFrameDrawn() {
    const engine::Texture* frame = lastFrame();
    if (frame && viewer_) viewer_(*frame);
}

bool FrameRenderer::saveScreenshot(const std::string& path, std::string* error) const {
    const engine::Texture* frame = lastFrame();
    if (!frame) {
        if (error) *error = mode_ == Mode::Null ? "frames are not drawn without a renderer" : "no frame was drawn";
        return false;
    }
    if (!frame->savePng(path, false)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace render
