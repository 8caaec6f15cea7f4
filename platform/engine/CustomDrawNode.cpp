/*
 * Runs a caller's function as the node's drawing, then goes back over the commands it added to
 * give them the node's global z.
 */
#include "engine/CustomDrawNode.h"

namespace engine {

CustomDrawNode* CustomDrawNode::create(DrawFunction draw) { return createObject<CustomDrawNode>(std::move(draw)); }

bool CustomDrawNode::init() { return Node::init(); }

bool CustomDrawNode::init(DrawFunction draw) {
    if (!CustomDrawNode::init()) return false;
    draw_ = std::move(draw);
    return true;
}

void CustomDrawNode::setScissorRect(const Rect& rect) {
    scissor_ = rect;
    hasScissor_ = true;
}

void CustomDrawNode::draw(DrawList& list, const Affine& transform) {
    if (!draw_) return;
    if (hasScissor_) list.pushScissor(scissor_);
    size_t first = list.size();
    DrawFunction draw = draw_;  // the function may replace itself
    draw(list, transform);
    if (hasScissor_) {
        list.popScissor();
        // With 5 commands already listed, the push takes index 5 and `first` is 6; stepping back
        // to 5 stamps the push too.
        --first;  // the push belongs to the node's commands
    }
    for (size_t i = first; i < list.size(); ++i) list.commands()[i].globalZ = globalZ();
}

}  // namespace engine
