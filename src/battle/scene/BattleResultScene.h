#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/scene/BattleResultScreen.h"
#include "engine/Geometry.h"

class NumberLabel;
namespace engine {
class Sprite;
}

// A self-contained battle result: a score frame whose counters count up one after another on
// sample values, a stamp, then a row of chests that open one by one onto the items won. Nothing
// of the game's road opens it; its drops are the debug test data's.
class BattleResultScene : public BattleResultScreen {
public:
    // The states, counters, constants and drop provider are BattleResultScreen's.

    static BattleResultScene* create();
    bool init() override;
    BattleResultScene() = default;
    ~BattleResultScene() override;

    // life cycle
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool sceneLoadStateCharaInit();

    // states
    void createSceneStateFunc();

    // touch: the state's handler while it has one
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setOnTouchBegan() override { touchHandler_ = nullptr; }
    void setTouchHandler(std::function<void()> handler) override { touchHandler_ = std::move(handler); }
    void clearTouchHandler() override { touchHandler_ = [] {}; }

    void sceneStateSceneChangeRunning() {}
    void sceneStateGameStartInit() {}
    void sceneStateGameStartRunning() {}
    void callbackNumberLabelEnd() {}

    // nodes
    engine::Sprite* getFrameSprite() const override { return frame_; }
    void setFrameSprite(engine::Sprite* sprite) { frame_ = sprite; }
    engine::Sprite* getExpGaugeSprite() const override { return expGauge_; }
    void setExpGaugeSprite(engine::Sprite* sprite) { expGauge_ = sprite; }
    const engine::Size& getExpGaugeSpriteSize() const override { return expGaugeSize_; }
    void setExpGaugeSpriteSize(const engine::Size& size) { expGaugeSize_ = size; }
    engine::Sprite* getValueSprite() const override { return value_; }
    void setValueSprite(engine::Sprite* sprite) { value_ = sprite; }
    std::map<int, NumberLabel*> getNumberLabels() const override { return labels_; }
    // The CharaViews standing on the result, left to right.
    const std::vector<engine::Node*>& getCharaViews() const { return charaViews_; }
    // The x positions of n standing characters around the centre c.
    static std::vector<float> charaPositions(int count, float centre);

private:
    engine::Sprite* frame_ = nullptr;
    engine::Sprite* expGauge_ = nullptr;
    engine::Size expGaugeSize_;
    engine::Sprite* value_ = nullptr;
    std::map<int, NumberLabel*> labels_;
    std::vector<engine::Node*> charaViews_;
    // null: the scene's own (nothing); otherwise the state's
    std::function<void()> touchHandler_;
};
