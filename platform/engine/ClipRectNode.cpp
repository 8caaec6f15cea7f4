#include "engine/ClipRectNode.h"

#include <algorithm>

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

Rect ClipRectNode::clipRect() const { return hasRect_ ? rect_ : Rect(Vec2(), contentSize_); }

void ClipRectNode::visit(DrawList& list, const Affine& parentTransform) {
    if (!visible_) return;
    if (!enabled_) {
        Node::visit(list, parentTransform);
        return;
    }
    Affine transform = parentTransform * nodeToParentTransform();
    Rect r = clipRect();
    Vec2 corners[4] = {transform.apply({r.minX(), r.minY()}), transform.apply({r.maxX(), r.minY()}),
                       transform.apply({r.maxX(), r.maxY()}), transform.apply({r.minX(), r.maxY()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushScissor;
    push.scissor = Rect(x0, y0, x1 - x0, y1 - y0);
    push.globalZ = globalZ_;
    list.add(push);
    Node::visit(list, parentTransform);
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopScissor;
    pop.globalZ = globalZ_;
    list.add(pop);
}

}  // namespace engine
