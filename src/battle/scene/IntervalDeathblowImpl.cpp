/*
 * Plays the scene between waves in which one party member loses its head, and a timed prompt
 * decides how it ends. It is a chain in which the end of an action, movie or delay starts the next
 * method, so a link that never calls back would stop the battle there. init must have returned
 * true before startAction, because the steps use chosen_ without a null check. A prompt answered
 * in time damages the enemies and runs through the kick, the flight and the pick-up to the next
 * turn; otherwise failure takes a short way back. head_ and commander_ may be null throughout, and
 * the steps then keep going without them.
 */
#include "battle/scene/IntervalDeathblowImpl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleScreen.h"
#include "battle/view/ActionButtonLWF.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/Character.h"
#include "data/master/CharacterMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"
#include "engine/Director.h"
#include "engine/Invoke.h"
#include "engine/Jump.h"
#include "engine/Loop.h"
#include "engine/Move.h"
#include "engine/Parallel.h"
#include "engine/RandomSource.h"
#include "engine/Rotate.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "ui/Emotion.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldStageEffect.h"
#include "ui/LWFNodeEx.h"

namespace {

// Cap of the blow as a share of the enemy's maximum HP.
constexpr float kEnemyDamageRate = 0.3f;
constexpr int kMagicFactor = 5;
// This run and the pick-up run below are passed to the moves as they are, while most other times
// here go through getDuration.
constexpr float kCommanderRunSeconds = 1.4f;
constexpr float kPickUpRunSeconds = 0.3f;
constexpr int kDownVariantMax = 3;
// A total turn, not a speed: it is fitted into the duration given, so the short flight after the
// kick spins the head faster than the entry does.
constexpr float kHeadRotation = 1800.0f;
// The head and the body under it, cut from the character's standing picture, as fractions of
// its size: the pictures draw every member facing right with a round head at the top, just left
// of the centre, and the body below it, at any resolution.
const engine::Rect kHeadCut(0.22f, 0.0f, 0.54f, 0.39f);
// Starts at 0.35 of the height while the head ends at 0.39, so the two pieces overlap and no gap
// shows at the joint.
const engine::Rect kNeckCut(0.29f, 0.35f, 0.40f, 0.45f);

// Returns null when the picture cannot be loaded. The fractions become whole pixels: on a 200 by
// 300 picture the head is cut at (44, 0) with size 108 by 117, and the body at (58, 105) with size
// 80 by 135.
engine::Sprite* cutOf(const std::string& picture, const engine::Rect& cut) {
    engine::Texture* texture = engine::TextureCache::shared().load(picture);
    if (!texture) return nullptr;
    const engine::Size size = texture->pixelSize();
    // Texture rectangles are pixels here: the engine divides by the content scale itself.
    return engine::Sprite::createWithTexture(
        texture, engine::Rect(std::round(cut.minX() * size.width), std::round(cut.minY() * size.height),
                              std::round(cut.size.width * size.width), std::round(cut.size.height * size.height)));
}

engine::Size visibleSize() { return engine::Director::shared().visibleSize(); }

}  // namespace

IntervalDeathblowImpl::IntervalDeathblowImpl(BattleScreen* scene, BattleManager* manager)
    : scene_(scene), manager_(manager) {}

const char* IntervalDeathblowImpl::cheerMotion(int gender) {
    // Only two genders name a cheer; any other takes the first one's, so the pick-up still follows.
    return gender == 1 ? "hurray2" : "joy2";
}

