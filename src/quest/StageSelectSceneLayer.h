#pragma once

#include <string>
#include <vector>

#include "ui/CSLoaderEx.h"

// The stage map's screen: the area's name, the quest-list frame that slides in from the right,
// the dimming mask, the key-character and event buttons, the campaign banner with its countdown
// (kept up to date every frame) and the map's scroll view "scroll_view".
class StageSelectSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/StageSelectScene.csb";
    static constexpr uint8_t kMaskOpacity = 128;

    static StageSelectSceneLayer* create() { return engine::createObject<StageSelectSceneLayer>(); }
    bool init();
    StageSelectSceneLayer() = default;

    static void setVipRank(std::vector<std::string>& names);
    void setCampaignView();
    void update(float dt) override;
    void questSelectStart();
    void questSelectCancel();
    void questTableFrameIn();
    void questTableFrameOut();
    void setMaskFade(uint8_t opacity);
    void scrollToPosition(float duration, const engine::Vec2& point, float rate);

    const engine::Vec2& questTableInPosition() const { return questTableIn_; }
    const engine::Vec2& questTableOutPosition() const { return questTableOut_; }
    float fadeTime() const { return fadeTime_; }
    float slideTime() const { return slideTime_; }

private:
    bool currentStageIsSideStory() const;

    engine::Vec2 questTableIn_;
    engine::Vec2 questTableOut_;
    engine::Vec2 keyCharacterIn_;
    engine::Vec2 keyCharacterOut_;
    float fadeTime_ = 0.4f;
    float slideTime_ = 0.15f;
};
