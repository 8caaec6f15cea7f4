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

// The battle result screen as its states see it: the step machine they drive, the nodes they
// count and open on, and the touch handler they install. BattleResultScene answers it, so that
// the states never name the screen's own type and the screen includes them one way.
class BattleResultScreen : public BattleSceneBase<BattleResultScreen> {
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

    // touch: the state's handler while it has one
    virtual void setOnTouchBegan() = 0;
    virtual void setTouchHandler(std::function<void()> handler) = 0;
    virtual void clearTouchHandler() = 0;

    // nodes
    virtual engine::Sprite* getFrameSprite() const = 0;
    virtual engine::Sprite* getExpGaugeSprite() const = 0;
    virtual const engine::Size& getExpGaugeSpriteSize() const = 0;
    virtual engine::Sprite* getValueSprite() const = 0;
    virtual std::map<int, NumberLabel*> getNumberLabels() const = 0;
};
