#pragma once

#include "ui/CSLoaderEx.h"

namespace engine {
class Node;
}

// The maker's logos, one after another: each fades in, is held, and fades out; a touch moves a
// fading-in logo to its hold, and a held or fading-out one to the next logo's hold.
class LogoSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/basic/LogoScene.csb";

    // creation
    static LogoSceneLayer* create();
    bool init();

    // The logo of that index (from 1), found by name anywhere in the layout; null past the last.
    engine::Node* getFadeNode(int index) const;
    void fadeIn();
    void fadeOut();
    void skip();

    // state
    bool isFinished() const { return finished_; }
    int currentIndex() const { return index_; }
    bool isFadingOut() const { return fadingOut_; }
    float fadeDuration() const { return fadeDuration_; }
    float holdDuration() const { return holdDuration_; }

private:
    float fadeDuration_ = 2.0f;
    float holdDuration_ = 1.5f;
    int index_ = 0;
    bool finished_ = false;
    bool fadingOut_ = false;
};
