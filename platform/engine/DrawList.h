#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;

enum class BlendMode {
    Normal,    // source over destination, straight alpha
    Additive,  // source added to destination
    Multiply,  // destination times source colour (zero / source-colour), used for masks
};

// What a frame's visit produces and a rasterizer consumes. Positions are in design points with
// y up (the scene's space); the rasterizer maps them to pixels with the content scale factor.
struct DrawCommand {
    enum class Kind {
        Quad,          // a textured (or solid when texture is null) quad
        BeginStencil,  // following quads write the clip mask instead of colour
        EndStencil,    // the mask is complete; following quads are clipped by it
        PopClip,       // drops the innermost mask
        PushScissor,   // clips to `scissor` (design points) until PopScissor
        PopScissor,
    };

    Kind kind = Kind::Quad;
    const Texture* texture = nullptr;
    Vec2 pos[4];  // bottom-left, bottom-right, top-right, top-left
    Vec2 uv[4];   // texture coordinates 0..1, v down (row 0 is the image's top)
    Color4F color;  // tint and opacity multiplied into the texture's colour
    // A second texture that fades the quad across its width: each pixel's colour is multiplied
    // by this texture's texel at (u, 0.5), u being the pixel's horizontal texture coordinate.
    // Null for none; ignored by solid quads and stencils.
    const Texture* columnMask = nullptr;
    BlendMode blend = BlendMode::Normal;
    float globalZ = 0;
    float alphaThreshold = 0;  // BeginStencil: texels with alpha <= threshold leave the mask open
    bool inverted = false;     // BeginStencil: draw outside the mask instead of inside
    Rect scissor;
};

class DrawList {
public:
    void addQuad(const Texture* texture, const Vec2 (&pos)[4], const Vec2 (&uv)[4], const Color4F& color,
                 BlendMode blend, float globalZ = 0);
    // A quad covering `rect` in node space under `transform`, with the whole texture.
    void addRect(const Texture* texture, const Rect& rect, const Affine& transform, const Color4F& color,
                 BlendMode blend = BlendMode::Normal, float globalZ = 0);
    void add(const DrawCommand& command) { commands_.push_back(command); }
    // Following commands are clipped to `scissor` (design points) until popScissor().
    void pushScissor(const Rect& scissor, float globalZ = 0);
    // Clips to `rect` of a node's space drawn under `transform`. A scissor stays upright, so under
    // a rotation it is the rectangle's bounding box on screen.
    void pushScissor(const Rect& rect, const Affine& transform, float globalZ = 0);
    void popScissor(float globalZ = 0);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::vector<DrawCommand>& commands() { return commands_; }
    size_t size() const { return commands_.size(); }
    void clear() { commands_.clear(); }

private:
    std::vector<DrawCommand> commands_;
};

// The active rasterizer, installed by the renderer. Without one (headless tests) frames are
// visited but not drawn, and offscreen canvases stay as cleared.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // Draws `list` into `target` (RGBA pixels, width x height) with `pointsToPixels` scale.
    virtual void draw(const DrawList& list, Texture& target, float pointsToPixels) = 0;

    static Rasterizer* active();
    static void setActive(Rasterizer* rasterizer);
};

}  // namespace engine
