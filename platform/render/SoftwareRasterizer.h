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
// A quad with a column mask has its colour (after the tint) multiplied by the mask's middle row,
// read at the quad's horizontal texture coordinate, before it is blended.
// Clipping: scissor rectangles and stencil masks nest freely; content is drawn where every
// enclosing clip lets it through. Quads outside any clip region are ordered by global z
// (stably, so equal z keeps the visit order); a clip region moves as one block with the global z
// of the command that opens it.
//
// A large target is drawn in horizontal bands of rows shared out among threads, the calling one
// included: every band runs the whole ordered command list clipped to its own rows, so each pixel
// sees the same operations in the same order as on one thread and the frame comes out byte for
// byte the same. The threads are started at the first frame that needs them and kept until the
// rasterizer goes; draw() returns when every band is done.
class SoftwareRasterizer : public engine::Rasterizer {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer() override;

    void draw(const engine::DrawList& list, engine::Texture& target, float pointsToPixels) override;

    // The most threads a frame is drawn on, the calling one included; 0 chooses from the machine's
    // cores. Small targets are drawn on fewer, down to the calling thread alone.
    void setThreadCount(int count);
    int threadCount() const { return threads_; }

    // The number of quads that reached the target (or a mask) in the last draw.
    size_t quadsDrawn() const { return quadsDrawn_; }
    // The number of row bands the last draw was split into.
    int bands() const { return bands_; }

private:
    struct ClipRect {
        int x0, y0, x1, y1;  // pixels, half-open
    };
    struct Frame;
    class Workers;
    // A quad outside clip regions, or a whole clip region, as ordered by global z.
    struct Unit {
        float z;
        uint32_t begin, end;  // command indexes, half-open
    };

    void orderCommands(const engine::DrawList& list);
    int bandsFor(int width, int height) const;
    void prepareMasks(size_t pixels);
    void drawBand(Frame& frame);
    bool drawQuad(Frame& frame, const engine::DrawCommand& command);
    ClipRect scissorToPixels(const Frame& frame, const engine::Rect& scissor) const;

    std::vector<Unit> units_;
    std::vector<const engine::DrawCommand*> order_;
    // Stencil masks by nesting level, kept between frames to avoid reallocation. Each holds the
    // combined mask of its level and every level below.
    std::vector<std::unique_ptr<std::vector<uint8_t>>> masks_;
    // One per band, kept between frames with their stacks' capacity.
    std::vector<Frame> frames_;
    int threads_ = 1;
    int bands_ = 0;
    size_t quadsDrawn_ = 0;
    std::unique_ptr<Workers> workers_;  // last: its threads stop before the state they draw with goes
};

}  // namespace render
