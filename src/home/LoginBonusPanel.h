#pragma once

#include <string>

#include "engine/Scene.h"

class LWFNodeEx;
class LoginBonusMessageLayer;
class LoginBonusRewardPlayer;

// What one login-bonus sheet shows: today's day on it, the special reward (an empty name: none
// to show) and today's and tomorrow's rewards as reward strings (an empty next reward: none).
struct LoginBonusPanelSource {
    int day = 0;
    std::string specialImagePath;
    std::string specialName;
    std::string todayReward;
    std::string nextReward;
};

// The steps both login-bonus sheets walk after their stamp: today's reward, the special reward,
// tomorrow's reward and the ending, each advanced by a tap while the reward flash is idle. The
// sheets have no timer or listener of their own: the owner calls `onUpdate` every frame, sets
// `touched` on a touch (it counts for that one update) and reads `finished`.
class LoginBonusPanel : public engine::Layer {
public:
    using Task = void (LoginBonusPanel::*)(float dt);
    using DataSource = LoginBonusPanelSource;

    static constexpr float kEndingDuration = 1.0f;
    static constexpr int kMessageZ = 10;

    // Runs the current step, then forgets the touch.
    void onUpdate(float dt);

    // steps
    void updateTask_TodayReward(float dt);
    void updateTask_SpecialReward(float dt);
    void updateTask_NextReward(float dt);
    void updateTask_Ending(float dt);
    virtual void startNextReward() = 0;
    virtual void startEnding();

    // The message of today's reward ("今日は" first when `today`), of the special and of tomorrow's.
    static std::string todayMessage(const std::string& reward, bool today);
    static std::string specialMessage(const std::string& name);
    static std::string nextMessage(const std::string& reward);

    LWFNodeEx* lwfNode = nullptr;                      // a child
    LoginBonusRewardPlayer* rewardPlayer = nullptr;    // a child, made on demand
    LoginBonusMessageLayer* messageLayer = nullptr;    // a child, made on demand
    Task task = nullptr;
    float elapsed = 0;
    bool touched = false;
    DataSource source;
    bool finished = false;

protected:
    bool initWithFile(const std::string& path);
    template <class Panel>
    void setTask(void (Panel::*step)(float)) { task = static_cast<Task>(step); }
    // Makes and adds the reward flash when there is none yet.
    LoginBonusRewardPlayer* ensureRewardPlayer();
    LoginBonusMessageLayer* ensureMessageLayer();
    void setMessage(const std::string& text);
    // Whether the ending plays the sheet's "end" label.
    virtual bool playsEndLabel() const { return true; }
};
