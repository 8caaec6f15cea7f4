/*
 * Turns a situation type into an effect name, starts that effect through the base and tilts what
 * comes back; type 1 gives eff_t_s_01 and others an empty name.
 */
#include "battle/view/SituationEffectNode.h"

#include "core/BishamonVfxEx.h"

SituationEffectNode* SituationEffectNode::create() { return engine::createObject<SituationEffectNode>(); }

SituationEffectNode::~SituationEffectNode() = default;

bool SituationEffectNode::init() { return EffectNodeBase::init(); }

std::string SituationEffectNode::getFileName(int situationType) {
    return situationType == kSituationTunnel ? "eff_t_s_01" : "";
}

bool SituationEffectNode::setView(int situationType, Callback done, float speed) {
    BishamonVfxEx* effect = startEffect(getFileName(situationType), std::move(done), speed, false);
    // No effect means there is nothing to tilt, so the return comes before the pointer is used.
    if (!effect) return false;
    effect->setRotation(kTilt);
    return true;
}
