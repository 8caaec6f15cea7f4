#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/CSLoaderEx.h"

class UserMatchValueEx;

// The arena result's layout and its count: the battle's base soul counts up, the bonus
// multiplier and the soul really gained show, and the soul total runs along the class gauge of
// "right_frame" to its new value. Each class boundary crossed plays its rank change (and the
// class reward of a class reached for the first time); the middle rewards marked on the gauge
// above the old best total are paid as the total passes them. In a promotion series the series'
// marks stand in place of the left panel. Built from the standing before the match; the counts
// read the standing the result reply brought.
class ArenaResultSceneLayer : public CSLoaderEx {
public:
    enum State : int { kStateWait = 0, kStateBaseCount = 1, kStateBonus = 2, kStateTotalCount = 3, kStateEnd = 4 };

    static constexpr const char* kLayoutFile = "csb/arena/ArenaResultScene.csb";
    static constexpr float kStateDelay = 1.0f;
    static constexpr int kCountFrames = 30;
    static constexpr const char* kChangeStateKey = "change state";
    // nodes
    static constexpr const char* kLeftFrame = "left_frame";
    static constexpr const char* kPromotionFrame = "promotion_frame";
    static constexpr const char* kRightFrame = "right_frame";
    static constexpr const char* kGauge = "right_frame.gauge";
    static constexpr const char* kClassIconNode = "left_frame.class_icon_node";
    static constexpr const char* kCharacterNode = "left_frame.character_node";
    static constexpr const char* kBaseSoulNum = "left_frame.frame1.num";
    static constexpr const char* kMultiplierNum = "left_frame.frame2.num";
    static constexpr const char* kGainedSoulNum = "left_frame.frame3.num";
    static constexpr const char* kNextRankSoulNum = "right_frame.next_rank_soul.num";
    static constexpr const char* kTotalSoulNum = "right_frame.total_soul.num";
    static constexpr const char* kPromotionMessage = "promotion_frame.message";
    // The series' battle slots the layout holds ("icon1" to "icon5").
    static constexpr int kPromotionSlots = 5;
    // gauge marks
    static constexpr const char* kMarkImage = "image/UI/arena/match_line02.png";
    static constexpr const char* kRewardIconImage = "image/UI/arena/match_icon03.png";
    static constexpr float kRewardIconShift = 0.45f;
    // texts
    static constexpr const char* kBaseTitle = "バトル評価";
    static constexpr const char* kGainedTitle = "獲得ソウル";
    static constexpr const char* kSoulUnit = "ソウル";
    static constexpr const char* kRankUpRewardTitle = "ランクアップ";
    static constexpr const char* kMiddleRewardTitle = "過程";
    static constexpr float kClassIconScale = 0.6f;
    static constexpr float kCharacterScale = 0.25f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.2f;

    // The bonuses by their node names, in the order the layer shows them.
    struct Bonus {
        const char* name;
        bool earned;
    };

    static ArenaResultSceneLayer* create() { return engine::createObject<ArenaResultSceneLayer>(); }
    bool init();
    using CSLoaderEx::init;
    ArenaResultSceneLayer() = default;

    // the count
    void update(float dt) override;
    // The state 0 at once, the asked one after the state delay.
    void setState(int state);
    void updateFirst();
    void updateSecond();
    void updateThird();
    // redrawing
    void createNormalResultLayout();
    void createMiddleRewardLayout();
    void createBonusLayout(const std::string& name, bool earned);
    void normalResultRankUpDown();
    // the ends of the animations
    void callbackRankUpDown();
    void callbackReward();

    // "left_frame.<name>_red" and "_white".
    static std::string bonusMarkPath(const std::string& name, bool red);
    // "promotion_frame.icon<k>.win" and ".lose".
    static std::string promotionMarkPath(int battle, bool win);
    // The gauge's fill for a total between the class's threshold and the next: full at the top
    // class (no next threshold).
    static float gaugeFraction(float total, int classThreshold, int nextClassThreshold);

    int getState() const { return state_; }
    int baseSoul() const { return baseSoul_; }
    int shownBaseSoul() const { return shownBaseSoul_; }
    float multiplier() const { return multiplier_; }
    int gainedSoul() const { return gainedSoul_; }
    int targetTotal() const { return targetTotal_; }
    int shownTotal() const { return shownTotal_; }
    int shownClass() const { return shownClass_; }
    int step() const { return step_; }
    int nextClassThreshold() const { return nextClassThreshold_; }
    int classThreshold() const { return classThreshold_; }
    bool isPromotion() const { return promotion_; }
    const std::vector<engine::Node*>& gaugeMarks() const { return gaugeMarks_; }
    const std::map<int, std::string>& middleRewards() const { return middleRewards_; }

private:
    // The standing as the user table holds it now (an empty one before any load).
    static const UserMatchValueEx& standing();
    // Shows the promotion series' marks of the battles played and of this match.
    void createPromotionLayout(const UserMatchValueEx& before, std::vector<std::string>& hidden);
    // A one-shot animation over the layer; the count waits in state 0 until it ends.
    void play(engine::Node* flash);

    float stateDelay_ = kStateDelay;
    int countFrames_ = kCountFrames;
    int baseSoul_ = 0;
    float multiplier_ = 1.0f;
    int shownBaseSoul_ = 0;
    int gainedSoul_ = 0;
    int targetTotal_ = 0;
    int nextClassThreshold_ = 0;
    int classThreshold_ = 0;
    int shownTotal_ = 0;
    int shownClass_ = 0;
    int oldBestClass_ = 0;
    int oldMaxPoint_ = 0;
    int state_ = kStateWait;
    std::function<void()> refresh_;
    int step_ = 0;
    bool world_ = false;
    bool promotion_ = false;
    // Children of "right_frame", removed when the class changes.
    std::vector<engine::Node*> gaugeMarks_;
    // Reward point -> reward text; paid in ascending point order.
    std::map<int, std::string> middleRewards_;
};