// Decides whether the scene takes place and collects its cast. False means that there is no party
// on screen or that nobody was drawn; the caller must not go on to startAction then.
bool IntervalDeathblowImpl::init() {
    const auto& nodes = scene_->getCharacterNodes();
    auto partyNodes = nodes.find(BattleBase::kCharaTypeParty);
    if (partyNodes == nodes.end() || partyNodes->second.empty()) return false;
    for (const auto& [uniqueId, node] : partyNodes->second) {
        // Nodes can outlast their characters here, so members the rules no longer know are left
        // out of both the draw and the later animations.
        if (manager_->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) party_[uniqueId] = node;
    }
    // The commander is optional: the first one found is taken, and without one the kick is played
    // by nobody.
    if (auto commanders = nodes.find(BattleBase::kCharaTypeOwnCommander);
        commanders != nodes.end() && !commanders->second.empty()) {
        commander_ = commanders->second.begin()->second;
    }
    // Walked in unique-id order, so that a seed picks the same member every time.
    std::map<int, Character*> ordered(party_.begin(), party_.end());
    for (const auto& [uniqueId, node] : ordered) {
        const CharacterMasterValueEx& row =
            *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(node->getCharacterId());
        // Each matching thema makes its own draw from the battle's stream, even after a member is
        // chosen. Moving or skipping a draw would shift the later results of the same seed.
        for (int themaId : row.thema_id_list()) {
            const ThemaMasterValue& thema = *ThemaMaster::getOrCreate()->getValueFromPrimaryKey(themaId);
            if (thema.name() != kUndyingThemaName) continue;
            const int draw =
                static_cast<int>(engine::RandomSource::shared().uniformInt(1, 100, BattleScreen::kRandomStream));
            if (draw <= kChosenPercent && !chosen_) {
                chosenUniqueId_ = uniqueId;
                chosen_ = node;
                const CharacterStatus* status = manager_->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
                // Kept now for blowDamage; a member without a status adds 0.
                chosenAttack_ = status ? status->getBaseAttack() : 0;
            }
        }
        // Leaves after the first member chosen, so those with higher ids make no draw.
        if (chosen_) return true;
    }
    return false;
}

// Brings the party in while the field scrolls by half a screen. The walk, the scroll, the fall and
// the head's spin all end at t, which is also when the prompt is scheduled.
void IntervalDeathblowImpl::startAction() {
    const float t = scene_->getDuration(1.0f);
    const float width = visibleSize().width;
    if (scene_->getScaffold()) scene_->getScaffold()->start(t, -0.5f * width);
    if (scene_->getFieldStageEffect()) scene_->getFieldStageEffect()->start(t, -0.5f * width);
    auto walkInPlace = [t](Character* node, const engine::Vec2& place) {
        node->runAction(engine::Series::create(
            {engine::Move::to(t, place), engine::Invoke::create([node] { node->playAttackWait(false); })}));
        node->playWalk();
    };
    for (const auto& [uniqueId, node] : party_) {
        // The chosen member does not walk in with the others: it falls and is moved separately
        // below.
        if (node == chosen_) continue;
        walkInPlace(node, scene_->getCharacterPosition(BattleBase::kCharaTypeParty, node->getPositionId()));
    }
    if (commander_) {
        walkInPlace(commander_,
                    scene_->getCharacterPosition(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderPositionId));
    }
    chosen_->gotoAndPlayMovie("fall_down3");
    // Same distance and time as passed to the scaffold's scroll, so the fallen body keeps its
    // place on the ground.
    chosen_->runAction(engine::Move::by(t, {-0.5f * width, 0}));

    const std::string picture = "image/chara/" + std::to_string(chosen_->getCharacterId()) + "/chara.png";
    head_ = cutOf(picture, kHeadCut);
    if (head_) {
        // Taken before the body's slide has run. The head gets no move of its own, so it stays
        // near this point while the body is carried half a screen to the left.
        head_->setPosition({chosen_->positionX(), chosen_->positionY() + 30});
        head_->setScale(0.7f);
        head_->setVisible(false);
        // Shares the member's parent and depth, so positions of head and characters can be
        // compared directly in the later runs.
        if (engine::Node* parent = chosen_->parent()) parent->addChild(head_, chosen_->localZ());
        // A child of the head, so it moves, spins, scales and hides along with it; depth -1 draws
        // it behind.
        if (engine::Sprite* neck = cutOf(picture, kNeckCut)) {
            neck->setAnchor({0.5f, 1.0f});
            neck->setPosition({0.5f * head_->contentSize().width, head_->contentSize().height});
            head_->addChild(neck, -1);
        }
        const float delay = scene_->getDuration(0.3f);
        // The wait and the spin add up to t: with t at 1.0 and the delay at 0.3, the spin gets
        // 0.7. The clamp keeps the spin's time from going negative.
        head_->runAction(engine::Series::create({engine::Wait::create(delay), engine::Visibility::show(),
                                                 engine::Rotate::by(std::max(0.0f, t - delay), kHeadRotation)}));
    }
    scene_->runDelayTimeCallbackAction(t, [this] { onEndedEntryScroll(); });
}

