#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Value.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class LoginBonusCampaignPanel;
class LoginBonusMonthPanel;

// The day's login-bonus performance over a screen: from the perform reply it queues the newbie
// sheet, each campaign sheet and the monthly sheet, plays them one after the other over a half-
// dark veil that swallows every touch, offers a skip button, and at the end fades out, calls its
// owner back once and removes itself. The special pictures it saved for avatar-set rewards go
// with it.
class LoginBonusPlayer : public engine::ColorLayer {
public:
    struct PerformedData {
        enum Mode { kNewbie = 0, kCampaign = 1, kMonth = 2 };
        Mode mode = kNewbie;
        int day = 0;
        std::string todayReward;
        std::string nextReward;
        std::string specialImagePath;
        std::string specialName;
        bool specialReceivable = false;
        std::vector<std::string> rewards;
        bool specialImageSaved = false;
    };

    static constexpr const char* kSkipImage = "image/UI/conversation/skip.png";
    static constexpr const char* kSpecialPopupKey = "ShowSpecialPopup";
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kSpecialPopupDelay = 1.0f;
    static constexpr uint8_t kVeilOpacity = 128;
    static constexpr int kBandZ = 9999;
    static constexpr int kSkipZ = 10;

    // creation: null when the reply holds nothing to perform
    static LoginBonusPlayer* create(const engine::ValueMap& reply);
    bool initWithSource(const engine::ValueMap& reply);
    LoginBonusPlayer() = default;
    ~LoginBonusPlayer() override;

    // Performs the entry at `performIndex`, or ends the performance past the last one. The owner
    // calls it once after adding the player.
    void playAnimation();

    // the queue
    void onReceiveLoginBonusPerform(const engine::ValueMap& reply);
    void pushPerformedData(PerformedData::Mode mode, const engine::ValueMap& entry);

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onEnterTransitionDidFinish() override;

    const std::vector<PerformedData>& performedData() const { return performedData_; }
    int performIndex() const { return performIndex_; }
    int savedImageCount() const { return savedImageCount_; }
    int specialPopupSetId() const { return specialPopupSetId_; }
    const std::vector<int>& salariedDays() const { return salariedDays_; }
    LoginBonusCampaignPanel* campaignPanel() const { return campaignPanel_; }
    LoginBonusMonthPanel* monthPanel() const { return monthPanel_; }
    engine::Node* skipButton() const { return skipButton_; }

    // Set by the owner before `playAnimation`; runs once, when the performance ends or is skipped.
    std::function<void()> endCallback;

private:
    void addBands();
    void addSkipButton();
    void onSkip();
    void callEndCallback();

    std::vector<PerformedData> performedData_;
    int performIndex_ = 0;
    int savedImageCount_ = 0;
    int specialPopupSetId_ = 0;
    std::vector<int> salariedDays_;
    LoginBonusCampaignPanel* campaignPanel_ = nullptr;  // a child
    LoginBonusMonthPanel* monthPanel_ = nullptr;        // a child
    engine::Node* skipButton_ = nullptr;                // a child
    bool skipped_ = false;
    bool ended_ = false;
    // Lives as long as the player: an icon save that completes later finds it gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
