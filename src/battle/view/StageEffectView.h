#pragma once

#include "engine/Node.h"

class BishamonVfxEx;

// The weather of a stage effect's element over the battle field, played once: sparks for fire
// (and any element without weather of its own), rain for water and thunder, snow for earth.
class StageEffectView : public engine::Node {
public:
    enum Kind : int { kKindSparks = 0, kKindRain = 1, kKindSnow = 2 };

    // creation: null when the effect cannot be made
    static StageEffectView* create(int element);
    bool init(int element);
    using engine::Node::init;
    StageEffectView() = default;

    int getKind() const { return kind_; }
    BishamonVfxEx* getEffect() const { return effect_; }
    static const char* effectName(int kind);

    // Makes these the views of the field's stage effect strip.
    static void install();

private:
    int kind_ = kKindSparks;
    BishamonVfxEx* effect_ = nullptr;  // a child
};
