/*
 * Builds a mask from a node that is not a child, then draws the children through it. Because the
 * stencil is outside the child list, each lifecycle call is forwarded to it by hand: after the
 * base class on entering, before it on exit and cleanup.
 */
#include "engine/ClippingNode.h"

namespace engine {

ClippingNode::~ClippingNode() = default;

ClippingNode* ClippingNode::create() { return createObject<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createObject<ClippingNode>(stencil); }

bool ClippingNode::init() { return Node::init(); }

bool ClippingNode::init(Node* stencil) {
    if (!ClippingNode::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ == stencil) return;
    // The member already names the new stencil while the old one exits, and the local handle holds
    // the old one until the function returns.
    Handle<Node> old = std::move(stencil_);
    stencil_ = stencil;
    if (old && old->isRunning()) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    // A stencil set before this node runs is entered later by onEnter; one already running is not
    // entered twice.
    if (stencil_ && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(DrawList& list, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(list, parentTransform);
        return;
    }
    // The stencil is visited like a child, so it gets this node's full transform, while
    // Node::visit below starts from the parent's.
    Affine transform = parentTransform * nodeToParentTransform();
    DrawCommand begin;
    begin.kind = DrawCommand::Kind::BeginStencil;
    begin.alphaThreshold = alphaThreshold_;
    begin.inverted = inverted_;
    begin.globalZ = globalZ();
    list.add(begin);
    // An invisible stencil leaves the mask empty: nothing shows, or everything when inverted.
    stencil_->visit(list, transform);
    DrawCommand end;
    end.kind = DrawCommand::Kind::EndStencil;
    end.globalZ = globalZ();
    list.add(end);
    Node::visit(list, parentTransform);
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    pop.globalZ = globalZ();
    list.add(pop);
}

}  // namespace engine
