// BattleMainScene's action playback: the turn's records played one at a time from the front of
// the playback list, and the views every action sequence shows its results with.
#include <algorithm>
#include <cmath>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/HitData.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/Character.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/GimmickLWF.h"
#include "battle/view/ItemDropLWF.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"

namespace {

constexpr auto kSubEffectGimmick = static_cast<PHPDefine::SubEffectType>(8);
constexpr auto kSubEffectHeal = static_cast<PHPDefine::SubEffectType>(10);
constexpr auto kSubEffectGimmickDown = static_cast<PHPDefine::SubEffectType>(7);
// The gimmicks' heal and gauge rise, in percent of the maximum HP and in gauge points.
constexpr int kGimmickHealPercent = 30;
// A float in gauge points, which gimmick 4 hands to addSkillGauge for an actor on the player's
// side only.
constexpr float kGimmickSkillGauge = 30.0f;
// An actor this close to home steps back instead of running.
constexpr int kStepBackDistance = 10;

// Goes by side rather than by exact type, so the callers need not list every type that belongs to
// the player.
bool isSidePlayer(BattleBase::CharaType type) {
    return BattleBase::getSideType(type) == BattleBase::kSideTypePlayer;
}

// Truncated, not rounded: an offset of (3, 4) gives 5, and anything less than one unit gives 0,
// which actionComplete takes as already at home.
int truncatedDistance(const engine::Vec2& from, const engine::Vec2& to) {
    return static_cast<int>(std::hypot(to.x - from.x, to.y - from.y));
}

// A series of the steps, the empty ones (a zero wait) left out.
engine::Series* seriesOf(std::vector<engine::TimedAction*> steps) {
    // Callers write an optional step as nullptr inside their braces, so the list is compacted
    // before the series is built. The vector is taken by value and the caller's own list keeps its
    // entries.
    steps.erase(std::remove(steps.begin(), steps.end(), nullptr), steps.end());
    return engine::Series::create(steps);
}

}  // namespace

// ---- what every step reads

OrderData* BattleMainScene::getCurrentOrderData() const {
    // The front record is the one in play. It stays there until actionComplete deletes it, so
    // every step can fetch it again instead of storing it.
    const std::vector<OrderData*> records = BattleManager::getOrCreate()->getOrderData();
    return records.empty() ? nullptr : records.front();
}

// Fetches the record and leaves the scene without a next state while its animations run; a
// callback or a later step sets that state. The clearing has to come first, because done last it
// would wipe out the turn end chosen for an empty list.
const OrderData* BattleMainScene::recordInPlay() {
    setSceneState(nullptr);
    const OrderData* record = getCurrentOrderData();
    // Without a record there is nothing to play: the turn ends.
    if (!record) setSceneState(&BattleMainScene::turnEndInit);
    // On null the next state is already set, so the caller only has to return.
    return record;
}

// The answer is always the party or the enemy group, also when the actor is a commander or the
// friend.
BattleBase::CharaType BattleMainScene::getTargetCharaType(BattleBase::CharaType actorType) {
    return isSidePlayer(actorType) ? BattleBase::kCharaTypeEnemy : BattleBase::kCharaTypeParty;
}

// Searches by type and then by id. A missing type, a missing id and a null status all count as not
// charging, so callers may pass characters the map does not hold.
bool BattleMainScene::isCharging(const OrderDataBase::StatusMap& statuses, BattleBase::CharaType type, int uniqueId) {
    auto byType = statuses.find(type);
    if (byType == statuses.end()) return false;
    auto it = byType->second.find(uniqueId);
    if (it == byType->second.end() || !it->second) return false;
    const int state = it->second->getSkillState();
    // States 0 and 3 are the idle ones; every other value, such as 1 or 2, counts as charging.
    return state != 0 && state != 3;
}

// The friend is a single node kept outside the lookup, so its id is ignored here. Either branch
// can give null and the callers check for it.
Character* BattleMainScene::getActorCharacter(BattleBase::CharaType type, int uniqueId) const {
    return type == BattleBase::kCharaTypeFriend ? friend_ : getCharacter(type, uniqueId);
}

