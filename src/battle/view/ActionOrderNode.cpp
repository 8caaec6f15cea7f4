/*
 * Lays a fixed pool of portraits and icons out from right to left and animates them between
 * orders. redrawWithStart slides a whole new order in, redrawWithAnimation carries the shown
 * portraits to their new slots, and resetData snaps the pool to an order without motion. Between
 * animations a portrait's index in sprites_ is its slot; moveAnimation breaks that while it runs
 * and ends in resetData to restore it. Icons instead carry a used flag, and their slots are
 * counted from the first unused one.
 */
#include "battle/view/ActionOrderNode.h"

#include "battle/view/ActionOrderSprite.h"
#include "battle/view/GimmickIcon.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Parallel.h"
#include "engine/Scale.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "engine/ui/ScrollLayer.h"

namespace {

// Places the node at its start, stops it, and moves it to its slot after the delay.
void slideIn(engine::Node* node, const engine::Vec2& start, const engine::Vec2& slot, float delay, float move) {
    node->setPosition(start);
    node->stopAllActions();
    node->runAction(engine::Series::create({engine::Wait::create(delay), engine::Move::to(move, slot)}));
}

// The enabled flag is left out of the comparison, so a combatant whose flag alone has changed
// still finds its portrait.
bool sameCombatant(const ActionOrderSpriteData& a, const ActionOrderSpriteData& b) {
    return a.getUniqueId() == b.getUniqueId() && a.getCharacterId() == b.getCharacterId() &&
           a.getSideType() == b.getSideType();
}

}  // namespace

ActionOrderNode* ActionOrderNode::create() { return engine::createObject<ActionOrderNode>(); }

ActionOrderNode::~ActionOrderNode() = default;

bool ActionOrderNode::init() {
    if (!engine::Node::init()) return false;
    container_ = engine::Layer::create();
    scroll_ = engine::ui::ScrollLayer::create(kScrollContentSize, container_);
    if (!container_ || !scroll_) return false;
    scroll_->setDirection(engine::ui::ScrollLayerDirection::Horizontal);
    scroll_->setBounceable(false);
    scroll_->setSwallowTouches(false);
    scroll_->setTouchEnabled(true);
    addChild(scroll_);
    for (int i = 0; i < kDrawMax; ++i) {
        // The data is a placeholder until resetData or redrawWithStart assigns an order. The pool
        // is filled only here, and its index doubles as the slot number.
        ActionOrderSprite* sprite = ActionOrderSprite::create(ActionOrderSpriteData(1, 1, BattleBase::kSideTypePlayer, false));
        if (!sprite) return false;
        sprite->setPosition(getSpritePosition(i));
        sprite->setScale(kSpriteReduceScale);
        container_->addChild(sprite);
        sprites_.push_back(sprite);
    }
    for (int i = 0; i < kDrawMax; ++i) {
        GimmickIcon* icon = GimmickIcon::create(PHPDefine::kBattleGimmickTypeNone, 0);
        if (!icon) return false;
        icon->setPosition(getGimmickIconPosition(i));
        container_->addChild(icon);
        gimmickIcons_.push_back(icon);
    }
    scroll_->setContainer(container_);
    container_->setContentSize(kScrollInnerContentSize);
    scroll_->setContainerSize(kScrollInnerContentSize);
    // Slot 0 lies at the right end of the content, so the content is shifted left to show the
    // start of the order.
    scroll_->setContentOffset({-kScrollInnerContentSize.width, 0}, false);
    return true;
}

// ---- geometry -------------------------------------------------------------------------------------

engine::Vec2 ActionOrderNode::getSpritePosition(int slot) {
    if (slot < 0 || slot >= kDrawMax) return {};
    // Slot 0 is at x 360 and slot 11 at 30. The portraits are anchored at their lower right
    // corner, so x is the right edge.
    return {360.0f - 30.0f * static_cast<float>(slot), 2.0f};
}

