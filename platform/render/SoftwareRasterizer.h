#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"

namespace engine {
class Texture;
}

namespace render {

// Draws a frame's commands into an RGBA texture on the CPU. Quads are scan-converted as convex
// polygons (pixel centres inside the edges, so quads that share an edge neither overlap nor
// leave a gap) with an affine texture mapping, which is exact for the parallelograms that node
// transforms produce.
//
// Blending works on straight alpha:
//   Normal   source over destination;
//   Additive source colour times its alpha added to the destination;
//   Multiply destination times the source colour premultiplied by its alpha, so a transparent
//            texel darkens to black, as a zero / source-colour blend of a premultiplied image
//            does (masks are drawn white where the scene shows through).
// Clipping: scissor rectangles and stencil masks nest freely; content is drawn where every
// enclosing clip lets it through. Quads outside any clip region are ordered by global z
// (stably, so equal z keeps the visit order); a clip region moves as one block with the global z
// of the command that opens it.
class SoftwareRasterizer : public engine::Rasterizer {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer() override;

    void draw(const engine::DrawList& list, engine::Texture& target, float pointsToPixels) override;

    // The number of quads that reached the target (or a mask) in the last draw.
    size_t quadsDrawn() const { return quadsDrawn_; }

private:
    struct ClipRect {
        int x0, y0, x1, y1;  // pixels, half-open
    };
    struct Frame;
    // A quad outside clip regions, or a whole clip region, as ordered by global z.
    struct Unit {
        float z;
        uint32_t begin, end;  // command indexes, half-open
    };

    void orderCommands(const engine::DrawList& list);
    void drawQuad(Frame& frame, const engine::DrawCommand& command);
    ClipRect scissorToPixels(const Frame& frame, const engine::Rect& scissor) const;
    std::vector<uint8_t>& maskAt(size_t level, size_t pixels);

    std::vector<Unit> units_;
    std::vector<const engine::DrawCommand*> order_;
    // Stencil masks by nesting level, kept between frames to avoid reallocation. Each holds the
    // combined mask of its level and every level below.
    std::vector<std::unique_ptr<std::vector<uint8_t>>> masks_;
    size_t quadsDrawn_ = 0;
};

}  // namespace render
