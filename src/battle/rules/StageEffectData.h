#pragma once

#include "battle/rules/BattleBase.h"
#include "core/PHPDefine.h"

// A stage's element effect: one element's stat raised and its opposite's lowered.
class StageEffectData {
public:
    StageEffectData() = default;
    StageEffectData(PHPDefine::CharacterElement buffElement, BattleBase::StageEffect buffEffect,
                    BattleBase::StageEffect debuffEffect)
        : buffElement_(buffElement), buffEffect_(buffEffect), debuffEffect_(debuffEffect) {}
    virtual ~StageEffectData() = default;
    StageEffectData(const StageEffectData&) = default;
    StageEffectData& operator=(const StageEffectData&) = default;

    // No element or no effect: the stage changes nothing.
    bool isNone() const { return buffElement_ == 0 || buffEffect_ == 0; }
    PHPDefine::CharacterElement getBuffElementType() const { return buffElement_; }
    // The opposite of the buffed element (fire and earth, water and thunder); light, dark and
    // none have none.
    PHPDefine::CharacterElement getDebuffElementType() const;
    BattleBase::StageEffect getBuffEffect() const { return buffEffect_; }
    BattleBase::StageEffect getDebuffEffect() const { return debuffEffect_; }

private:
    PHPDefine::CharacterElement buffElement_ = PHPDefine::kCharacterElementNone;
    BattleBase::StageEffect buffEffect_ = BattleBase::kStageEffectNone;
    BattleBase::StageEffect debuffEffect_ = BattleBase::kStageEffectNone;
};
