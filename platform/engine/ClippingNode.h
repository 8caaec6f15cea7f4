#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

// Draws its children only where its stencil node draws (or, inverted, only where it does not).
// Texels of the stencil whose alpha is at or below the alpha threshold leave the mask open, so
// a sprite with transparent parts can cut a shape; at the default threshold 1 every quad of the
// stencil counts whole. The stencil is not a child: it is placed in the clipping node's space,
// enters and exits with it, and runs its actions while the clipping node is running. Without a
// stencil the children draw unclipped.
class ClippingNode : public Node {
public:
    // creation
    ClippingNode() = default;
    ~ClippingNode() override;
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    // state
    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_.get(); }
    // 0..1.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float alphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    // lifecycle: the stencil follows the node
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    // drawing: BeginStencil, the stencil's quads, EndStencil, the node and its children, PopClip.
    void visit(DrawList& list, const Affine& parentTransform) override;

private:
    Handle<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
