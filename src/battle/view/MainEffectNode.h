#pragma once

#include <string>

#include "battle/view/EffectNodeBase.h"

// The effect of a skill or an esoteric, named by its effect master row.
class MainEffectNode : public EffectNodeBase {
public:
    static MainEffectNode* create();
    bool init() override;
    using EffectNodeBase::init;
    MainEffectNode() = default;
    ~MainEffectNode() override;

    // An id without a row plays nothing.
    bool setView(int effectId, Callback done, float speed);
    using EffectNodeBase::setView;
    static std::string getFileName(int effectId);
};
