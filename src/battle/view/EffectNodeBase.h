#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

class BishamonVfxEx;

// A node that plays particle effects once as its children and reports each end: shown while an
// effect plays, hidden at its end, then the stored end callback. Only the latest callback is
// kept; the first of two overlapping effects to end hides the node and runs it.
class EffectNodeBase : public engine::Node {
public:
    using Callback = std::function<void()>;

    bool init() override;
    using engine::Node::init;
    EffectNodeBase() = default;
    ~EffectNodeBase() override;

    // Plays the named effect (its particle-kit name) once, at `speed` when above 0, turned half
    // a turn when flipped; false, and nothing stored, for an empty name or an effect that cannot
    // be made.
    bool setView(const std::string& file, Callback done, float speed, bool flipped);
    virtual void setHide();

protected:
    // The same, answering the effect child (null when none started).
    BishamonVfxEx* startEffect(const std::string& file, Callback done, float speed, bool flipped);

private:
    Callback endCallback_;
};