int BattleMainScene::getCharacterZOrderCenter() const {
    // Uses find instead of the index operator, which would insert an entry and cannot be used in a
    // const method. A side or slot that is not there gives 0.
    auto side = sideZOrders_.find(BattleBase::kSideTypePlayer);
    if (side == sideZOrders_.end()) return 0;
    auto z = side->second.find(3);
    return z == side->second.end() ? 0 : z->second;
}

engine::Vec2 BattleMainScene::getCharacterPositionCenterByCharaType(BattleBase::CharaType type) const {
    // Position 3 is the same slot getCharacterZOrderCenter reads, so change the two together.
    return getCharacterPosition(type, 3);
}

float BattleMainScene::getMoveDuration(const engine::Vec2& from, const engine::Vec2& to) const {
    // 150 units take 0.5 and 300 take 1.0 before getDuration is applied. The distance is truncated
    // first, so 75.9 units count as 75 and give 0.25.
    return getDuration(static_cast<float>(truncatedDistance(from, to)) / 150.0f * 0.5f);
}

// Works out where an actor stands for its attack and at which depth. Both results are written
// through the references and stay untouched when the needed character is missing or the attack
// type is unknown, so the caller must set them beforehand.
void BattleMainScene::actionPrepareMove(BattleBase::CharaType actorType, int actorId, BattleBase::AttackType attackType,
                                        BattleBase::CharaType targetType, int targetId, int& zOrder,
                                        engine::Vec2& position) {
    Character* actor = getActorCharacter(actorType, actorId);
    switch (attackType) {
        case BattleBase::kAttackType0:
        case BattleBase::kAttackType4:
        case BattleBase::kAttackType5:
            if (!actor) return;
            // These attack types are done from the spot: the actor keeps its place and only rises
            // one level above its own depth.
            position = actor->position();
            zOrder = actor->localZ() + 1;
            return;
        case BattleBase::kAttackType1:
        case BattleBase::kAttackType2: {
            Character* target = getCharacter(targetType, targetId);
            if (!target) return;  // the caller's defaults stay
            const float width = target->getContentSize().width;
            position = target->position();
            // Stands one target width away, on the actor's own side. For a target at x 400 with
            // width 80, a player's actor goes to 320 and an opposing one to 480.
            position.x += isSidePlayer(actorType) ? -width : width;
            zOrder = target->localZ() + 1;
            return;
        }
        case BattleBase::kAttackType3:
            position = getCharacterPositionCenter();
            // The depth comes from the player side's centre slot, whichever side is acting.
            zOrder = getCharacterZOrderCenter() + 1;
            return;
        default:
            return;
    }
}

// ---- the loop

void BattleMainScene::actionInit() {
    // Runs once before the records are played. Later records come back to actionStart and not
    // here, so the commanders' charge is started a single time.
    inputState_ = kInputStateAction;
    for (const auto& [side, invoked] : BattleManager::getOrCreate()->getIsEsotericInvoke()) {
        if (invoked != 1) continue;
        const auto type = side == BattleBase::kSideTypePlayer ? BattleBase::kCharaTypeOwnCommander
                                                              : BattleBase::kCharaTypeOpposingCommander;
        // The commander who will use the esoteric this turn gathers power while the others act.
        if (Character* commander = getCharacter(type, BattleBase::kCommanderUniqueId)) commander->playCharge(nullptr);
    }
    setSceneState(&BattleMainScene::actionStart);
}

// Entry point for each record. A record with a gimmick shows that first and then goes on to its
// own action; the others go there directly.
void BattleMainScene::actionStart() {
    const OrderData* record = getCurrentOrderData();
    // A turn without a record has nothing to play: straight to its end.
    if (!record) return setSceneState(&BattleMainScene::turnEndInit);
    if (getActionOrderNode()) getActionOrderNode()->scaleEnlargeOfTop(getDuration(0.5f));
    if (record->getGimmickType() != 0) return actionStartGimmick();
    actionStartCharacter();
}

