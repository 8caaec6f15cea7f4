#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

// Draws its children only inside a rectangle of its own space (its content rectangle unless
// one is set), as the screen's scissor does: under a rotation the clip is the rectangle's
// upright bounding box on screen.
class ClipRectNode : public Node {
public:
    // creation
    ClipRectNode() = default;
    static ClipRectNode* create();
    static ClipRectNode* create(const Rect& clip);
    bool init() override;
    bool init(const Rect& clip);

    // state
    void setClipRect(const Rect& clip);
    // Back to the content rectangle.
    void clearClipRect() { hasRect_ = false; }
    Rect clipRect() const;
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    bool isClippingEnabled() const { return enabled_; }

    // drawing: PushScissor, the node and its children, PopScissor.
    void visit(DrawList& list, const Affine& parentTransform) override;

private:
    Rect rect_;
    bool hasRect_ = false;
    bool enabled_ = true;
};

}  // namespace engine
