/*
 * Wraps the ordinary node visit in a scissor push and pop. The rectangle is worked out at visit
 * time, so while none is set the clip follows the content size.
 */
#include "engine/ClipRectNode.h"

namespace engine {

ClipRectNode* ClipRectNode::create() { return createObject<ClipRectNode>(); }

ClipRectNode* ClipRectNode::create(const Rect& clip) { return createObject<ClipRectNode>(clip); }

bool ClipRectNode::init() { return Node::init(); }

bool ClipRectNode::init(const Rect& clip) {
    if (!ClipRectNode::init()) return false;
    setClipRect(clip);
    return true;
}

void ClipRectNode::setClipRect(const Rect& clip) {
    rect_ = clip;
    hasRect_ = true;
}

Rect ClipRectNode::clipRect() const { return hasRect_ ? rect_ : Rect(Vec2(), contentSize()); }

void ClipRectNode::visit(DrawList& list, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!enabled_) {
        Node::visit(list, parentTransform);
        return;
    }
    // The rectangle is in the node's own space and needs the full product, whereas Node::visit
    // takes the parent's transform.
    list.pushScissor(clipRect(), parentTransform * nodeToParentTransform(), globalZ());
    Node::visit(list, parentTransform);
    list.popScissor(globalZ());
}

}  // namespace engine
