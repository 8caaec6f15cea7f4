#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "battle/rules/ActionOrderSpriteData.h"
#include "core/PHPDefine.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

class ActionOrderSprite;
class GimmickIcon;

namespace engine {
class Layer;
namespace ui {
class ScrollLayer;
}
}  // namespace engine

// The turn-order strip at the top of the battle screen: a fixed pool of portraits, one per order
// slot, with the stage gimmicks' icons above them in a horizontally scrolling window, animated as
// the order changes, and small standby portraits where a combatant will act after its choice.
// Display only: the order comes from the battle managers.
class ActionOrderNode : public engine::Node {
public:
    using Callback = std::function<void()>;
    using GimmickList = std::vector<std::pair<PHPDefine::BattleGimmickType, int>>;

    static constexpr int kDrawMax = 12;
    static constexpr float kSpriteReduceScale = 0.75f;
    static constexpr float kAdjustPosX = 11.0f;
    static constexpr float kAdjustGimmickIconPosY = 9.0f;
    static constexpr float kStandbyScale = 0.25f;
    static constexpr float kDuration = 0.25f;
    static constexpr float kRedrawDuration = 0.075f;
    static constexpr engine::Size kScrollContentSize{316, 100};
    static constexpr engine::Size kScrollInnerContentSize{364, 100};
    // Scrolling by touch needs more portraits than the window shows.
    static constexpr int kScrollablePortraits = 10;

    static ActionOrderNode* create();
    bool init() override;
    using engine::Node::init;
    ActionOrderNode() = default;
    ~ActionOrderNode() override;

    // the order
    void resetData(const std::vector<ActionOrderSpriteData>& order, const GimmickList& gimmicks);
    void redrawWithStart(float duration, const std::vector<ActionOrderSpriteData>& order, const GimmickList& gimmicks,
                         Callback done);
    // Nothing, not even done, when the new order is longer than the portraits shown.
    void redrawWithAnimation(float duration, const std::vector<ActionOrderSpriteData>& order,
                             const GimmickList& gimmicks, Callback done);
    void scaleEnlargeOfTop(float duration);
    void scaleEnlargeOfNumber(int slot, float duration);
    void stopGimmickIcon();

    // standby portraits (slots 0 to 12)
    void addStandbySprite(unsigned slot, int uniqueId, int characterId);
    void removeStandbySprite(unsigned slot, int characterId);

    // slot geometry in the container
    static engine::Vec2 getSpritePosition(int slot);
    static engine::Vec2 getSpriteStartPosition(int slot);
    static engine::Vec2 getGimmickIconPosition(int slot);
    static engine::Vec2 getGimmickIconStartPosition(int slot);
    engine::Vec2 getStandbySpritePosition(unsigned slot) const;

    engine::ui::ScrollLayer* getScrollView() const { return scroll_; }
    engine::Layer* getContainer() const { return container_; }
    const std::vector<ActionOrderSprite*>& getSprites() const { return sprites_; }
    const std::vector<GimmickIcon*>& getGimmickIcons() const { return gimmickIcons_; }
    const std::map<unsigned, std::vector<ActionOrderSprite*>>& getStandbySprites() const { return standby_; }

private:
    void moveAnimation(float duration, const std::vector<ActionOrderSpriteData>& order, const GimmickList& gimmicks,
                       Callback done);
    void gimmickIconMoveAnimationTop(float duration);
    void resetOffsetAndTouch(int shown);
    void clearStandbySprites();

    engine::ui::ScrollLayer* scroll_ = nullptr;  // a child
    engine::Layer* container_ = nullptr;         // the scroll view's container
    std::vector<ActionOrderSprite*> sprites_;    // the container's children, in slot order
    std::vector<GimmickIcon*> gimmickIcons_;     // the container's children
    std::map<unsigned, std::vector<ActionOrderSprite*>> standby_;  // the container's children
};
