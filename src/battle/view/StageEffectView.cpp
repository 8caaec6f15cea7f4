/*
 * Maps an element to one of three weather kinds and plays that kind's effect in the centre of the
 * visible area. The effect is a child node, and install hands create to the field's stage effect
 * code as its view maker.
 */
#include "battle/view/StageEffectView.h"

#include "core/BishamonVfxEx.h"
#include "core/PHPDefine.h"
#include "ui/EngineUtils.h"
#include "ui/FieldStageEffect.h"

StageEffectView* StageEffectView::create(int element) { return engine::createObject<StageEffectView>(element); }

const char* StageEffectView::effectName(int kind) {
    switch (kind) {
        case kKindRain: return "rain";
        case kKindSnow: return "snow2";
        default: return "sparks";
    }
}

bool StageEffectView::init(int element) {
    if (!engine::Node::init()) return false;
    switch (element) {
        case PHPDefine::kCharacterElementFire: kind_ = kKindSparks; break;
        case PHPDefine::kCharacterElementWater:
        case PHPDefine::kCharacterElementThunder: kind_ = kKindRain; break;
        case PHPDefine::kCharacterElementEarth: kind_ = kKindSnow; break;
        // Any other element keeps kind_ at its initial kKindSparks.
        default: break;
    }
    // The kind must be settled first, since it picks the effect: earth gives kKindSnow, which
    // loads "snow2".
    effect_ = BishamonVfxEx::create(effectName(kind_), true);
    if (!effect_) return false;
    addChild(effect_);
    effect_->playVfx(0);
    effect_->setPosition(EngineUtils::kVisibleSize.width * 0.5f, EngineUtils::kVisibleSize.height * 0.5f);
    return true;
}

void StageEffectView::install() {
    // The lambda captures nothing, so no view has to exist beforehand; a failed create passes null
    // on to the caller.
    Field::StageEffect::setViewMaker([](int element) -> engine::Node* { return StageEffectView::create(element); });
}
