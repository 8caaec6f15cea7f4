#pragma once

#include <functional>

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

// A node whose drawing is a function of the caller's: it receives the draw list and the node's
// node-to-world transform, and what it adds is drawn at the node's global z-order, clipped to the
// scissor rectangle when one is set.
class CustomDrawNode : public Node {
public:
    using DrawFunction = std::function<void(DrawList&, const Affine&)>;

    // creation
    CustomDrawNode() = default;
    static CustomDrawNode* create(DrawFunction draw = {});
    bool init() override;
    bool init(DrawFunction draw);

    // state
    void setDrawFunction(DrawFunction draw) { draw_ = std::move(draw); }
    // In world design points (the screen's space), as a scissor is.
    void setScissorRect(const Rect& rect);
    void clearScissorRect() { hasScissor_ = false; }
    bool hasScissorRect() const { return hasScissor_; }
    const Rect& scissorRect() const { return scissor_; }

    void draw(DrawList& list, const Affine& transform) override;

private:
    DrawFunction draw_;
    Rect scissor_;
    bool hasScissor_ = false;
};

}  // namespace engine
