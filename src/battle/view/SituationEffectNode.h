#pragma once

#include <string>

#include "battle/view/EffectNodeBase.h"

// The effect of the battle's situation over the field: the tunnel's sparks (the battle rules'
// situation type, an int until the rules name it).
class SituationEffectNode : public EffectNodeBase {
public:
    static constexpr int kSituationTunnel = 1;
    static constexpr float kTilt = -20.0f;

    static SituationEffectNode* create();
    bool init() override;
    using EffectNodeBase::init;
    SituationEffectNode() = default;
    ~SituationEffectNode() override;

    // A situation without an effect plays nothing (false); the effect leans by kTilt degrees.
    bool setView(int situationType, Callback done, float speed);
    using EffectNodeBase::setView;
    static std::string getFileName(int situationType);
};
