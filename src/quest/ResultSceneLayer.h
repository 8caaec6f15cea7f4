#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/CSLoaderEx.h"

class FlashLevelUp;
class FlashRewardBox;
class PopUpEsotericLevelUp;
class PopUpLevelUp;

// The result screen's content: the base figures counting up (clear turn, overkills, money,
// experience), the rank bonus, the player's experience gauge with the party's skill gauges, the
// level-up banner and popup, the esoteric level-up, the reward boxes, the supporter's bond gauge
// or the friend-request offer, the invasion result and the end flag the scene polls. Built before
// the result is sent: what it reads while building is the state before the result, and the later
// steps read the tables again once the reply has updated them. Touches arrive through skip.
class ResultSceneLayer : public CSLoaderEx {
public:
    static constexpr const char* kLayoutFile = "csb/story/ResultScene.csb";
    static constexpr int kGaugeFrames = 120;
    static constexpr int kTurnFrames = 15;
    static constexpr int kOverKillFrames = 15;
    static constexpr int kMoneyFrames = 30;
    static constexpr int kExpFrames = 30;
    static constexpr int kCountStart = -7;
    static constexpr float kBonusDelay = 1.2f;
    static constexpr float kGaugeDelay = 0.5f;
    static constexpr float kLevelUpPopupHold = 30.0f;
    static constexpr float kBaseBoxInterval = 0.1f;
    static constexpr float kSpecialBoxInterval = 1.0f;
    static constexpr float kFrameMoveTime = 0.3f;
    static constexpr float kFrameMoveDistance = 100.0f;
    static constexpr float kEndDelay = 1.0f;
    static constexpr float kTutorialDelay = 0.4f;
    static constexpr int kSkillLevelCap = 5;
    static constexpr const char* kBondText = "との絆が深まった。";

    // Wait states: what a touch does next.
    enum WaitState : int { kWaitRunning = 0, kWaitGaugeDone = 1, kWaitBoxesOpen = 2 };

    // One figure counting up from 0 to its target.
    struct GetNumberData {
        std::string path;
        int target = 0;
        int frames = 0;
    };
    // A level gauge: the player's, or the supporter's bond.
    struct LevelData {
        int maxLevel = 0;
        int level = 0;
        int levelUps = 0;
        float exp = 0;
        float addExpPerFrame = 0;  // 0 while the gauge is idle
        float finalExp = 0;
        float nextExp = 0;
        float addExp = 0;
        // The total experience a level needs.
        std::function<int(int)> expOfLevel;
    };
    // One party character's skill gauge.
    struct SkiiExpGaugeData {
        float skillExp = 0;
        float targetSkillExp = 0;
        float addPerFrame = 0;
        int skillLevel = 0;
        int finalSkillLevel = 0;
        std::string gaugePath;
    };

    static ResultSceneLayer* create() { return engine::createObject<ResultSceneLayer>(); }
    ResultSceneLayer();
    ~ResultSceneLayer() override;
    bool init();

    // the scene's calls
    // Starts the front count-up; false when none is left.
    bool startBaseFrame();
    // Opens the boxes still closed once the reward step has begun.
    void openRewardBox();
    // A touch on the screen.
    void skip();
    bool getEndFlg() const { return endFlg_; }
    void update(float dt) override;

    // the steps, each started by the one before
    void startBonus();
    void startLevel(LevelData& data);
    void updateLevel(LevelData& data, const std::string& path, const std::function<void()>& done);
    void setLevelData(LevelData& data, const std::string& path);
    void updateSkillGauge();
    void createLevelUpFlash();
    void callbackLevelUpFlashFirstLoop();
    void callbackLevelUpPopUpEnd();
    void startEsoteric();
    void callbackEsotericLevelUpPopup();
    void startReward();
    // Opens the front box of `boxes` after `interval`, takes it off, and goes on with the rest;
    // `done` runs once the list is empty.
    void openBaseRewardBox(std::vector<FlashRewardBox*>& boxes, float interval, std::function<void()> done);
    void openSpecialRewardBox();
    void startFriend();
    void end();

    // what the sequence holds (tests read the running figures)
    int waitState() const { return waitState_; }
    bool isRewardStep() const { return rewardStep_; }
    float bonusRate() const { return bonusRate_; }
    const std::deque<GetNumberData>& countUps() const { return countUps_; }
    int counter() const { return counter_; }
    const LevelData& playerLevel() const { return playerLevel_; }
    const LevelData& supportLevel() const { return supportLevel_; }
    const std::map<int, SkiiExpGaugeData>& skillGauges() const { return skillGauges_; }
    const std::vector<FlashRewardBox*>& baseRewardBoxes() const { return baseBoxes_; }
    const std::vector<FlashRewardBox*>& specialRewardBoxes() const { return specialBoxes_; }
    // The boxes still closed.
    const std::vector<FlashRewardBox*>& closedBaseRewardBoxes() const { return closedBaseBoxes_; }
    const std::vector<FlashRewardBox*>& closedSpecialRewardBoxes() const { return closedSpecialBoxes_; }
    int supportUserId() const { return supportUserId_; }
    PopUpLevelUp* levelUpPopup() const { return levelUpPopup_; }
    PopUpEsotericLevelUp* esotericPopup() const { return esotericPopup_; }
    FlashLevelUp* levelUpFlash() const { return levelUpFlash_; }

private:
    void updateBaseFrame();
    void finishCountUps();
    void finishGauge(LevelData& data, const std::string& path, const std::function<void()>& done);
    void supportGaugeDone();
    void showBondRewards();
    void setEndFlgLater();
    void fadeFrameIn(const std::string& path, const engine::Vec2& from);
    void attachTutorialLater(float delay);
    int mainStep() const;

    std::deque<GetNumberData> countUps_;
    int counter_ = 0;
    int step_ = 0;
    LevelData playerLevel_;
    LevelData supportLevel_;
    std::map<int, SkiiExpGaugeData> skillGauges_;
    float bonusRate_ = 0;
    int moneyGained_ = 0;
    int actptMaxBefore_ = 0;
    int statusPtBefore_ = 0;
    int friendMaxBefore_ = 0;
    int esotericLevelBefore_ = 0;
    std::vector<FlashRewardBox*> baseBoxes_;     // under the reward frame
    std::vector<FlashRewardBox*> specialBoxes_;  // under the reward frame
    // Unopened boxes, consumed as they open.
    std::vector<FlashRewardBox*> closedBaseBoxes_;
    std::vector<FlashRewardBox*> closedSpecialBoxes_;
    // A new opening chain makes the pending steps of an older one stale.
    int boxChain_ = 0;
    int boxKeyCounter_ = 0;
    int supportUserId_ = 0;
    std::string supportName_;
    std::vector<int> invasionClearsBefore_;
    int waitState_ = kWaitRunning;
    bool rewardStep_ = false;
    bool endFlg_ = false;
    bool countingUp_ = false;
    PopUpLevelUp* levelUpPopup_ = nullptr;          // a child
    PopUpEsotericLevelUp* esotericPopup_ = nullptr;  // a child
    FlashLevelUp* levelUpFlash_ = nullptr;          // a child while it plays
};
