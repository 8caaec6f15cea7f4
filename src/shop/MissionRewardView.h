#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class LWFNodeEx;
class LabelEx;

// The rewards of a mission, one after another, on the shared reward movie: each drops in with
// the caption "ミッション達成" and its name (items with their icon, degrees larger and without an
// icon), waits for a touch, leaves, and the next follows; then the done callback runs. While a
// reward is shown the layer swallows every touch; idle, touches pass below it.
class MissionRewardView : public engine::Layer {
public:
    static constexpr const char* kFile = "flash/lwf/reward/reward.lwf";
    static constexpr const char* kIconImage = "graphic_icon_special.png";
    static constexpr const char* kNextClip = "_root.next";
    static constexpr const char* kCaption = "ミッション達成";
    static constexpr int kDegreeKind = 11;
    static constexpr float kLabelFade = 0.15f;
    static constexpr float kDegreeFontSize = 24;
    static constexpr float kItemFontSize = 16;
    enum State { kStateIdle = 0, kStateItem = 1, kStateItemLeaving = 2, kStateDegree = 3, kStateDegreeLeaving = 4 };

    // creation
    static MissionRewardView* create();
    bool init() override;
    MissionRewardView() = default;

    // Shows the rewards of a text joined by ","; `done` runs after the last one has left.
    void doAnimation(const std::string& rewards, std::function<void()> done);
    void start(const std::string& reward);
    void end();
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // state
    int state() const { return _state; }
    size_t index() const { return _index; }
    const std::vector<std::string>& rewards() const { return _rewards; }
    bool isPlaying() const { return _isPlaying; }
    LWFNodeEx* animation() const { return _animation; }
    LabelEx* infoLabel() const { return _infoLabel; }
    LabelEx* nameLabel() const { return _nameLabel; }

private:
    void playFlash(const std::string& label);
    void replaceIcon(const std::string& iconPath);
    void startInfoLabel(const std::string& text);
    void startNameLabel(const std::string& text);
    float animationScale() const;

    LWFNodeEx* _animation = nullptr;  // children
    LabelEx* _infoLabel = nullptr;
    LabelEx* _nameLabel = nullptr;
    bool _isPlaying = false;
    bool _isTouched = false;
    int _state = kStateIdle;
    std::vector<std::string> _rewards;
    size_t _index = 0;
    std::string _infoText;
    std::string _nameText;
    std::function<void()> _doneCallback;
};