void IntervalDeathblowImpl::onEndedEntryScroll() {
    ActionButtonLWF* button = ActionButtonLWF::create();
    // Without a prompt nobody could answer, so the scene takes the failure path rather than
    // stopping here.
    if (!button) return failure();
    const engine::Size size = visibleSize();
    button->setPosition({size.width / 2, size.height / 2});
    scene_->getScreenNode()->addChild(button, 255);
    // Real seconds: the prompt does not follow the play speed.
    button->playStandard(kPromptSeconds, [this](ActionButtonLWF*, bool inTime) {
        if (inTime) {
            success();
        } else {
            failure();
        }
    });
}

void IntervalDeathblowImpl::success() {
    // HP is settled before any animation starts, so the result does not depend on how the rest
    // plays.
    damageToEnemy();
    for (const auto& [uniqueId, node] : party_) node->gotoAndPlayMovie("think");
    // With no one to run or nothing to run to, the kick step starts at once; it copes with either
    // being null.
    if (!commander_ || !head_) return onMovedCommander();
    commander_->gotoAndPlayMovie("run2");
    commander_->runAction(engine::Series::create(
        {engine::Move::to(kCommanderRunSeconds, {head_->positionX() - 30, head_->positionY() - 20}),
         engine::Invoke::create([this] { onMovedCommander(); })}));
}

// Applies the blow to the enemies' statuses in the rules, redraws those that have a node, then
// hands the same statuses to the scene's manager. All enemies share the same magic and attack;
// only the cap differs, as it follows each one's maximum HP.
void IntervalDeathblowImpl::damageToEnemy() {
    const UserStatusValueEx* user = UserStatus::getOrCreate()->getValue();
    const int magic = user ? user->getMagic() : 0;
    const int avatarMagic = UserAvatarEquipment::getOrCreate()->getTotalMagic();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    const auto views = rules->getEnemyCharaViewTypes();
    const auto enemies = rules->getCharacterStatus(BattleBase::kCharaTypeEnemy);
    for (const auto& [uniqueId, status] : enemies) {
        if (!status) continue;
        const int damage = blowDamage(status->getHpMax(), magic, avatarMagic, chosenAttack_);
        status->subHp(damage);
        Character* node = scene_->getCharacter(BattleBase::kCharaTypeEnemy, uniqueId);
        // The HP is already taken at this point, so an enemy without a node is still hurt and only
        // its redraw is skipped.
        if (!node) continue;
        // View type 0 stands for enemies missing from the table.
        int viewType = 0;
        if (auto t = views.find(BattleBase::kCharaTypeEnemy); t != views.end() && t->second.count(uniqueId)) {
            viewType = static_cast<int>(t->second.at(uniqueId));
        }
        node->setCharacterStatus(*status, viewType, scene_->createFrameRate(), {0, 0, 0, 0});
    }
    // The scene's copy follows, so that the first turn and the status popup see the new HP.
    manager_->BattleManagerBase::setCharacterStatus(BattleBase::kCharaTypeEnemy, enemies);
}

int IntervalDeathblowImpl::blowDamage(int hpMax, int magic, int avatarMagic, int attack) {
    // The smaller of the cap and the player's strength. With hpMax 1000, magic 20, avatar magic 10
    // and attack 100 the strength is 30 * 5 + 100 = 250, below the cap of 300, so 250 is dealt;
    // with attack 400 it would be 550 and the cap of 300 applies. The cast drops the fraction, so
    // an hpMax of 3 gives 0.
    return std::min(static_cast<int>(static_cast<float>(hpMax) * kEnemyDamageRate),
                    (magic + avatarMagic) * kMagicFactor + attack);
}

void IntervalDeathblowImpl::onMovedCommander() {
    if (commander_) commander_->gotoAndPlayMovie("kick");
    if (head_) {
        // The head waits 0.5 for the kick to land, flies one screen width to the right in 0.3 and
        // leaves a pause of 0.8 before the next step.
        const float flight = scene_->getDuration(0.3f);
        head_->runAction(engine::Series::create(
            {engine::Wait::create(scene_->getDuration(0.5f)),
             engine::Parallel::create({engine::Move::by(flight, {visibleSize().width, 0}), engine::Rotate::by(flight, kHeadRotation)}),
             engine::Wait::create(scene_->getDuration(0.8f)), engine::Invoke::create([this] { onFlewHead(); })}));
        if (LWFNodeEx* ready = LWFNodeEx::create(kReadyLWF)) {
            ready->setScale(0.5f);
            ready->setNormalizedPosition({0.5f, 0.5f});
            head_->addChild(ready);
        }
    } else {
        // 1.6 is the sum of the head's three times above, so the scene keeps its timing without a
        // head.
        scene_->runDelayTimeCallbackAction(scene_->getDuration(1.6f), [this] { onFlewHead(); });
    }
    for (const auto& [uniqueId, node] : party_) {
        // A plain copy for the lambda: structured bindings cannot be captured before C++20.
        Character* member = node;
        // The same 0.5 as the head's wait, so the party, the chosen member included, panics as the
        // head takes off.
        member->runAction(engine::Series::create({engine::Wait::create(scene_->getDuration(0.5f)),
                                                  engine::Invoke::create([member] { member->gotoAndPlayMovie("panic"); })}));
    }
}

