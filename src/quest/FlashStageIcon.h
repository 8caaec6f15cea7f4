#pragma once

#include <string>

#include "ui/LWFNodeExTouch.h"

namespace engine {
class Sprite;
}
class IconLevelSprite;
class LabelEx;
class StageSelectSceneMap;

// One stage on the stage map (and the selected stage beside an open quest list): its icon
// picture, its next, invasion and ghost marks, and its name in a frame below it. The frame is not
// a child of the icon: addParent puts it beside the icon and the icon's moves, visibility and
// removal carry it along.
class FlashStageIcon : public LWFNodeExTouch {
public:
    static constexpr const char* kFile = "flash/lwf/stage_icon/stage_icon.lwf";
    static constexpr const char* kFrameImage = "image/storyV2/stage_icon/frame.png";
    static constexpr const char* kIconImage = "story_icon_01.png";
    static constexpr float kLabelFontSize = 11.0f;
    static constexpr int kFrameZRaise = 3;
    static constexpr int kBadgeZOrder = 1000;
    static constexpr float kBadgeY = 6.0f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kMoveTime = 0.15f;

    // 0 appears, 1 stays, 2 leaves.
    using EffectState = int;
    static constexpr EffectState kEffectAppear = 0;
    static constexpr EffectState kEffectStay = 1;
    static constexpr EffectState kEffectDisappear = 2;

    static FlashStageIcon* create(int stageId, StageSelectSceneMap* map, EffectState state);
    bool init(int stageId, StageSelectSceneMap* map, EffectState state);
    FlashStageIcon() = default;
    ~FlashStageIcon() override;

    void play(EffectState state);
    void setNextIcon(EffectState state);
    bool isNowInvasion() const;
    void setInvasionIcon(EffectState state);
    void setInvasionNowIcon(EffectState state);
    void setInvasionCompleteIcon(EffectState state);
    bool setGhostEffect(EffectState state);
    void setGhostEffectEnd();
    void removeEvilIconLevel();
    // Adds the icon, then its frame, to the parent.
    void addParent(engine::Node* parent);
    void setVisible(bool visible) override;
    void setPosition(const engine::Vec2& position) override;
    using engine::Node::setPosition;
    void moveTo(const engine::Vec2& position);
    // Takes the frame off with the icon.
    void removeFromParent();
    void fadeIn(float seconds);
    void fadeOut(float seconds);
    static std::string getGotoAndPlayLabelFromEffectState(EffectState state, bool active);

    int stageId() const { return stageId_; }
    engine::Sprite* frame() const { return frame_.get(); }
    LabelEx* label() const { return label_; }
    IconLevelSprite* ghostBadge() const { return ghostBadge_; }

private:
    void fadeFrame(bool in, float seconds);

    engine::Handle<engine::Sprite> frame_;  // beside the icon, in its parent
    LabelEx* label_ = nullptr;              // a child of the frame
    int stageId_ = 0;
    engine::Vec2 frameOffset_{0.0f, -21.0f};
    IconLevelSprite* ghostBadge_ = nullptr;  // a child, or none
};