// Plays the gimmick's effect and then, after a fixed delay, hands the same record to
// actionStartCharacter. The record is not removed here, since its own action is still to come.
void BattleMainScene::actionStartGimmick() {
    const OrderData* record = getCurrentOrderData();
    if (!record) return setSceneState(&BattleMainScene::turnEndInit);
    BattleManager* manager = BattleManager::getOrCreate();
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    Character* actor = getActorCharacter(type, id);
    const int gimmick = static_cast<int>(record->getGimmickType());
    switch (gimmick) {
        case 1:
        case 3:
            if (actor) actor->setViewSubEffect(kSubEffectGimmick, nullptr);
            break;
        case 2:
            if (actor) {
                actor->setViewSubEffect(kSubEffectHeal, nullptr);
                const CharacterStatus* now = manager->getCharacterStatus(type, id);
                // Multiplies before dividing, because 30 / 100 in integers would be 0. A maximum
                // of 1234 HP gives 37020 / 100 = 370, the fraction dropped.
                actor->viewHeal(now ? now->getHpMax() * kGimmickHealPercent / 100 : 0, nullptr);
                if (const CharacterStatus* after = record->getCharacterStatus(type, id)) {
                    // The gauge is set from the status stored in the record, not by adding the
                    // number shown above, so it ends at the HP the record holds.
                    setCharacterHpGauge(actor, {after->getHpMax(), after->getHp()});
                }
            }
            break;
        case 4:
            if (isSidePlayer(type)) addSkillGauge(kGimmickSkillGauge);
            break;
        case 5:
            if (friend_) friend_->playWait();
            break;
        case 6:
            if (friend_) {
                friend_->setPosition(getCharacterPositionCenter());
                friend_->setLocalZ(getCharacterZOrderCenter() + 1);
                friend_->setDirection(CharaUtil::kDirectionRight);
                friend_->setVisible(true);
                // The lambda captures a local copy of the pointer, so it needs no access to the
                // scene. The waiting pose starts only when the magic move has ended.
                Character* support = friend_;
                friend_->playMagicMoveEnd([support] { support->playAttackWait(false); });
            }
            break;
        case 7:
            if (actor) actor->setViewSubEffect(kSubEffectGimmickDown, nullptr);
            break;
        case 8:
            for (const auto& [uniqueId, status] : manager->getCharacterStatus(type)) {
                // Empty entries and characters that no longer exist get no heal; for the rest the
                // amount is taken from each one's own maximum HP.
                if (!status || !status->getIsExist()) continue;
                if (actor) actor->setViewSubEffect(kSubEffectHeal, nullptr);
                if (Character* healed = getCharacter(type, uniqueId)) {
                    healed->viewHeal(status->getHpMax() * kGimmickHealPercent / 100, nullptr);
                }
            }
            break;
        default:
            break;
    }
    // An unlisted gimmick number also gets here, so the playback moves on even if the switch had
    // nothing to show.
    if (gimmickLWF_) gimmickLWF_->start(gimmick, nullptr);
    // The state stays empty until the delay's callback sets it, so the record's own action begins
    // after the gimmick has had its time.
    setSceneState(nullptr);
    runDelayTimeCallbackAction(getDuration(1.0f), [this] { setSceneState(&BattleMainScene::actionStartCharacter); });
}

