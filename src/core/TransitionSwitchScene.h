#pragma once

#include "core/TransitionAnimationType.h"
#include "engine/Transition.h"

namespace engine {
class Node;
}
class LWFNodeEx;

// The passage into the screen switch (the curtain closes, or the loading animation fades in over
// the screen) and out of it onto the destination (the curtain opens, or the animation fades out).
// The switch's animation node moves between the transitions and the switch, so that one
// animation plays across the whole change.
class TransitionSwitchScene : public engine::TransitionScene {
public:
    static constexpr float kDefaultDuration = 0.4f;

    // What the passages need of the screen switch they lead into and out of (SwitchScene answers
    // it), so that they need not know its type: the animation that plays across the change, and
    // the switch's layer, where the animation rests between the passages.
    class Switch {
    public:
        virtual LWFNodeEx* getLWFNode() const = 0;
        virtual engine::Node* switchLayer() = 0;

    protected:
        ~Switch() = default;
    };
    // The switch made last; the switch sets it and clears it when it goes.
    static Switch* _switch;

    // creation
    // `incomingIsDestination`: false for the passage into the switch (scene is the switch scene),
    // true for the passage out of it (scene is the destination).
    static TransitionSwitchScene* create(engine::Scene* scene, bool incomingIsDestination);
    bool init(engine::Scene* scene, bool incomingIsDestination);

    void setAnimationType(TransitionAnimationType type) { type_ = type; }
    TransitionAnimationType animationType() const { return type_; }
    bool incomingIsDestination() const { return incomingIsDestination_; }

    void attachTransitionAsCurtain();
    void attachTransitionAsLoading();
    void inSceneStart();
    void inSceneEnd();
    void outSceneEnd();

    void onEnter() override;

private:
    // The switch's animation node, taken out of its former parent.
    LWFNodeEx* takeAnimationNode();

    bool incomingIsDestination_ = true;
    TransitionAnimationType type_ = kTransitionAnimationLoading;
};