void IntervalDeathblowImpl::onFlewHead() {
    for (const auto& [uniqueId, node] : party_) {
        if (node != chosen_) node->gotoAndPlayMovie("frightened");
    }
    if (commander_) commander_->gotoAndPlayMovie("guts_pose");
    // Hidden, not removed: onShook brings the same sprite back in from the right.
    if (head_) head_->setVisible(false);
    // Ten jumps of 0.1 with no travel shake the field for 1.0, as long as the chosen member's run
    // below, and leave it where it was.
    if (scene_->getScaffold()) {
        scene_->getScaffold()->runAction(
            engine::Loop::create(engine::Jump::by(scene_->getDuration(0.1f), {0, 0}, 10.0f, 1), 10));
    }
    // A member the rules no longer know has no place to run to and goes on from where it stands.
    if (!manager_->isCharacterExist(BattleBase::kCharaTypeParty, chosenUniqueId_)) return onShook();
    chosen_->runAction(engine::Series::create(
        {engine::Move::to(scene_->getDuration(1.0f),
                          scene_->getCharacterPosition(BattleBase::kCharaTypeParty, chosen_->getPositionId())),
         engine::Invoke::create([this] { onShook(); })}));
    chosen_->gotoAndPlayMovie("run10");
}

// Scrolls the field a full screen on to the enemies while everyone takes their battle places and
// the head comes in from the right. The times are fractions of u, so they must be changed
// together.
void IntervalDeathblowImpl::onShook() {
    const float u = scene_->getDuration(2.0f);
    const engine::Size size = visibleSize();
    Character* chosen = chosen_;
    // Read before the moves start, as the last one has to lead back here.
    const engine::Vec2 left = chosen->position();
    chosen->runAction(engine::Series::create(
        {engine::Wait::create(u * 0.3f), engine::Invoke::create([chosen] { chosen->gotoAndPlayMovie("fall_down4"); }),
         engine::Move::to(u * 0.5f, {-0.25f * size.width, left.y}),
         engine::Invoke::create([chosen] { chosen->gotoAndPlayMovie("run10"); }), engine::Move::to(u * 0.5f, left)}));
    if (scene_->getScaffold()) scene_->getScaffold()->start(u, -size.width);
    if (scene_->getFieldStageEffect()) scene_->getFieldStageEffect()->start(u, -size.width);
    for (const auto& [type, byId] : scene_->getCharacterNodes()) {
        const auto charaType = static_cast<BattleBase::CharaType>(type);
        for (const auto& [uniqueId, node] : byId) {
            // The chosen member has its own series above; a second move here would pull against
            // it.
            if (node == chosen || !manager_->isCharacterExist(charaType, uniqueId)) continue;
            Character* walker = node;
            std::vector<engine::TimedAction*> steps = {
                engine::Move::to(u, scene_->getCharacterPosition(charaType, walker->getPositionId()))};
            // Party and commander walk and then stand ready, enemies arrive lying down, and any
            // other type is just moved to its place.
            if (charaType == BattleBase::kCharaTypeOwnCommander || charaType == BattleBase::kCharaTypeParty) {
                walker->playWalk();
                steps.push_back(engine::Invoke::create([walker] { walker->playAttackWait(false); }));
            } else if (charaType == BattleBase::kCharaTypeEnemy) {
                walker->setVisible(true);
                walker->viewHpGauge();
                const int variant = static_cast<int>(
                    engine::RandomSource::shared().uniformInt(1, kDownVariantMax, BattleScreen::kRandomStream));
                walker->gotoAndPlayMovie("down" + std::to_string(variant));
                // Remembered until the pick-up, where the variant decides how the enemy gets up.
                fallenEnemies_[walker] = variant;
            }
            walker->runAction(engine::Series::create(steps));
        }
    }
    if (head_) {
        // Drops the body piece and the ready effect, so that the head alone returns.
        head_->removeAllChildren();
        head_->setVisible(true);
        head_->setPosition({2 * size.width, 0.5f * size.height});
        head_->runAction(engine::Move::to(u, {size.width / 2, size.height / 2}));
    }
    scene_->runDelayTimeCallbackAction(u * 1.4f, [this] { onPickUpHead(); });
}