engine::Vec2 ActionOrderNode::getSpriteStartPosition(int slot) {
    const engine::Vec2 at = getSpritePosition(slot);
    // Each slot starts 360 to the left of its place: slot 0 at 0, slot 3 at 270 - 360 = -90. All
    // portraits thus travel the same distance and, given equal durations, at the same speed.
    return {at.x - getSpritePosition(0).x, at.y};
}

engine::Vec2 ActionOrderNode::getGimmickIconPosition(int slot) {
    if (slot < 0 || slot >= kDrawMax) return {};
    return {353.0f - 30.0f * static_cast<float>(slot), 24.0f};
}

engine::Vec2 ActionOrderNode::getGimmickIconStartPosition(int slot) {
    return {-30.0f * static_cast<float>(slot), 2.0f};
}

engine::Vec2 ActionOrderNode::getStandbySpritePosition(unsigned slot) const {
    // Slot 11 gives 30 + 15 = 45. Slot 12 is past the pool, so getSpritePosition returns the
    // origin and x becomes 15, which still continues the step of 30. Portraits already in the
    // stack raise y by their scaled height: one 80 high at scale 0.25 adds 20.
    engine::Vec2 at(getSpritePosition(static_cast<int>(slot)).x + 15.0f, 46.0f);
    auto stack = standby_.find(slot);
    if (stack != standby_.end()) {
        for (const ActionOrderSprite* sprite : stack->second) at.y += sprite->contentSize().height * sprite->scaleY();
    }
    return at;
}

// ---- the order ------------------------------------------------------------------------------------

void ActionOrderNode::resetOffsetAndTouch(int shown) {
    scroll_->setContentOffset({-kScrollInnerContentSize.width, 0}, false);
    scroll_->setTouchEnabled(shown > kScrollablePortraits);
}

void ActionOrderNode::clearStandbySprites() {
    for (auto& [slot, stack] : standby_) {
        for (ActionOrderSprite* sprite : stack) sprite->removeFromParent();
    }
    standby_.clear();
}

// Entries beyond the pool are not drawn, and surplus portraits are hidden but still put back in
// their slots. The gimmick list is not used: the icons stay as they are. Standby portraits are
// dropped, since their slots belonged to the previous order.
void ActionOrderNode::resetData(const std::vector<ActionOrderSpriteData>& order, const GimmickList&) {
    int shown = 0;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        ActionOrderSprite* sprite = sprites_[i];
        if (i < order.size()) {
            sprite->setIdAndType(order[i]);
            sprite->setVisible(true);
            ++shown;
        } else {
            sprite->setVisible(false);
        }
        sprite->setPosition(getSpritePosition(static_cast<int>(i)));
        sprite->setScale(kSpriteReduceScale);
        sprite->stopAllActions();
    }
    resetOffsetAndTouch(shown);
    clearStandbySprites();
}

void ActionOrderNode::redrawWithStart(float duration, const std::vector<ActionOrderSpriteData>& order,
                                      const GimmickList& gimmicks, Callback done) {
    float sum = 0;
    int shown = 0;
    for (size_t i = 0; i < sprites_.size(); ++i) {
        ActionOrderSprite* sprite = sprites_[i];
        float delay = 0, move = 0;
        if (i < order.size()) {
            sprite->setIdAndType(order[i]);
            sprite->setVisible(true);
            ++shown;
            // Each portrait waits for the moves before it, so they arrive one after another: at
            // 0.075 seconds each, the third starts at 0.15 and twelve take 0.9 in all. A hidden
            // portrait has no delay or move time and adds nothing to the sum.
            delay = sum;
            move = duration;
        } else {
            sprite->setVisible(false);
        }
        const int slot = static_cast<int>(i);
        sprite->setScale(kSpriteReduceScale);
        slideIn(sprite, getSpriteStartPosition(slot), getSpritePosition(slot), delay, move);
        sum += move;
    }
    resetOffsetAndTouch(shown);
    float iconSum = 0;
    for (size_t i = 0; i < gimmickIcons_.size(); ++i) {
        GimmickIcon* icon = gimmickIcons_[i];
        float delay = 0, move = 0;
        if (i < gimmicks.size()) {
            icon->setType(gimmicks[i].first, gimmicks[i].second);
            // Clearing the flag lets scaleEnlargeOfTop pick this icon again and makes the slot
            // count start from it.
            icon->setIsUsed(false);
            delay = iconSum;
            move = duration;
        } else {
            icon->setVisible(false);
        }
        const int slot = static_cast<int>(i);
        slideIn(icon, getGimmickIconStartPosition(slot), getGimmickIconPosition(slot), delay, move);
        iconSum += move;
    }
    clearStandbySprites();
    if (done) {
        // Drops whatever is still timed on this node, including the delayed reset of
        // moveAnimation, which would otherwise put its older order back. The wait covers the
        // portraits' slides only; the icons run on their own sum.
        stopAllActions();
        runAction(engine::Series::create({engine::Wait::create(sum), engine::Invoke::create(std::move(done))}));
    }
}

