#pragma once

#include "battle/view/SubEffectNode.h"

// The effect of an element ailment on a combatant: burn, freeze, paralysis or bind (types 1 to
// 4 of the battle rules' element ailments, which are the sub-effect types of the same number).
class ElementAilmentSubEffectNode : public SubEffectNode {
public:
    static ElementAilmentSubEffectNode* create();
    bool init() override;
    using SubEffectNode::init;
    ElementAilmentSubEffectNode() = default;
    ~ElementAilmentSubEffectNode() override;

    // Other types play nothing (false). Nothing waits on the end.
    bool setView(int type, float speed);
    using SubEffectNode::setView;
};
