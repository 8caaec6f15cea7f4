/*
 * Records quads and scissor changes as commands in call order, for a rasterizer to draw later. It
 * also holds the process-wide active rasterizer, a bare pointer that is not owned here and is null
 * until one is set.
 */
#include "engine/DrawList.h"

#include <algorithm>

namespace engine {

namespace {
Rasterizer* gActive = nullptr;
}

void DrawList::addQuad(const Texture* texture, const Vec2 (&pos)[4], const Vec2 (&uv)[4],
                       const Color4F& color, BlendMode blend, float globalZ) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.texture = texture;
    for (int i = 0; i < 4; ++i) {
        c.pos[i] = pos[i];
        c.uv[i] = uv[i];
    }
    c.color = color;
    c.blend = blend;
    c.globalZ = globalZ;
    commands_.push_back(c);
}

void DrawList::addRect(const Texture* texture, const Rect& rect, const Affine& transform,
                       const Color4F& color, BlendMode blend, float globalZ) {
    // Corners run from (minX, minY) through (maxX, minY) and (maxX, maxY) to (minX, maxY), and the
    // texture coordinates below must keep that order. Since minY pairs with v = 1 and maxY with v
    // = 0, the texture's v runs against the rectangle's y.
    const Vec2 pos[4] = {transform.apply({rect.minX(), rect.minY()}), transform.apply({rect.maxX(), rect.minY()}),
                         transform.apply({rect.maxX(), rect.maxY()}), transform.apply({rect.minX(), rect.maxY()})};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    addQuad(texture, pos, uv, color, blend, globalZ);
}

void DrawList::pushScissor(const Rect& scissor, float globalZ) {
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushScissor;
    push.scissor = scissor;
    push.globalZ = globalZ;
    commands_.push_back(push);
}

void DrawList::pushScissor(const Rect& rect, const Affine& transform, float globalZ) {
    // The rectangle is transformed now, so the stored command needs no transform of its own.
    pushScissor(transform.apply(rect), globalZ);
}

void DrawList::popScissor(float globalZ) {
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopScissor;
    pop.globalZ = globalZ;
    commands_.push_back(pop);
}

Rasterizer* Rasterizer::active() { return gActive; }
void Rasterizer::setActive(Rasterizer* rasterizer) { gActive = rasterizer; }

}  // namespace engine
