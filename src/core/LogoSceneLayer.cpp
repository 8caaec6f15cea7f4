/*
 * Plays the logos as a chain of actions: fadeIn steps to the next node and ends by calling
 * fadeOut, which ends by calling fadeIn, until no node has the next index. With the default
 * durations each logo takes 2 + 1.5 + 2 = 5.5 seconds.
 */
#include "core/LogoSceneLayer.h"

#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"

LogoSceneLayer* LogoSceneLayer::create() { return engine::createObject<LogoSceneLayer>(); }

bool LogoSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    // Hides every logo until its turn. The search stops at the first missing number, so the layout
    // must number them without gaps.
    for (int i = 1; engine::Node* node = getFadeNode(i); ++i) node->setOpacity(0);
    fadeIn();
    return true;
}

engine::Node* LogoSceneLayer::getFadeNode(int index) const {
    // "fade_node_0" and the index: fade_node_01, fade_node_02, ...
    return findChild("//fade_node_0" + std::to_string(index));
}

void LogoSceneLayer::fadeIn() {
    fadingOut_ = false;
    ++index_;
    engine::Node* node = getFadeNode(index_);
    if (!node) {
        finished_ = true;
        return;
    }
    node->runAction(engine::Series::create({engine::Fade::in(fadeDuration_), engine::Invoke::create([this] { fadeOut(); })}));
}

void LogoSceneLayer::fadeOut() {
    // Already true during the hold, so skip treats a held logo like a fading one.
    fadingOut_ = true;
    engine::Node* node = getFadeNode(index_);
    if (!node) return;
    node->runAction(engine::Series::create({engine::Wait::create(holdDuration_), engine::Fade::out(fadeDuration_),
                                            engine::Invoke::create([this] { fadeIn(); })}));
}

void LogoSceneLayer::skip() {
    while (engine::Node* node = getFadeNode(index_)) {
        node->stopAllActions();
        if (!fadingOut_) {
            node->setOpacity(255);
            fadeOut();
            return;
        }
        node->setOpacity(0);
        // The loop comes round to the next logo while it fades in: it is shown at once and held.
        fadeIn();
    }
}
