#pragma once

#include <map>
#include <vector>

#include "battle/scene/BattleResultSceneStateBase.h"

class NumberLabel;

namespace BattleResultSceneState {

// The result's counting: each counter counts up in turn, a tap finishes the running count, the
// experience fills the level gauge through the level table, then the stamp fades in and the frame
// drops away for the chests.
class NumberAdd : public BattleResultSceneStateBase {
public:
    static constexpr float kCountTime = 0.5f;
    static constexpr int kLevelMax = 500;
    static constexpr int kLevelStep = 100;
    static constexpr int kStartExp = 1000;
    static constexpr int kStartExpAdd = 200000;
    static constexpr float kFrameMoveTime = 0.25f;
    static constexpr float kStampFadeTime = 0.5f;
    static constexpr const char* kNextFrame = "image/battle/result/frame2.png";

    explicit NumberAdd(BattleResultScreen* scene);

    // steps
    void start();
    void startCount();
    void lvDirection();
    void value();
    void end();

    // callbacks
    void callbackNumberEnd();
    void callbackValue();
    void callbackEnd();
    void onTouchBegan();

    // What a count adds for a counter type.
    int amountOf(int type) const;
    // The experience level n needs (n x 100), 0 outside the table.
    int levelNeed(int level) const;

    int getLevel() const { return level_; }
    int getExp() const { return exp_; }
    int getExpAdd() const { return expAdd_; }
    int getNextExp() const { return nextExp_; }
    int getGaugeFill() const { return gaugeFill_; }
    size_t getIndex() const { return index_; }
    int getCurrentType() const { return index_ < order_.size() ? order_[index_] : -1; }
    const std::vector<int>& getOrder() const { return order_; }

private:
    void cutGauge();

    std::map<int, NumberLabel*> labels_;
    std::vector<int> order_ = {0, 1, 2, 3, 4, 6};
    size_t index_ = 0;
    int level_ = BattleResultScreen::kStartLevel;
    int exp_ = kStartExp;
    int expAdd_ = kStartExpAdd;
    int stepBase_ = kStartExpAdd;
    int nextExp_ = 0;
    int gaugeFill_ = 0;
    int threshold_ = 0;
    std::map<int, int> levelTable_;
};

}  // namespace BattleResultSceneState
