/*
 * Turns a sub-effect type into an effect name and has the base class start it. Poison and bind
 * also get a timed action that ends them early, while the other types run to their own end.
 */
#include "battle/view/SubEffectNode.h"

#include "core/BishamonVfxEx.h"
#include "engine/Invoke.h"
#include "engine/RemoveFromParent.h"
#include "engine/Series.h"
#include "engine/Wait.h"

SubEffectNode* SubEffectNode::create() { return engine::createObject<SubEffectNode>(); }

SubEffectNode::~SubEffectNode() = default;

bool SubEffectNode::init() { return EffectNodeBase::init(); }

std::string SubEffectNode::getFileName(int type) {
    switch (type) {
        case 1: return "eff_u_f_01";
        case 2: return "eff_u_w_01";
        case 3: return "eff_u_t_01";
        case 4: return "eff_u_e_01";
        case kTypePoison: return "eff_u_p_01";
        case kTypeBind: return "eff_u_b_01";
        case 7: return "eff_sk_s_03";
        case 8: return "eff_sk_s_01";
        case 9: return "eff_sk_i_01";
        case 10: return "eff_sk_r_01";
        case 11: return "eff_c_c_01";
        case 12: return "eff_ts_s_01";
        // The empty name stands for a type without an effect; setView reports false when
        // startEffect returns no effect for it.
        default: return "";
    }
}

bool SubEffectNode::setView(int type, Callback done, float speed) {
    BishamonVfxEx* effect = startEffect(getFileName(type), std::move(done), speed, false);
    if (!effect) return false;
    // These two are stopped after kCutOffTime; type 3, for example, gets no timer.
    if (type == kTypePoison || type == kTypeBind) {
        // An effect that ends first removes itself, and this with it; one still playing ends here,
        // so that whoever waits on the end is not left waiting.
        effect->runAction(engine::Series::create({engine::Wait::create(kCutOffTime), engine::Invoke::create([effect] {
                                                      // The callback is copied out and cleared on the
                                                      // effect before it is called, so a second end finds
                                                      // nothing to run.
                                                      auto end = effect->_endCallback;
                                                      effect->_endCallback = nullptr;
                                                      if (end) end(effect);
                                                  }),
                                                  engine::RemoveFromParent::create()}));
    }
    return true;
}