// The portraits' running actions stop even if the order is then turned down. The length check is
// needed because moveAnimation only moves portraits that are already there and has none to bring
// in for an extra entry.
void ActionOrderNode::redrawWithAnimation(float duration, const std::vector<ActionOrderSpriteData>& order,
                                          const GimmickList& gimmicks, Callback done) {
    size_t visible = 0;
    for (ActionOrderSprite* sprite : sprites_) {
        sprite->stopAllActions();
        if (sprite->isVisible()) ++visible;
    }
    if (visible >= order.size()) moveAnimation(duration, order, gimmicks, std::move(done));
}

// Going from A, B, C to B, C, A, portrait 0 finds slot 2 and travels over the others, while
// portraits 1 and 2 move straight to slots 0 and 1. The search takes the first match, so two
// portraits of one combatant both head for its earliest slot until the closing reset separates
// them.
void ActionOrderNode::moveAnimation(float duration, const std::vector<ActionOrderSpriteData>& order,
                                    const GimmickList& gimmicks, Callback done) {
    for (size_t j = 0; j < sprites_.size(); ++j) {
        ActionOrderSprite* sprite = sprites_[j];
        const ActionOrderSpriteData data = sprite->getData();
        int slot = -1;
        for (size_t i = 0; i < order.size(); ++i) {
            if (sameCombatant(order[i], data)) {
                slot = static_cast<int>(i);
                break;
            }
        }
        if (slot < 0) {
            // The combatant has left the order: its portrait shrinks and sinks in half the time,
            // then hides, clear of the others still moving up.
            sprite->runAction(engine::Series::create(
                {engine::Parallel::create({engine::Scale::to(duration / 2, 0.0f),
                                           engine::Move::by(duration / 2, {0, -sprite->contentSize().height})}),
                 engine::Visibility::hide()}));
        } else if (slot > static_cast<int>(j)) {
            // Moving back in the order means passing other portraits, so this one rises by its own
            // drawn height, crosses, and comes down, a third of the time each.
            const engine::Vec2 to = getSpritePosition(slot);
            const float raised = sprite->positionY() + sprite->contentSize().height * sprite->scaleY();
            sprite->runAction(engine::Series::create({engine::Move::to(duration / 3, {sprite->positionX(), raised}),
                                                      engine::Move::to(duration / 3, {to.x, raised}),
                                                      engine::Move::to(duration / 3, to)}));
        } else {
            sprite->runAction(engine::Move::to(duration, getSpritePosition(slot)));
        }
    }
    // Only unused icons are numbered, so the first of them closes up to slot 0 however many have
    // been spent.
    int next = 0;
    for (GimmickIcon* icon : gimmickIcons_) {
        if (icon->getIsUsed()) continue;
        icon->runAction(engine::Move::to(duration, getGimmickIconPosition(next++)));
    }
    // The lists are captured by value because the callback runs after the caller's references may
    // have ended. The reset gives portrait i entry i again, restoring index and slot before done
    // is heard.
    runAction(engine::Series::create({engine::Wait::create(duration),
                                      engine::Invoke::create([this, order, gimmicks, done = std::move(done)] {
                                          resetData(order, gimmicks);
                                          if (done) done();
                                      })}));
}