// Places the friend if the record gives it a part, then starts the record's sequence. Every path
// must reach startSequence exactly once: directly, or for a defending friend through the end of
// its magic move.
void BattleMainScene::actionStartCharacter() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const FriendActionData& support = record->getFriendAction();
    const auto supportType = support.getFriendActionType();

    // Starts the record's own sequence; the friend's defence runs it once the friend guards.
    Callback startSequence = [this] {
        // The record is fetched anew because this may run later, when the friend's move has ended.
        const OrderData* current = getCurrentOrderData();
        if (!current) return setSceneState(&BattleMainScene::turnEndInit);
        switch (current->getActionType()) {
            case BattleBase::kActionTypeSkill:
                return actionStartSkill();
            case BattleBase::kActionTypeRevival:
                return actionStartRevival();
            case BattleBase::kActionTypeDisabled:
                return actionStartDisabled();
            case BattleBase::kActionTypeEsoteric:
                return actionStartEsoteric();
            case BattleBase::kActionTypeAttack: {
                // The under water flag is read from the manager's present status, not from the one
                // stored in the record.
                const CharacterStatus* now = BattleManager::getOrCreate()->getCharacterStatus(
                    current->getActionCharaType(), current->getActionUniqueId());
                if (now && now->getUnderWaterAttack()) return actionStartAttackUnderWater();
                return actionStartAttack();
            }
            default:
                // No sequence plays this record: it must not leave the scene waiting.
                return setSceneState(&BattleMainScene::actionCharacterEnd);
        }
    };

    if (supportType == FriendActionData::kFriendActionTypeNone || !friend_) return startSequence();
    // None means the friend needs no target to stand at. It stays so for a friend with Gimmick2,
    // which charges where it is while the sequence starts at once.
    BattleBase::CharaType group = BattleBase::kCharaTypeNone;
    if (supportType == FriendActionData::kFriendActionTypeGimmick1) {
        group = BattleBase::kCharaTypeEnemy;
    } else if (supportType == FriendActionData::kFriendActionTypeDefense) {
        group = BattleBase::kCharaTypeParty;
    } else if (supportType == FriendActionData::kFriendActionTypeGimmick2) {
        friend_->playCharge(nullptr);
    }
    Character* target = group == BattleBase::kCharaTypeNone ? nullptr : getCharacter(group, support.getTargetUniqueId());
    // If the target is not on the scene the friend is left where it was, and the record still
    // plays.
    if (!target) return startSequence();

    friend_->setLocalZ(target->localZ() + 1);
    friend_->setDirection(CharaUtil::convertDirectionNum(support.getDirection()));
    const engine::Vec2 at = target->position();
    const float width = target->getContentSize().width;
    if (supportType == FriendActionData::kFriendActionTypeDefense) {
        Character* guard = friend_;
        // Replaces the direction taken from the record just above: a defending friend faces right
        // in every case.
        friend_->setDirection(CharaUtil::kDirectionRight);
        // Both captures are copies, as the local callback is gone by the time the move ends. The
        // guard pose is taken before the sequence starts, so the friend is already guarding when
        // the attack comes.
        friend_->playMagicMoveEnd([guard, startSequence] {
            guard->playGuard();
            startSequence();
        });
    }
    // Kept when no position type matches. For a target at x 200 with width 100, defence and
    // Beside2 give 250 and Beside1 gives 100.
    float x = friend_->positionX();
    if (supportType == FriendActionData::kFriendActionTypeDefense ||
        support.getPositionType() == FriendActionData::kPositionTypeBeside2) {
        x = at.x + width * 0.5f;
    } else if (support.getPositionType() == FriendActionData::kPositionTypeBeside1) {
        x = at.x - width;
    }
    // Just above the top edge: the friend drops in from there.
    friend_->setPosition({x, getVisibleSize().height + friend_->getContentSize().height});
    friend_->setVisible(true);
    if (supportType == FriendActionData::kFriendActionTypeDefense) {
        friend_->runAction(engine::Move::to(getDuration(0.1f), {x, at.y}));
        return;  // the magic move's end starts the sequence
    }
    // Only the defending friend has been moved down. One that will attack later waits above the
    // edge while the actor's sequence plays.
    startSequence();
}

// Every sequence ends here, before the actor goes home. It applies the record's esoteric gauge and
// lets a friend with an attack or skill act before actionComplete.
void BattleMainScene::actionCharacterEnd() {
    const OrderData* record = getCurrentOrderData();
    if (!record) return setSceneState(&BattleMainScene::turnEndInit);
    BattleManager* manager = BattleManager::getOrCreate();
    // The qualified name calls the base class version directly, even if BattleManager overrides
    // it.
    manager->BattleManagerBase::setEsotericGauge(record->getEsotericGauge());
    if (getEsotericButton()) {
        // The cast makes this a float division; in integers, every gauge below the maximum would
        // show as 0. A quarter of the maximum gives 25.
        getEsotericButton()->setGaugePercentage(static_cast<float>(record->getEsotericGauge()) /
                                            BattleBase::kEsotericGaugeMax * 100.0f);
    }
    switch (record->getFriendAction().getFriendActionType()) {
        case FriendActionData::kFriendActionTypeGimmick1:
            return setSceneState(&BattleMainScene::actionFriendAttackStart);
        case FriendActionData::kFriendActionTypeGimmick2:
            return setSceneState(&BattleMainScene::actionFriendSkillStart);
        default:
            return setSceneState(&BattleMainScene::actionComplete);
    }
}

