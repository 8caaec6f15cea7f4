/*
 * Works out which element a stage weakens from the one it strengthens.
 */
#include "battle/rules/StageEffectData.h"

PHPDefine::CharacterElement StageEffectData::getDebuffElementType() const {
    if (buffElement_ < PHPDefine::kCharacterElementFire || buffElement_ > PHPDefine::kCharacterElementEarth) {
        return PHPDefine::kCharacterElementNone;
    }
    // Opposites add up to 5: 1 gives 4, 3 gives 2.
    return static_cast<PHPDefine::CharacterElement>(5 - buffElement_);
}
