#pragma once

#include <string>

#include "engine/Action.h"
#include "engine/RefCounted.h"
#include "engine/Scene.h"

class LWFNodeEx;
namespace engine {
class Sprite;
}

// The rope hanging over the summoning animations: it sways until pulled, then jerks down, starts
// the animation's opening and rises out of view.
class RopeTouchLayer : public engine::ColorLayer {
public:
    static constexpr const char* kRopeImage = "image/gacha/graphic_himo.png";
    // The pull's cue on the main effects sheet.
    static constexpr int kPullCue = 17;
    static constexpr float kSwingAngle = 2.0f;
    static constexpr float kSwingDuration = 0.8f;
    static constexpr float kRetreatDuration = 0.7f;
    static constexpr float kRetreatRate = 2.0f;
    static constexpr float kStraightenDuration = 0.1f;
    static constexpr float kPullDuration = 0.2f;
    // How far the pull draws the rope down, of its height.
    static constexpr float kPullDepth = 0.1f;

    // `movie` is the instance name to play ("_root" for the root movie), `label` where it starts.
    static RopeTouchLayer* create(LWFNodeEx* animation, const std::string& movie, const std::string& label) {
        return engine::createObject<RopeTouchLayer>(animation, movie, label);
    }
    bool init(LWFNodeEx* animation, const std::string& movie, const std::string& label);
    using engine::ColorLayer::init;

    // The pull.
    void callbackTouch();
    // Starts the animation's movie at the label.
    void callbackFunc();

    engine::Sprite* rope() const { return rope_; }
    bool isPulled() const { return pulled_; }

private:
    LWFNodeEx* animation_ = nullptr;  // borrowed: the screen owns both
    std::string movie_;
    std::string label_;
    engine::Sprite* rope_ = nullptr;  // child
    engine::Handle<engine::Action> swing_;
    engine::Handle<engine::Action> retreat_;
    bool pulled_ = false;
};