// Sends the friend and the actor off at the same time, then waits for the slower one before the
// record is deleted. A record that carries a battle result takes another way: it sets the result,
// goes to the turn end and is not deleted here.
void BattleMainScene::actionComplete() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const FriendActionData& support = record->getFriendAction();
    const auto supportType = support.getFriendActionType();
    const float width = getVisibleSize().width;

    // 1. the friend leaves
    float friendExit = 0.0f;
    // Each branch that moves the friend also sets friendExit to the time it takes; the final wait
    // relies on this.
    if (friend_) {
        Character* f = friend_;
        const bool acted = supportType == FriendActionData::kFriendActionTypeGimmick1 ||
                           supportType == FriendActionData::kFriendActionTypeGimmick2;
        const bool pattern2 = static_cast<int>(support.getAttackPattern()) == 2;
        // A friend that acted with any pattern but 2 vanishes on the spot instead of leaving along
        // the ground.
        if (acted && !pattern2) {
            f->playMagicMove([f] { f->setVisible(false); }, nullptr);
            friendExit = getDuration(1.0f);
        } else if (acted && f->getDirection() != CharaUtil::kDirectionRight) {
            // Leaves backwards past the right edge at twice the usual speed. With a distance of
            // 300 and durations unscaled, the move of 1.0 is halved and the wait adds 0.1, so 0.6
            // in all.
            const engine::Vec2 to(width + f->getContentSize().width, f->positionY());
            const float move = getMoveDuration(f->position(), to);
            f->playStepback();
            f->runAction(seriesOf({engine::Wait::create(getDuration(0.1f)), engine::Move::to(move * 0.5f, to),
                                   engine::Visibility::hide(), engine::Invoke::create([f] { f->playWait(); })}));
            // Must match the wait and the move in the series above, or the next record could start
            // while the friend is still on its way.
            friendExit = move * 0.5f + getDuration(0.1f);
        } else if (acted || supportType == FriendActionData::kFriendActionTypeDefense) {
            // Turns and runs out past the left edge, far enough for its whole width to be hidden.
            const engine::Vec2 to(-f->getContentSize().width, f->positionY());
            const float move = getMoveDuration(f->position(), to);
            f->turnDirection();
            f->playAttackRun();
            f->runAction(seriesOf({engine::Move::to(move, to), engine::Visibility::hide(),
                                   engine::Invoke::create([f] { f->playWait(); })}));
            friendExit = move;
        } else if (f->isVisible()) {
            // Catches a friend left on view without a part in this record's action, for example
            // after gimmick 6.
            f->setPosition({0, 0});
            f->setVisible(false);
        }
    }

    // 2. the actor's state after its action
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    const CharacterStatus* after = record->getCharacterStatus(type, id);
    // An actor whose status is missing from the record counts as not alive and plays its death
    // once home.
    const bool alive = after && after->getIsExist();
    const bool charging = after && isCharging(record->getCharacterStatus(), type, id);

    // 3. after the friend's defence the defended member may strike a pose
    if (supportType == FriendActionData::kFriendActionTypeDefense) {
        const int memberId = support.getTargetUniqueId();
        const CharacterStatus* member = record->getCharacterStatus(BattleBase::kCharaTypeParty, memberId);
        if (member && member->getIsExist()) {
            // A draw of 1 or 2 out of 10 gives the pose, so two times in ten. The draw is made
            // before the node is checked, so the random stream advances the same way whether or
            // not the node is there.
            const int draw = engine::RandomSource::shared().uniformInt(1, 10, kGutsPoseRandomStream);
            Character* node = getCharacter(BattleBase::kCharaTypeParty, memberId);
            if (draw <= 2 && node) {
                // Worked out now and captured by value, because the record may already be deleted
                // when the motion ends.
                const bool memberCharging = isCharging(record->getCharacterStatus(), BattleBase::kCharaTypeParty, memberId);
                node->gotoAndPlayMovie(kGutsPoseMotion, [node, memberCharging] { node->playAttackWait(memberCharging); });
            }
        }
    }

    // 4.-6. the actor goes home
    const BattleBase::ResultType resultType = record->getResultType();
    float moveTime = 0.0f;
    float delay = 0.0f;
    Character* actor = getActorCharacter(type, id);
    if (actor) {
        const engine::Vec2 home = getCharacterPosition(type, actor->getPositionId());
        // Three cases follow. At 0 the actor plays no motion, and the move of zero length only
        // settles it exactly at home; 1 to 9 is a step back with a wait of 0.2 and a move of 0.2;
        // from 10 on it runs, and 300 units take 1.0.
        const int d = truncatedDistance(actor->position(), home);
        if (d > 0 && d < kStepBackDistance) {
            actor->playStepback();
            delay = getDuration(0.2f);
            moveTime = getDuration(0.2f);
        } else if (d >= kStepBackDistance) {
            moveTime = getMoveDuration(actor->position(), home);
            // Turned towards home for the run, away from the opposing side; the last step turns it
            // back.
            actor->setDirection(isSidePlayer(type) ? CharaUtil::kDirectionLeft : CharaUtil::kDirectionRight);
            actor->playAttackRun();
        }
        const bool playerSide = isSidePlayer(type);
        // A zero delay becomes nullptr, which seriesOf drops. The lambda holds plain values
        // instead of the record, so it does not depend on how long the record lives.
        std::vector<engine::TimedAction*> steps = {
            delay > 0 ? engine::Wait::create(delay) : nullptr, engine::Move::to(moveTime, home),
            engine::Invoke::create([actor, alive, charging, playerSide] {
                if (!alive) {
                    actor->playDeath(nullptr);
                } else if (!charging) {
                    // A charging actor is left out here and keeps the pose it has.
                    actor->playAttackWait(false);
                }
                actor->setDirection(playerSide ? CharaUtil::kDirectionRight : CharaUtil::kDirectionLeft);
            })};
        if (resultType != BattleBase::kResultTypeNone) {
            // Added behind the move, so the battle's result is set only once the actor is home and
            // in its final pose.
            steps.push_back(engine::Invoke::create([this, resultType] {
                BattleManager::getOrCreate()->setResultType(resultType);
                setSceneState(&BattleMainScene::turnEndInit);
            }));
        }
        actor->runAction(seriesOf(steps));
        // The home depth applies at once, while the actor is still on its way back.
        actor->setLocalZ(getCharacterZOrder(type, actor->getPositionId()));
    } else if (resultType != BattleBase::kResultTypeNone) {
        // Without an actor node there is no series to carry the result, so it is set directly.
        BattleManager::getOrCreate()->setResultType(resultType);
        return setSceneState(&BattleMainScene::turnEndInit);
    }
    // The record that decided the battle stays at the front for the turn end.
    if (resultType != BattleBase::kResultTypeNone) return;

    // 7. the strip moves on, then the next record
    BattleManager* manager = BattleManager::getOrCreate();
    if (getActionOrderNode()) {
        getActionOrderNode()->redrawWithAnimation(getDuration(ActionOrderNode::kDuration),
                                                  record->getActionOrderSpriteData(),
                                                  manager->toGimmickIconData(record->getLeftGimmickTypes()), nullptr);
    }
    // The longest of the three decides. A move of 1.0 beside a friend's exit of 0.6 waits 1.0, and
    // if nobody moves the wait is still 0.25.
    const float wait = std::max({moveTime + delay, getDuration(0.25f), friendExit});
    runDelayTimeCallbackAction(wait, [this] {
        BattleManager* playing = BattleManager::getOrCreate();
        // The one place where a record leaves the list. Pointers to it must not be used
        // afterwards, and the check for an empty list has to come after this call to see the
        // turn's end.
        playing->deleteOrderDataFirst();
        setSceneState(playing->getOrderData().empty() ? &BattleMainScene::turnEndInit : &BattleMainScene::actionStart);
    });
}

