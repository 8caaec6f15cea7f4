#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/rules/DropData.h"
#include "battle/scene/BattleSceneBase.h"
#include "engine/Geometry.h"

class NumberLabel;
namespace engine {
class Sprite;
}

// A self-contained battle result: a score frame whose counters count up one after another on
// sample values, a stamp, then a row of chests that open one by one onto the items won. Nothing
// of the game's road opens it; its drops are the debug test data's.
class BattleResultScene : public BattleSceneBase<BattleResultScene> {
public:
    enum SceneStateType : int { kSceneStateNumberAdd = 1, kSceneStateGetItem = 2 };
    // The counters: clear turns, overkills, bonus, gold, experience, level, experience to the next level.
    enum NumberLabelType : int {
        kNumberLabelClearTurn = 0,
        kNumberLabelOverKill = 1,
        kNumberLabelBonus = 2,
        kNumberLabelGold = 3,
        kNumberLabelExp = 4,
        kNumberLabelLevel = 5,
        kNumberLabelNextExp = 6,
    };
    static constexpr const char* kFontName = "fonts/TT_Stick-B.ttf";
    static constexpr float kLabelFontSize = 14;
    static constexpr int kStartLevel = 402;
    static constexpr int kStartNextExp = 4000;
    static constexpr float kExpGaugeStartRate = 0.2f;

    // Where the result's drops are kept (the debug test data, above this library); without one
    // the scene keeps its own.
    class DropProvider {
    public:
        virtual ~DropProvider() = default;
        virtual std::vector<DropData> getDropData() const = 0;
        virtual void setDropData(const std::vector<DropData>& drops) = 0;
    };
    static void setDropProvider(DropProvider* provider);
    static DropProvider* getDropProvider();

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
    void setOnTouchBegan() { touchHandler_ = nullptr; }
    void setTouchHandler(std::function<void()> handler) { touchHandler_ = std::move(handler); }
    void clearTouchHandler() { touchHandler_ = [] {}; }

    void sceneStateSceneChangeRunning() {}
    void sceneStateGameStartInit() {}
    void sceneStateGameStartRunning() {}
    void callbackNumberLabelEnd() {}

    // nodes
    engine::Sprite* getFrameSprite() const { return frame_; }
    void setFrameSprite(engine::Sprite* sprite) { frame_ = sprite; }
    engine::Sprite* getExpGaugeSprite() const { return expGauge_; }
    void setExpGaugeSprite(engine::Sprite* sprite) { expGauge_ = sprite; }
    const engine::Size& getExpGaugeSpriteSize() const { return expGaugeSize_; }
    void setExpGaugeSpriteSize(const engine::Size& size) { expGaugeSize_ = size; }
    engine::Sprite* getValueSprite() const { return value_; }
    void setValueSprite(engine::Sprite* sprite) { value_ = sprite; }
    std::map<int, NumberLabel*> getNumberLabels() const { return labels_; }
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
