#pragma once

#include <string>
#include <vector>

#include "home/LoginBonusPanel.h"

// The seven-day newbie or campaign sheet: stamps today's day, then walks today's, the special
// and tomorrow's rewards and ends.
class LoginBonusCampaignPanel : public LoginBonusPanel {
public:
    static constexpr const char* kFile = "flash/lwf/login_bonus/login_bonus_week.lwf";
    static constexpr int kDayIcons = 7;
    static constexpr float kStampEndDelay = 0.15f;

    static LoginBonusCampaignPanel* create();
    bool init() override;
    LoginBonusCampaignPanel() = default;

    void play(const DataSource& data, const std::vector<std::string>& rewards, bool isNewbie);

    void updateTask_WaitTodayReward(float dt);
    void updateTask_WaitNextReward(float dt);
    void startNextReward() override;
};
