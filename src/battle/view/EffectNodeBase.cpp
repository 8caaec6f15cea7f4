/*
 * Starts one-shot effects as children and routes each end through a single stored callback;
 * setView is startEffect reduced to success or failure.
 */
#include "battle/view/EffectNodeBase.h"

#include "core/BishamonVfxEx.h"

EffectNodeBase::~EffectNodeBase() = default;

bool EffectNodeBase::init() {
    if (!engine::Node::init()) return false;
    setHide();
    return true;
}

void EffectNodeBase::setHide() { setVisible(false); }

bool EffectNodeBase::setView(const std::string& file, Callback done, float speed, bool flipped) {
    return startEffect(file, std::move(done), speed, flipped) != nullptr;
}

BishamonVfxEx* EffectNodeBase::startEffect(const std::string& file, Callback done, float speed, bool flipped) {
    if (file.empty()) return nullptr;
    setVisible(true);
    BishamonVfxEx* effect = BishamonVfxEx::create(file, true);
    if (!effect) return nullptr;
    endCallback_ = std::move(done);
    effect->playVfx(0);
    addChild(effect);
    effect->_mirror = flipped;
    effect->setName(file);
    effect->_autoRemove = true;
    // Zero or a negative speed leaves the effect's own speed alone.
    if (speed > 0) effect->setPlaySpeed(speed);
    effect->_endCallback = [this](BishamonVfx*) {
        setHide();
        if (endCallback_) {
            // The copy keeps the running function alive when it starts another effect on this
            // node, which overwrites endCallback_.
            Callback callback = endCallback_;
            callback();
        }
    };
    return effect;
}
