#pragma once

#include <functional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

// An offscreen image that nodes are drawn into: begin (keeping or clearing what is there),
// render nodes, end. Its texture keeps its rows bottom-up, as a render target's do, so its own
// sprite (a child, centred on the canvas's origin) is flipped in y; a sprite made from the
// texture elsewhere must be flipped the same way. Saved files and upright copies are the right
// way up. Drawing needs the active rasterizer; without one the canvas only clears.
class Canvas : public Node {
public:
    // (canvas, whether the file was written, its full path)
    using SaveCallback = std::function<void(Canvas*, bool, const std::string&)>;

    // creation: the size in points; the image is that times the content scale factor in pixels.
    Canvas() = default;
    ~Canvas() override;
    static Canvas* create(float width, float height);
    bool init(float width, float height);

    // drawing
    void begin();
    void beginWithClear(const Color4F& color);
    // Draws `node` and its subtree as if the canvas were its parent (its own position, scale and
    // rotation apply; its real parent's do not). Between begin and end only.
    void render(Node* node);
    // The commands of the current begin/end pair, for nodes that draw into it themselves.
    DrawList& drawList() { return list_; }
    void end();
    // Clears at once, outside any begin/end pair.
    void clear(const Color4F& color);
    bool isDrawing() const { return drawing_; }

    // results
    Texture* texture() const { return texture_.get(); }
    Sprite* sprite() const { return sprite_; }
    Size sizeInPoints() const { return size_; }
    // A new texture with the canvas's image the right way up.
    Texture* uprightImage() const;
    // Writes a PNG (RGB without alpha) at once; `callback` runs at the next scheduler pass.
    // Relative names land in the writable folder.
    bool saveToFile(const std::string& name, bool withAlpha = true, SaveCallback callback = {});

private:
    Handle<Texture> texture_;
    Sprite* sprite_ = nullptr;    // a child
    Size size_;
    DrawList list_;
    bool drawing_ = false;
};

}  // namespace engine
