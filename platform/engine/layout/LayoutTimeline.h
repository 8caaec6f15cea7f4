#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine::layout {

// What a timeline track animates on its node.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible };

// One keyframe: a time in seconds from the timeline's start and a value (x only for rotation,
// opacity and visible, where visible is x != 0). Positions are already in points.
struct TimelineKey {
    float time = 0;
    Vec2 value;
};

// The keyframes of one property of one node, in time order. `node` is a path of names from the
// layout's root separated by '/' (a single name is also searched for at any depth).
struct TimelineTrack {
    std::string node;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;
};

struct TimelineClip {
    float duration = 0;
    std::vector<TimelineTrack> tracks;
};

// A layout's own animations, played by name on the layout's root. Run it on the root node
// (root->runAction(timeline)), then `play` a clip: each frame the action manager steps it, and
// every track sets its node's property from its keys (linear between keys, visibility in steps;
// before the first key the first value, after the last the last). A clip that is not looping
// stops on its last frame; the last-frame callback runs each time a clip reaches its end. The
// action never finishes by itself, so clips can be played again.
class LayoutTimeline : public Action {
public:
    using LastFrameCallback = std::function<void()>;

    // creation
    static LayoutTimeline* create(const std::map<std::string, TimelineClip>& clips);
    bool init(const std::map<std::string, TimelineClip>& clips);
    LayoutTimeline() = default;
    LayoutTimeline* clone() const override;

    // playing
    // False (nothing changes) for a name the layout does not have.
    bool play(const std::string& name, bool loop);
    void pause() { playing_ = false; }
    void resume() { if (!current_.empty()) playing_ = true; }
    // Shows the clip at a time without playing it.
    bool gotoTime(const std::string& name, float time);
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    const std::string& currentClip() const { return current_; }
    float currentTime() const { return time_; }
    void setLastFrameCallback(LastFrameCallback callback) { lastFrame_ = std::move(callback); }

    // clips
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    std::vector<std::string> clipNames() const;
    // 0 for an unknown name.
    float duration(const std::string& name) const;

    // the action
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    void apply();

    std::map<std::string, TimelineClip> clips_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    LastFrameCallback lastFrame_;
};

}  // namespace engine::layout
