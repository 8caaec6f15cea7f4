#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"

class LWFNodeEx;
class LabelEx;

// The reward flash of the login-bonus sheets: one reward at a time with its icon, a headline and
// its name, for today's, tomorrow's and the special reward. The owner reads `playing` before it
// asks for the next segment; an end operation's callback runs on an update after the segment is
// over, never inside it, and at most once.
class LoginBonusRewardPlayer : public engine::Layer {
public:
    static constexpr const char* kFile = "flash/lwf/reward/reward.lwf";
    static constexpr const char* kIconImage = "graphic_icon_special.png";
    static constexpr const char* kTodayHeadline = "本日のログインボーナス";
    static constexpr const char* kSalariedHeadline = "有給申請完了!!";
    static constexpr const char* kNextHeadline = "明日のログインボーナス";
    // The last frame of the special segment ("start4").
    static constexpr int kSpecialEndFrame = 536;
    static constexpr float kLabelFade = 0.15f;

    // creation
    static LoginBonusRewardPlayer* create();
    bool init() override;
    LoginBonusRewardPlayer() = default;

    // segments
    void startTodayReward(const std::string& reward, bool salaried);
    void startNextReward(const std::string& reward);
    void startSpecialReward(const std::string& imagePath);
    void endTodayReward(std::function<void()> callback);
    void endNextReward(std::function<void()> callback);
    void endSpecialReward(std::function<void()> callback);
    void skipSpecialReward();

    void update(float dt) override;

    LWFNodeEx* lwfNode = nullptr;  // a child
    LabelEx* infoLabel = nullptr;  // a child, made on first use
    LabelEx* nameLabel = nullptr;  // a child, made on first use
    bool playing = false;
    std::string infoText;
    std::string nameText;
    std::function<void()> endCallback;

private:
    void replaceIcon(const std::string& imagePath);
    void playFlash(const std::string& label);
    void startInfoLabel(const std::string& text);
    void startNameLabel(const std::string& text);
    void endInfoLabel();
    void endNameLabel();
    float nodeScale() const;
};