// ---- result views

void BattleMainScene::actionTargetCharaDamageView(BattleBase::CharaType type, int uniqueId,
                                                  const ActionResultData* result, int hitIndex, bool friendDefends,
                                                  const OrderDataBase::StatusMap& statuses) {
    if (!result) return;
    // With three hits the indexes 0 to 2 are valid and 3 shows nothing. The negative test must
    // come before the cast, which would turn -1 into a huge number.
    const std::vector<HitData*> hits = result->getHitData();
    // A hit event past the result's hits has nothing to show.
    if (hitIndex < 0 || static_cast<size_t>(hitIndex) >= hits.size() || !hits[hitIndex]) return;
    const HitData& hit = *hits[hitIndex];
    // The element ailment is hidden while the hit shows; actionTargetCharaResult puts it back from
    // the final result if the target still exists.
    if (Character* node = getCharacter(type, uniqueId)) node->hideElementAilment();
    // Damage, total and remaining HP are taken as stored in the hit; nothing is added up here.
    charaDamage(type, uniqueId, hit.getDamage(), hit.getTotalDamage(), hit.getTargetHp(), hit.getAddSkillGauge(),
                hit.getComboType(), hit.getIsCritical(), friendDefends, isCharging(statuses, type, uniqueId));
}

// Closes the action for one target, after its hits: first whether it still exists, its revival
// turn and its chest, then the ailments it is left with.
void BattleMainScene::actionDamageResult(BattleBase::CharaType type, int uniqueId, ActionResultData* result,
                                         bool charging) {
    if (!result) return;
    charaDamageResult(type, uniqueId, result->getIsExist(), result->getRevivalTurn(), charging, result->getDropChest());
    actionTargetCharaResult(type, uniqueId, result);
}

