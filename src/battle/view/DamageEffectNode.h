#pragma once

#include <string>

#include "battle/view/EffectNodeBase.h"

// The effect of a hit on the struck combatant, by the attacker's view type (-1 the avatar, 0 a
// character, 1 to 3 the big bosses), element and weapon kind.
class DamageEffectNode : public EffectNodeBase {
public:
    static DamageEffectNode* create();
    bool init() override;
    using EffectNodeBase::init;
    DamageEffectNode() = default;
    ~DamageEffectNode() override;

    // Flipped for a struck combatant on the enemy side.
    bool setView(int viewType, int element, int weaponKind, Callback done, float speed, bool flipped);
    using EffectNodeBase::setView;
    // "eff_atk_<element letter>_<number>"; "" for an element, view type or weapon kind without one.
    static std::string getFileName(int viewType, int element, int weaponKind);
};