// Runs the cheer, the run to the head, the pick-up and the run home as nested callbacks, each
// started when the one before it ends.
void IntervalDeathblowImpl::onPickUpHead() {
    if (head_) {
        if (Emotion* balloon = Emotion::create()) {
            head_->addChild(balloon);
            balloon->start(1, 2, 1);
        }
    }
    const int gender = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(chosen_->getCharacterId())->gender();
    Character* chosen = chosen_;
    chosen->gotoAndPlayMovie(cheerMotion(gender), [this, chosen] {
        const engine::Vec2 home = chosen->position();
        // Without a head the member runs to its own place, a move of no distance that still fires
        // the callback the chain needs.
        const engine::Vec2 pickUp = head_ ? engine::Vec2(head_->positionX() - 20, head_->positionY() - 20) : home;
        chosen->gotoAndPlayMovie("run1");
        chosen->runAction(engine::Series::create(
            {engine::Move::to(kPickUpRunSeconds, pickUp), engine::Invoke::create([this, chosen, home] {
                 chosen->gotoAndPlayMovie("pick_up2", [this, chosen, home] {
                     // The enemies rise when the pick-up movie ends: variants 1 and 2 play a
                     // stand-up movie, variant 3 goes straight to its waiting pose.
                     for (const auto& [enemy, variant] : fallenEnemies_) {
                         if (variant == kDownVariantMax) {
                             enemy->playAttackWait(false);
                         } else {
                             enemy->gotoAndPlayMovie("stand_up2");
                         }
                     }
                     fallenEnemies_.clear();
                     chosen->gotoAndPlayMovie("run1");
                     // Turned to the left for the run home and back to the right on arrival,
                     // before the battle goes on.
                     chosen->setDirection(CharaUtil::kDirectionLeft);
                     chosen->runAction(engine::Series::create(
                         {engine::Move::to(kPickUpRunSeconds, home), engine::Invoke::create([this, chosen] {
                              chosen->playAttackWait(false);
                              chosen->setDirection(CharaUtil::kDirectionRight);
                              onFinish();
                          })}));
                 });
                 // Runs as the pick-up movie starts, not when it ends. The pointer is cleared with
                 // the removal because the scene graph may free the node.
                 if (head_) {
                     head_->removeFromParent();
                     head_ = nullptr;
                 }
             })}));
    });
}

void IntervalDeathblowImpl::onFinish() {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    // Captures the scene and not this object, so the count can call it later without relying on
    // the presentation.
    auto next = [scene = scene_] { scene->startTurnAfterDeathblow(); };
    // The wave count is an extra: without it the turn starts right away.
    if (!scene_->getBattleCountLWF()) return next();
    scene_->getBattleCountLWF()->start(rules->getNowBattleNum(), rules->getBattleNumMax(), next);
}

// The way out for a late answer or a prompt that could not be made. No HP is touched; the member
// stands up, fetches its head, and the scene resumes the interval instead of starting the turn
// itself.
void IntervalDeathblowImpl::failure() {
    Character* chosen = chosen_;
    chosen->gotoAndPlayMovie("stand_up1", [this, chosen] {
        const engine::Vec2 pickUp =
            head_ ? engine::Vec2(head_->positionX() - 30, head_->positionY() - 20) : chosen->position();
        chosen->gotoAndPlayMovie("run1");
        chosen->runAction(engine::Series::create(
            {engine::Move::to(scene_->getDuration(0.4f), pickUp), engine::Invoke::create([this, chosen] {
                 chosen->gotoAndPlayMovie("pick_up2");
                 if (head_) {
                     head_->removeFromParent();
                     head_ = nullptr;
                 }
                 // Leaves 2.0 for the pick-up movie, whose end is not awaited here, unlike in
                 // onPickUpHead.
                 scene_->runDelayTimeCallbackAction(scene_->getDuration(2.0f), [scene = scene_] { scene->continueIntervalAfterDeathblow(); });
             })}));
    });
}