void BattleMainScene::actionTargetCharaResult(BattleBase::CharaType type, int uniqueId, ActionResultData* result) {
    // A target that no longer exists gets no ailment icons.
    if (!result || !result->getIsExist()) return;
    Character* node = getCharacter(type, uniqueId);
    if (!node) return;
    const ElementAilment element = result->getElementAilment();
    // Type 0 stands for no element ailment and leaves the node as it is.
    if (element.getType() != 0) node->setElementAilmentData(&element);
    const auto others = result->getOthersAilment();
    const auto statusAilments = result->getStatusAilment();
    // One filled list is enough to hand over both; if both are empty the node is not touched.
    if (!others.empty() || !statusAilments.empty()) node->setAilmentData(others, statusAilments);
}

void BattleMainScene::actionTargetCharaSupportView(BattleBase::CharaType type, int uniqueId,
                                                   const ActionResultData* result) {
    if (!result) return;
    Character* node = getCharacter(type, uniqueId);
    if (!node) return;
    // Healing and revival are tested separately, so one result can show both. A heal of 0 brings
    // up no number and does not set the gauge.
    if (result->getHealValue() > 0) {
        node->viewHeal(result->getHealValue(), nullptr);
        setCharacterHpGauge(node, result->getHealHp());
    }
    if (result->getIsRevival()) actionRevive(type, uniqueId, result->getHealHp(), nullptr);
}

// The callback may be empty. Without a node it is run at once, so a sequence waiting for the
// revival still goes on.
void BattleMainScene::actionRevive(BattleBase::CharaType type, int uniqueId, const BattleValue<int>& hp, Callback done) {
    Character* node = getCharacter(type, uniqueId);
    if (!node) {
        if (done) done();
        return;
    }
    // The callback is moved away here, so it must not be used below this line.
    node->playRevival(std::move(done));
    setCharacterHpGauge(node, hp);
    node->hideRevivalFont();
    if (type == BattleBase::kCharaTypeEnemy || type == BattleBase::kCharaTypeOpposingCommander) {
        // A revived enemy's dropped chest, if there is one, is collected as the revival starts.
        if (ItemDropLWF* chest = getChestDrop(uniqueId)) chest->startCollect(nullptr);
    }
}