// With no portrait visible the index ends one past the pool, so nothing is enlarged, but the top
// icon still leaves.
void ActionOrderNode::scaleEnlargeOfTop(float duration) {
    int first = 0;
    while (first < static_cast<int>(sprites_.size()) && !sprites_[first]->isVisible()) ++first;
    scaleEnlargeOfNumber(first, duration);
    gimmickIconMoveAnimationTop(duration);
}

void ActionOrderNode::scaleEnlargeOfNumber(int slot, float duration) {
    for (size_t i = 0; i < sprites_.size(); ++i) {
        const int b = static_cast<int>(i);
        engine::Vec2 to = getSpritePosition(b);
        float scale = kSpriteReduceScale;
        if (b == slot) {
            scale = 1.0f;
        } else if (b > slot) {
            // Portraits grow leftwards from their right edge, so those after the enlarged one make
            // room: with slot 0 enlarged, slot 1 goes to 330 - 11 = 319.
            to.x -= kAdjustPosX;
        }
        sprites_[i]->runAction(engine::Parallel::create({engine::Move::to(duration, to), engine::Scale::to(duration, scale)}));
    }
    int used = 0;
    for (const GimmickIcon* icon : gimmickIcons_) used += icon->getIsUsed() ? 1 : 0;
    for (size_t k = 0; k < gimmickIcons_.size(); ++k) {
        // Icons are used up from the front of the pool, so subtracting their count gives the slot:
        // with two used, icon 2 is at slot 0. Used icons get a negative slot and go to the origin.
        const int b = static_cast<int>(k) - used;
        engine::Vec2 to = getGimmickIconPosition(b);
        if (b > slot) to.x -= kAdjustPosX;
        if (b == slot) to.y += kAdjustGimmickIconPosY;
        gimmickIcons_[k]->runAction(engine::Move::to(duration, to));
    }
}

void ActionOrderNode::gimmickIconMoveAnimationTop(float duration) {
    for (GimmickIcon* icon : gimmickIcons_) {
        if (icon->getIsUsed()) continue;
        // The flag is set only once the icon has risen and been hidden. If stopGimmickIcon cuts
        // the move short, the icon stays unused and is the next one picked.
        icon->runAction(engine::Series::create({engine::Move::by(duration, {0, 100}), engine::Visibility::hide(),
                                                engine::Invoke::create([icon] { icon->setIsUsed(true); })}));
        return;
    }
}

void ActionOrderNode::stopGimmickIcon() {
    for (GimmickIcon* icon : gimmickIcons_) icon->stopAllActions();
}

// ---- standby portraits ----------------------------------------------------------------------------

void ActionOrderNode::addStandbySprite(unsigned slot, int uniqueId, int characterId) {
    if (slot > static_cast<unsigned>(kDrawMax)) return;
    ActionOrderSprite* sprite =
        ActionOrderSprite::create(ActionOrderSpriteData(uniqueId, characterId, BattleBase::kSideTypePlayer, false));
    if (!sprite) return;
    sprite->setScale(kStandbyScale);
    // The position must be taken before the portrait joins the stack, or its own height would be
    // counted too.
    sprite->setPosition(getStandbySpritePosition(slot));
    container_->addChild(sprite);
    standby_[slot].push_back(sprite);
}

void ActionOrderNode::removeStandbySprite(unsigned slot, int characterId) {
    auto stack = standby_.find(slot);
    if (stack == standby_.end()) return;
    auto& sprites = stack->second;
    for (auto it = sprites.begin(); it != sprites.end(); ++it) {
        // Matches by character, not by unique id, and removes only the lowest match in the stack.
        if ((*it)->getData().getCharacterId() != characterId) continue;
        (*it)->removeFromParent();
        sprites.erase(it);
        break;
    }
    // An emptied stack is erased, so standby_ lists only slots that hold portraits.
    if (sprites.empty()) standby_.erase(stack);
}
