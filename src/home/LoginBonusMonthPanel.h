#pragma once

#include <string>
#include <vector>

#include "home/LoginBonusPanel.h"

// The monthly sheet: the month's days with their rewards and the days already received (paid-
// leave days with their own stamp); it stamps today and walks the rewards, or plays the paid-
// leave stamps of the login-bonus screen.
class LoginBonusMonthPanel : public LoginBonusPanel {
public:
    static constexpr const char* kFile = "flash/lwf/login_bonus/login_bonus_month.lwf";
    static constexpr const char* kSpecialImage = "graphic_number_icon.png";
    static constexpr float kStampDuration = 1.8f;
    static constexpr float kSalariedStampDuration = 0.1f;

    static LoginBonusMonthPanel* create();
    bool init() override;
    LoginBonusMonthPanel() = default;

    // The owner has assigned `source` before.
    void prepare(int daysInMonth, const std::vector<std::string>& rewards, const std::vector<int>& salariedDays);
    void show();
    void play();
    void playSalaried();
    void playSalaried(int fromDay, int count);
    void reset();

    void updateTask_Stamp(float dt);
    void startNextReward() override;

    bool salariedMode = false;

protected:
    bool playsEndLabel() const override { return !salariedMode; }

private:
    void activate();
};
