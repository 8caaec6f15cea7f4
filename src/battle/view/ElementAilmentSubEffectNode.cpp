/*
 * Narrows the sub-effect player to types 1 to 4, so 0 or 5 returns false before the base is asked;
 * the callback passed on is empty.
 */
#include "battle/view/ElementAilmentSubEffectNode.h"

ElementAilmentSubEffectNode* ElementAilmentSubEffectNode::create() {
    return engine::createObject<ElementAilmentSubEffectNode>();
}

ElementAilmentSubEffectNode::~ElementAilmentSubEffectNode() = default;

bool ElementAilmentSubEffectNode::init() { return SubEffectNode::init(); }

bool ElementAilmentSubEffectNode::setView(int type, float speed) {
    if (type < 1 || type > 4) return false;
    return SubEffectNode::setView(type, {}, speed);
}
