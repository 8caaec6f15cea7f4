/*
 * Lets nodes be drawn into a texture that a child sprite shows. Between begin and end, rendering
 * only records commands in a list; end hands the list to the active rasterizer, which writes the
 * pixels. Clearing and saving work on the pixels directly, so neither sees commands still waiting
 * in the list.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine {

namespace {
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

Canvas::~Canvas() = default;

Canvas* Canvas::create(float width, float height) { return createObject<Canvas>(width, height); }

bool Canvas::init(float width, float height) {
    if (!Node::init()) return false;
    float scale = Director::shared().contentScaleFactor();
    // The texture is sized in pixels while size_ keeps the caller's units: 100 x 50 at scale 2
    // makes a 200 x 100 texture.
    int w = static_cast<int>(std::lround(width * scale));
    int h = static_cast<int>(std::lround(height * scale));
    Texture* texture = Texture::createBlank(w, h, {0, 0, 0, 0});
    if (!texture) {
        logf(LogLevel::Error, "canvas", "cannot make a {} x {} canvas", width, height);
        return false;
    }
    texture_ = texture;
    size_ = Size(width, height);
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    // The pixel rows are kept bottom-up, so the sprite has to turn them over to appear upright.
    sprite_->setFlippedY(true);
    addChild(sprite_);
    return true;
}

void Canvas::begin() {
    // A second begin is ignored, which keeps the commands recorded so far.
    if (drawing_) return;
    list_.clear();
    drawing_ = true;
}

void Canvas::beginWithClear(const Color4F& color) {
    // Takes effect at once, even with a drawing open; commands already recorded are then drawn
    // over the new color at end().
    clear(color);
    begin();
}

void Canvas::render(Node* node) {
    if (!drawing_ || !node) return;
    // Starting from the identity leaves out the transforms of the node's parents.
    node->visit(list_, Affine::identity());
}

void Canvas::end() {
    if (!drawing_) return;
    drawing_ = false;
    if (Rasterizer* rasterizer = Rasterizer::active(); rasterizer && list_.size() > 0) {
        // The rasterizer writes rows top-down; the canvas keeps them bottom-up.
        texture_->flipRows();
        rasterizer->draw(list_, *texture_, Director::shared().contentScaleFactor());
        texture_->flipRows();
    }
    // Without an active rasterizer the commands are dropped and the pixels stay as they were.
    list_.clear();
}

void Canvas::clear(const Color4F& color) {
    Color4 c{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    auto& px = texture_->pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
}

Texture* Canvas::uprightImage() const {
    Texture* copy = Texture::createFromPixels(texture_->width(), texture_->height(), texture_->pixels());
    if (copy) copy->flipRows();
    return copy;
}

bool Canvas::saveToFile(const std::string& name, bool withAlpha, SaveCallback callback) {
    Handle<Texture> image(uprightImage());
    bool ok = image && !name.empty() && image->savePng(name, withAlpha);
    std::string full = name.empty() ? std::string() : FileSystem::shared().writePath(name);
    if (callback) {
        // The file is already written or has failed by now and only the callback waits; the handle
        // keeps the canvas alive until it has run.
        Handle<Canvas> self(this);
        postToMainThread([self, ok, full, callback] { callback(self.get(), ok, full); });
    }
    return ok;
}

}  // namespace engine
