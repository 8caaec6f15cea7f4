/*
 * Runs one passage of a screen change, into the switch or out of it, as incomingIsDestination_
 * says. onEnter hides the incoming scene and starts the curtain or loading variant, which borrows
 * the animation node from _switch and sets a timer that ends the passage. On the way in,
 * outSceneEnd hands the node to the switch's layer; on the way out it stays with the transition.
 * The animation type must therefore be set before onEnter.
 */
#include "core/TransitionSwitchScene.h"

#include "engine/Fade.h"
#include "engine/Scene.h"
#include "ui/LWFNodeEx.h"
#include "ui/SystemErrorLayer.h"

namespace {
constexpr const char* kFinishKey = "transition_switch_finish";
}

TransitionSwitchScene::Switch* TransitionSwitchScene::_switch = nullptr;

TransitionSwitchScene* TransitionSwitchScene::create(engine::Scene* scene, bool incomingIsDestination) {
    TransitionSwitchScene* transition = engine::createObject<TransitionSwitchScene>(scene, incomingIsDestination);
    if (transition) {
        if (!SystemErrorLayer::_instance) SystemErrorLayer::createInstance();
        // Error popups go to the switch's layer from here on. On the way out SwitchScene sets the
        // destination after this call, which replaces this choice.
        SystemErrorLayer::_instance->setLayer(_switch ? _switch->switchLayer() : nullptr);
    }
    return transition;
}

bool TransitionSwitchScene::init(engine::Scene* scene, bool incomingIsDestination) {
    if (!TransitionScene::init(kDefaultDuration, scene)) return false;
    incomingIsDestination_ = incomingIsDestination;
    return true;
}

void TransitionSwitchScene::onEnter() {
    TransitionScene::onEnter();
    in_->setVisible(false);
    if (type_ == kTransitionAnimationLoading) {
        attachTransitionAsLoading();
    } else if (type_ == kTransitionAnimationCurtain) {
        attachTransitionAsCurtain();
    }
}

// Gives null when there is no switch or no movie, and the callers then run the passage without it.
// The switch keeps its own handle, so the node outlives the moment between two parents.
LWFNodeEx* TransitionSwitchScene::takeAnimationNode() {
    LWFNodeEx* node = _switch ? _switch->getLWFNode() : nullptr;
    if (!node) return nullptr;
    // Moved without clean-up: a fade still under way on it must run to its end.
    if (node->parent()) node->removeFromParent(false);
    addChild(node, 1);
    node->scheduleUpdate();
    return node;
}

void TransitionSwitchScene::attachTransitionAsCurtain() {
    LWFNodeEx* curtain = takeAnimationNode();
    if (incomingIsDestination_) {
        if (curtain) curtain->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "end");
        inSceneStart();
        // The end comes from the timer, not from the movie, so the passage also finishes when
        // there is no curtain.
        scheduleOnce([this](float) { inSceneEnd(); }, duration_, kFinishKey);
    } else {
        if (curtain) curtain->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "start");
        scheduleOnce([this](float) { outSceneEnd(); }, duration_, kFinishKey);
    }
}

void TransitionSwitchScene::attachTransitionAsLoading() {
    engine::ColorLayer* black = engine::ColorLayer::create({0, 0, 0, 255});
    if (black) {
        black->setName("loading_black");
        addChild(black, 0);
    }
    engine::Node* node = takeAnimationNode();
    if (incomingIsDestination_) {
        for (engine::Node* n : {static_cast<engine::Node*>(black), node}) {
            if (!n) continue;
            // Both start opaque, so the destination shown beneath them by inSceneStart appears
            // only as they fade.
            n->setOpacity(255);
            n->runAction(engine::Fade::out(duration_));
        }
        inSceneStart();
        scheduleOnce([this](float) { inSceneEnd(); }, duration_, kFinishKey);
    } else {
        for (engine::Node* n : {static_cast<engine::Node*>(black), node}) {
            if (!n) continue;
            n->setOpacity(0);
            n->runAction(engine::Fade::in(duration_));
        }
        scheduleOnce(
            [this, black](float) {
                if (black) black->setVisible(false);
                outSceneEnd();
            },
            duration_, kFinishKey);
    }
}

void TransitionSwitchScene::inSceneStart() { hideOutgoingShowIncoming(); }

void TransitionSwitchScene::inSceneEnd() { finish(); }

void TransitionSwitchScene::outSceneEnd() {
    LWFNodeEx* node = _switch ? _switch->getLWFNode() : nullptr;
    // Moved before finish(), so that the animation already rests in the switch's layer when the
    // passage ends; a node that has another parent by now is left there.
    if (node && node->parent() == this) {
        node->removeFromParent(false);
        _switch->switchLayer()->addChild(node, 1);
        node->scheduleUpdate();
    }
    finish();
}
