#pragma once

#include <string>

#include "battle/view/EffectNodeBase.h"

// The effect on a combatant of an element ailment, a skill's support or a theme skill, by the
// server's sub-effect type (an int until the battle rules name it).
class SubEffectNode : public EffectNodeBase {
public:
    // The types whose effect is cut off this many seconds after its start.
    static constexpr int kTypePoison = 5;
    static constexpr int kTypeBind = 6;
    static constexpr float kCutOffTime = 2.0f;

    static SubEffectNode* create();
    bool init() override;
    using EffectNodeBase::init;
    SubEffectNode() = default;
    ~SubEffectNode() override;

    // A type without an effect plays nothing (false). A cut-off effect that has not ended by
    // then ends there: the node hides and the end callback runs, once.
    bool setView(int type, Callback done, float speed);
    using EffectNodeBase::setView;
    static std::string getFileName(int type);
};
