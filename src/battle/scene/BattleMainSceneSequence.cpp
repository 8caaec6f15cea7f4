// BattleMainScene's action sequences: what each record's action type plays (attack, under-water
// attack, skill charge and invoke, esoteric, revival, disabled) and the friend's attack and skill.
#include <memory>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/rules/SkillData.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/Character.h"
#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/MainEffectNode.h"
#include "battle/view/OverKillLWF.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/SkillInvokeLWF.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Wait.h"
#include "ui/FieldSituation.h"

namespace {

// Turns the record in play into motions, effects and damage views. Attacks run through
// actionAttackFunc, where the motion's hit callbacks show the damage; skills and esoterics meet in
// actionEffectFunc, which spaces the hits itself once the effect has ended. Both take a done
// callback that sets the next scene state: actionCharacterEnd for the record's actor,
// actionComplete for the friend's support. A path that cannot play for want of an actor, target or
// skill still has to reach that state, or nothing here moves the battle on. Results are handed to
// the views through forEachResult, which skips null entries.
template <class Each>
void forEachResult(const OrderDataBase::ResultMap& results, Each each) {
    for (const auto& [type, byId] : results) {
        for (const auto& [uniqueId, result] : byId) {
            if (result) each(type, uniqueId, result);
        }
    }
}

// These must match the values of CharacterStatus::getSkillState. actionStartSkill uses 0 for a
// record without a status, so 0 has to stay outside this set.
constexpr int kSkillStateStart = 1;
constexpr int kSkillStateCharging = 2;
constexpr int kSkillStateInvoke = 3;

}  // namespace

// ---- attack

void BattleMainScene::actionStartAttack() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    const BattleBase::CharaType targetType = getTargetCharaType(type);
    Character* actor = getActorCharacter(type, id);
    // An attack needs its actor and a target to strike; without them the record ends at once.
    if (!actor || !getCharacter(targetType, record->getTargetUniqueId())) {
        return setSceneState(&BattleMainScene::actionCharacterEnd);
    }
    // actionPrepareMove fills z and position from the attack type and the target; both are out
    // parameters.
    int z = 0;
    engine::Vec2 position;
    actionPrepareMove(type, id, record->getAttackType(), targetType, record->getTargetUniqueId(), z, position);
    // An actor with this motion attacks from where it stands: its own position replaces the target
    // spot, so the move below covers no distance. The z from actionPrepareMove still applies.
    if (actor->isLRMotion()) position = actor->position();
    const float move = getMoveDuration(actor->position(), position);
    actor->setLocalZ(z);
    actor->playAttackRun();
    // The attack count picks the motion that playAttack plays; without a status the first one is
    // used.
    const CharacterStatus* now = BattleManager::getOrCreate()->getCharacterStatus(type, id);
    const int attackNumber = now ? now->getAttackCount() : 1;
    // The lambda below runs after the approach, so what it needs from the record is read out here
    // and captured by value. actorResult stays a pointer, so what it points to has to live until
    // the run ends; actionAttackFunc then makes its own copy.
    const auto results = record->getActionResultData();
    const auto statuses = record->getCharacterStatus();
    const ActionResultData* actorResult = record->getActionResultDataActionChara();
    const int overkill = record->getActionParam();
    const bool friendDefends = record->isFriendDefense();
    const int targetId = record->getTargetUniqueId();
    // The attack begins from the Invoke behind the Move, so the actor has arrived before its
    // motion can report a hit.
    actor->runAction(engine::Series::create(
        {engine::Move::to(move, position), engine::Invoke::create([=, this] {
             actionAttackFunc(type, id, actor, attackNumber, results, actorResult, statuses, overkill,
                              [this] { setSceneState(&BattleMainScene::actionCharacterEnd); }, friendDefends, false,
                              static_cast<FriendActionData::AttackPattern>(0), targetType, targetId);
         })}));
}

// Unlike actionStartAttack, this asks only for an actor: playAttackUnderWater takes no target, so
// a missing one does not end the record.
void BattleMainScene::actionStartAttackUnderWater() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    const BattleBase::CharaType targetType = getTargetCharaType(type);
    Character* actor = getActorCharacter(type, id);
    if (!actor) return setSceneState(&BattleMainScene::actionCharacterEnd);
    int z = 0;
    engine::Vec2 position;
    actionPrepareMove(type, id, record->getAttackType(), targetType, record->getTargetUniqueId(), z, position);
    actor->setLocalZ(z);
    const engine::Size size = actor->getContentSize();
    // Starts the actor one full size beyond the origin on both axes, so it enters from outside the
    // corner. A size of 100 by 120 gives a start at (-100, -120).
    actor->setPosition({-size.width, -size.height});
    // The move is not chained to the attack: actionAttackFunc is called right below, and the
    // motion plays while the actor is still travelling.
    actor->runAction(engine::Move::to(getDuration(1.0f), position));
    const CharacterStatus* now = BattleManager::getOrCreate()->getCharacterStatus(type, id);
    actionAttackFunc(type, id, actor, now ? now->getAttackCount() : 1, record->getActionResultData(),
                     record->getActionResultDataActionChara(), record->getCharacterStatus(), record->getActionParam(),
                     [this] { setSceneState(&BattleMainScene::actionCharacterEnd); }, record->isFriendDefense(), true,
                     static_cast<FriendActionData::AttackPattern>(0), targetType, record->getTargetUniqueId());
}

// Shared by the record's actor and the friend. It prepares two callbacks, hit for each strike of
// the motion and end for its finish, then picks the motion: under water first, then the friend's
// pattern 1, then the numbered attack. Only the last needs a target. An empty done is allowed, and
// with no actor done is called at once.
void BattleMainScene::actionAttackFunc(BattleBase::CharaType actorType, int actorId, Character* actor, int attackNumber,
                                       const OrderDataBase::ResultMap& results, const ActionResultData* actorResult,
                                       const OrderDataBase::StatusMap& statuses, int overkill, Callback done,
                                       bool friendDefends, bool underWater, FriendActionData::AttackPattern pattern,
                                       BattleBase::CharaType targetType, int targetId) {
    if (!actor) {
        if (done) done();
        return;
    }
    const int viewType = actor->getViewType();
    // The motion counts its hits from 1 while the damage view takes an index from 0, hence n - 1:
    // the third hit shows entry 2. The maps are captured by value because the motion calls this
    // after actionAttackFunc has returned.
    auto hit = [this, results, statuses, friendDefends, viewType](int n) {
        forEachResult(results, [&](BattleBase::CharaType type, int uniqueId, ActionResultData* result) {
            if (!result->isDamage()) return;
            actionTargetCharaDamageView(type, uniqueId, result, n - 1, friendDefends, statuses);
            if (Character* target = getCharacter(type, uniqueId)) {
                target->setViewDamageEffect(viewType,
                                            {result->getDamageEffectElement(), result->getDamageEffectKind()},
                                            BattleBase::getSideType(type) == BattleBase::kSideTypeEnemy);
            }
        });
    };
    // The motion's end comes once; a second would replay the results and the follow-up phase.
    auto ended = std::make_shared<bool>(false);
    // The actor's result is copied into a shared object, so the pointer passed in need not outlive
    // this call. A null pointer stays null and skips the actor's part below.
    auto end = [this, ended, actor, actorType, actorId, results, statuses, overkill, done,
                actorResult = actorResult ? std::make_shared<ActionResultData>(*actorResult) : nullptr] {
        if (*ended) return;
        *ended = true;
        forEachResult(results, [&](BattleBase::CharaType type, int uniqueId, ActionResultData* result) {
            // Runs for results without damage too; the charging flag comes from the statuses
            // handed in with the attack, not from the manager's current ones.
            actionDamageResult(type, uniqueId, result, isCharging(statuses, type, uniqueId));
            if (result->isSupport()) actionTargetCharaSupportView(type, uniqueId, result);
            if (Character* target = getCharacter(type, uniqueId)) {
                target->setViewSubEffect(result->getSubEffect(), nullptr);
                // The setter takes a pointer, so the ailment needs a named local. It is gone at
                // the end of this step, and the pointer must not be used after the call.
                const ElementAilment element = result->getElementAilment();
                target->setElementAilmentData(&element);
            }
        });
        if (actorResult) {
            // The actor hurt by its own attack shows the first hit of what it took.
            if (actorResult->isDamage()) actionTargetCharaDamageView(actorType, actorId, actorResult.get(), 0, false, statuses);
            const ElementAilment element = actorResult->getElementAilment();
            actor->setElementAilmentData(&element);
            if (actorResult->isSupport()) actionTargetCharaSupportView(actorType, actorId, actorResult.get());
            actor->setViewSubEffect(actorResult->getSubEffect(), nullptr);
        }
        // The hit callback belongs to this one motion, so it is cleared before done can start the
        // next phase.
        actor->clearHitFunc();
        // Zero means no overkill, and then the overkill view is not started.
        if (overkill != 0 && overKillLWF_) overKillLWF_->start(overkill);
        if (done) done();
    };
    if (underWater) return actor->playAttackUnderWater(end, hit);
    // Pattern 1 has its own motion and needs no target node, so it is chosen before the target is
    // looked up.
    if (static_cast<int>(pattern) == 1) return actor->playFriendAttackPattern1(end, hit);
    Character* target = getCharacter(targetType, targetId);
    // A motion that strikes a target cannot play without one: the results show at once.
    if (!target) return end();
    actor->playAttack(attackNumber, end, hit, target);
}

// ---- skill

void BattleMainScene::actionStartSkill() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    // The skill state is taken from the record's status, as it stood for this action, and not from
    // the manager, which actionStartAttack asks for the attack count.
    const CharacterStatus* status = record->getCharacterStatus(type, id);
    const int state = status ? status->getSkillState() : 0;
    const float cost = record->getUseSkillGauge();
    if (cost > 0) {
        // The reservation made at input becomes a real expense.
        BattleManager::getOrCreate()->eraseReserveSkillGauge(cost);
        if (getSkillGauge()) getSkillGauge()->eraseReserve(cost);
        // The charge is taken before the state is looked at, so a record with a cost pays it
        // whether it starts a charge, invokes the skill or shows nothing.
        subSkillGauge(cost);
    }
    switch (state) {
        case kSkillStateStart:
            return actionSkillCharge(type, id);
        case kSkillStateInvoke:
            return actionSkillInvoke();
        default:
            // Still charging, or a record no skill state explains (the arena's): nothing to show.
            return setSceneState(&BattleMainScene::actionCharacterEnd);
    }
}

// The delay, not the charge motion, ends the record: playCharge gets no callback, and a missing
// actor still leads to actionCharacterEnd after the same wait.
void BattleMainScene::actionSkillCharge(BattleBase::CharaType type, int uniqueId) {
    setSceneState(nullptr);
    if (Character* actor = getActorCharacter(type, uniqueId)) actor->playCharge(nullptr);
    runDelayTimeCallbackAction(getDuration(1.0f), [this] { setSceneState(&BattleMainScene::actionCharacterEnd); });
}

// Works out where the skill is played from and leaves the rest to actionSkillFunc, with the facing
// the actor has before it moves.
void BattleMainScene::actionSkillInvoke() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    Character* actor = getActorCharacter(type, id);
    if (!actor) return setSceneState(&BattleMainScene::actionCharacterEnd);
    int z = 0;
    engine::Vec2 position;
    actionPrepareMove(type, id, record->getAttackType(), getTargetCharaType(type), record->getTargetUniqueId(), z,
                      position);
    actionSkillFunc(type, id, position, actor->getDirection(), record->getActionResultData(), record->getCharacterStatus(),
                    record->getActionParam(), [this] { setSceneState(&BattleMainScene::actionCharacterEnd); },
                    record->isFriendDefense());
}

// Plays cut-in, short move, skill motion and effect in that order, each started by the end of the
// one before. The friend's status comes from the manager, since it is not looked up in the
// statuses; any other actor's comes from the map passed in. Without actor, status or skill, done
// is called directly and no result is shown.
void BattleMainScene::actionSkillFunc(BattleBase::CharaType actorType, int actorId, engine::Vec2& position,
                                      CharaUtil::Direction direction, const OrderDataBase::ResultMap& results,
                                      const OrderDataBase::StatusMap& statuses, int overkill, Callback done,
                                      bool friendDefends) {
    Character* actor = getActorCharacter(actorType, actorId);
    const CharacterStatus* status = nullptr;
    if (actorType == BattleBase::kCharaTypeFriend) {
        status = BattleManager::getOrCreate()->getFriendCharacterStatus();
    } else if (auto byType = statuses.find(actorType); byType != statuses.end()) {
        if (auto it = byType->second.find(actorId); it != byType->second.end()) status = it->second;
    }
    const SkillData* skill = status ? status->getSkill() : nullptr;
    if (!actor || !status || !skill) {
        if (done) done();
        return;
    }
    // Hit count, effect id and effect position are read out as plain values now, so the callbacks
    // that run after the cut-in do not go back to the skill.
    const int hitCount = skill->getMaxCount();
    const int effectId = skill->getEffectId();
    const auto effectPosition = static_cast<BattleBase::EffectPositionType>(skill->getEffectPos());
    // position is a reference to the caller's local, which is gone by the time the cut-in ends;
    // the lambda captures this copy instead.
    const engine::Vec2 to = position;
    auto cutInEnd = [=, this] {
        actor->runAction(engine::Series::create(
            {engine::Move::to(getDuration(0.1f), to), engine::Invoke::create([=, this] {
                 // The facing the caller passed in is set again on arrival, before the skill
                 // motion starts.
                 actor->setDirection(direction);
                 actor->playSkillInvoke(BattleBase::kAttackType1, [=, this] {
                     actionEffectFunc(actorType, actorId, results, statuses, hitCount, overkill, done, friendDefends,
                                      effectId, effectPosition);
                 });
             })}));
    };
    if (!skillInvokeLWF_) return cutInEnd();
    // Cut-in and skill motion always use attack type 1; the record's attack type only decides the move.
    skillInvokeLWF_->start(createFrameRate(), static_cast<int>(status->getCharacterId()),
                           static_cast<int>(status->getEquipmentId()), skill->getName(), skill->getComment(),
                           BattleBase::getSideType(status->getCharaType()), BattleBase::kAttackType1, cutInEnd);
}

// Places the effect, plays it, and shows the hits and results when it ends. Without an effect
// node, or without a view for the id, it goes straight to the hits, so done is reached on those
// paths as well.
void BattleMainScene::actionEffectFunc(BattleBase::CharaType actorType, int actorId,
                                       const OrderDataBase::ResultMap& results, const OrderDataBase::StatusMap& statuses,
                                       int hitCount, int overkill, Callback done, bool friendDefends, int effectId,
                                       BattleBase::EffectPositionType position) {
    const engine::Size size = getVisibleSize();
    const bool playerSide = BattleBase::getSideType(actorType) == BattleBase::kSideTypePlayer;
    engine::Vec2 at;
    const int positionType = static_cast<int>(position);
    if (positionType == 0) {
        at = {size.width * 0.5f, size.height * 0.5f - 20};
    } else if (positionType == 1 || positionType == 2) {
        // Type 1 is the actor's own side and type 2 the opposing one. For a player-side actor,
        // type 1 gives true == true, the party, and type 2 gives false == true, the enemies; for
        // an enemy both are reversed.
        const bool party = (positionType == 1) == playerSide;
        const BattleBase::CharaType group = party ? BattleBase::kCharaTypeParty : BattleBase::kCharaTypeEnemy;
        engine::Vec2 sum;
        int count = 0;
        if (auto byType = results.find(group); byType != results.end()) {
            for (const auto& [uniqueId, result] : byType->second) {
                // Only characters with a node count towards the average, so the divisor matches
                // the positions summed. Nodes at x 100 and 200 give 300 * 0.5 = 150; with none,
                // the group's own centre is used and nothing is divided by zero.
                if (Character* node = getCharacter(group, uniqueId)) {
                    sum += node->position();
                    ++count;
                }
            }
        }
        at = count > 0 ? sum * (1.0f / count) : getCharacterPositionCenterByCharaType(group);
        // The stage may have scrolled.
        if (situationPresenter_.getField()) at += situationPresenter_.getField()->toWorldSpace({0, 0});
    }
    // Shared by all copies of effectEnd, so whichever copy is called first blocks the rest.
    // Without it a second call would queue the hits and done again.
    auto ended = std::make_shared<bool>(false);
    auto effectEnd = [=, this] {
        if (*ended) return;
        *ended = true;
        // Must be known before finish is built below, because finish captures it by value.
        bool anyHit = false;
        forEachResult(results, [&](BattleBase::CharaType type, int uniqueId, ActionResultData* result) {
            if (result->isDamage()) anyHit = true;
            if (Character* target = getCharacter(type, uniqueId)) {
                target->setViewSubEffect(result->getSubEffect(), nullptr);
                const ElementAilment element = result->getElementAilment();
                target->setElementAilmentData(&element);
            }
        });
        if (Character* actor = getActorCharacter(actorType, actorId)) actor->playAttackWait(false);
        auto showHit = [this, results, statuses, friendDefends](int i) {
            forEachResult(results, [&](BattleBase::CharaType type, int uniqueId, ActionResultData* result) {
                if (result->isDamage()) actionTargetCharaDamageView(type, uniqueId, result, i, friendDefends, statuses);
            });
        };
        auto finish = [this, results, statuses, overkill, anyHit, done] {
            forEachResult(results, [&](BattleBase::CharaType type, int uniqueId, ActionResultData* result) {
                actionDamageResult(type, uniqueId, result, isCharging(statuses, type, uniqueId));
                if (result->isSupport()) actionTargetCharaSupportView(type, uniqueId, result);
            });
            if (overkill != 0 && overKillLWF_) overKillLWF_->start(overkill);
            if (anyHit) runShakeAction(getDuration(1.0f), {0, 20}, 4);
            if (done) done();
        };
        std::vector<engine::TimedAction*> steps;
        // Hits are spread over one duration with waits between them only. With four hits the step
        // is a quarter: hits at 0, 0.25, 0.5 and 0.75, and finish directly after the last. With a
        // count of zero the division is skipped and finish runs alone.
        const float step = hitCount > 0 ? getDuration(1.0f) / hitCount : 0.0f;
        for (int i = 0; i < hitCount; ++i) {
            if (i > 0) steps.push_back(engine::Wait::create(step));
            steps.push_back(engine::Invoke::create([showHit, i] { showHit(i); }));
        }
        steps.push_back(engine::Invoke::create(finish));
        // The scene runs the steps itself when there is no effect node, which is the case where
        // effectEnd was called directly.
        engine::Node* runner = mainEffect_ ? static_cast<engine::Node*>(mainEffect_) : this;
        runner->runAction(engine::Series::create(steps));
    };
    if (!mainEffect_) return effectEnd();
    mainEffect_->setPosition(at);
    // Without an effect for the id the hits and results show at once.
    if (!mainEffect_->setView(effectId, effectEnd, playSpeed_)) effectEnd();
}

// ---- esoteric, revival, disabled

void BattleMainScene::actionStartEsoteric() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    const BattleBase::SideType side = BattleBase::getSideType(type);
    const auto esoterics = BattleManager::getOrCreate()->getEsotericStatus();
    auto it = esoterics.find(side);
    Character* actor = getActorCharacter(type, id);
    if (it == esoterics.end() || !it->second || !actor) return setSceneState(&BattleMainScene::actionCharacterEnd);
    // Copied because the callbacks given to esotericStart use it later, without holding on to the
    // manager's entry. The esoteric belongs to a side, not to a character, so it is looked up by
    // the actor's side.
    const EsotericStatus esoteric = *it->second;
    auto done = [this] {
        // The cut-in's background stays up through the effect and its hits, and is closed here
        // before the next state is set.
        if (esotericCutInBgLWF_) esotericCutInBgLWF_->runEnd();
        setSceneState(&BattleMainScene::actionCharacterEnd);
        tutorial_.enqueueEvent(BattleTutorialProcessor::kEventEsotericPlayed);
    };
    const auto results = record->getActionResultData();
    const auto statuses = record->getCharacterStatus();
    const int overkill = record->getActionParam();
    actor->esotericStart(
        1,
        [this, side, esoteric] {
            // Without a cut-in view the esoteric still plays: the effect is started by the other
            // callback, not by the cut-in.
            if (!esotericCutInLWF_) return;
            esotericCutInLWF_->start(createFrameRate(), side, esotericCutInBgLWF_, esoteric.getName(),
                                     esoteric.getNameKana(), esoteric.getAvatarId1(), esoteric.getAvatarId2(),
                                     esoteric.getAvatarId3(), esoteric.getAvatarId4());
        },
        [=, this] {
            actionEffectFunc(type, id, results, statuses, esoteric.getMaxCount(), overkill, done, false,
                             esoteric.getEffectId(), static_cast<BattleBase::EffectPositionType>(esoteric.getEffectPos()));
        });
}

// The hit points come from the record's status, maximum first and current value second. Without a
// status, a default BattleValue is passed and the revival still runs.
void BattleMainScene::actionStartRevival() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const BattleBase::CharaType type = record->getActionCharaType();
    const int id = record->getActionUniqueId();
    const CharacterStatus* status = record->getCharacterStatus(type, id);
    const BattleValue<int> hp = status ? BattleValue<int>{status->getHpMax(), status->getHp()} : BattleValue<int>{};
    actionRevive(type, id, hp, [this] { setSceneState(&BattleMainScene::actionCharacterEnd); });
}

// The actor does nothing; the half-duration pause gives the skipped action its own beat before the
// record ends.
void BattleMainScene::actionStartDisabled() {
    setSceneState(nullptr);
    runDelayTimeCallbackAction(getDuration(0.5f), [this] { setSceneState(&BattleMainScene::actionCharacterEnd); });
}

// ---- the friend's own actions

void BattleMainScene::actionFriendAttackStart() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    const FriendActionData& support = record->getFriendAction();
    Character* f = friend_;
    Character* target = getCharacter(BattleBase::kCharaTypeEnemy, support.getTargetUniqueId());
    // The support needs both the friend and the enemy it aims at; if either is missing it ends at
    // actionComplete, as a finished one does.
    if (!f || !target) return setSceneState(&BattleMainScene::actionComplete);
    Character* actor = getActorCharacter(record->getActionCharaType(), record->getActionUniqueId());
    engine::Vec2 position = f->position();
    const float width = target->getContentSize().width;
    if (support.getPositionType() == FriendActionData::kPositionTypeBeside1) {
        // The two sides use different distances: a full target width to the left, half a width to
        // the right. For a target 80 wide at x 400 that is 320 or 440. Any other position type
        // leaves the friend where it stands.
        position = {target->positionX() - width, target->positionY()};
    } else if (support.getPositionType() == FriendActionData::kPositionTypeBeside2) {
        position = {target->positionX() + width * 0.5f, target->positionY()};
    }
    const int pattern = static_cast<int>(support.getAttackPattern());
    const CharacterStatus* friendStatus = BattleManager::getOrCreate()->getFriendCharacterStatus();
    const int attackNumber = pattern == 1 ? 1 : (friendStatus ? friendStatus->getAttackCount() : 1);
    const auto statuses = support.getCharacterStatus();
    const auto results = support.getActionResultData();
    // Kept for the supported actor: after its pose or panic motion it goes back to waiting, and
    // the flag keeps a charging one in its charging wait.
    const bool charging = isCharging(statuses, record->getActionCharaType(), record->getActionUniqueId());
    const int overkill = support.getActionParam();
    const int targetId = support.getTargetUniqueId();
    Callback done = [this] { setSceneState(&BattleMainScene::actionComplete); };
    if (pattern == 1) {
        // In this pattern the attack motion and the short move start together, and the actor poses
        // meanwhile. No actor result is passed, so the part of actionAttackFunc that shows harm to
        // the attacker is skipped.
        actionAttackFunc(BattleBase::kCharaTypeFriend, 0, f, 1, results, nullptr, statuses, overkill, done, false, false,
                         support.getAttackPattern(), BattleBase::kCharaTypeEnemy, targetId);
        f->runAction(engine::Move::to(getDuration(0.1f), position));
        if (actor) actor->gotoAndPlayMovie(kGutsPoseMotion, [actor, charging] { actor->playAttackWait(charging); });
        return;
    }
    f->runAction(engine::Move::to(getDuration(0.01f), position));
    // Taken out as a value so that the lambda below captures just the pattern and not a copy of
    // the whole friend action.
    const auto attackPattern = support.getAttackPattern();
    // Here the attack waits for the arrival motion to end, and the actor's panic starts at that
    // same moment.
    f->playMagicMoveEnd([=, this] {
        if (actor) actor->playPanic([actor, charging] { actor->playAttackWait(charging); });
        actionAttackFunc(BattleBase::kCharaTypeFriend, 0, f, attackNumber, results, nullptr, statuses, overkill, done,
                         false, false, attackPattern, BattleBase::kCharaTypeEnemy, targetId);
    });
}

// Uses the same path as a character's skill, with unique id 0 for the friend and the results of
// the support instead of the record's own. It ends at actionComplete, not at actionCharacterEnd.
void BattleMainScene::actionFriendSkillStart() {
    const OrderData* record = recordInPlay();
    if (!record) return;
    if (!friend_) return setSceneState(&BattleMainScene::actionComplete);
    const FriendActionData& support = record->getFriendAction();
    int z = 0;
    engine::Vec2 position;
    actionPrepareMove(BattleBase::kCharaTypeFriend, 0, support.getAttackType(), BattleBase::kCharaTypeEnemy,
                      record->getTargetUniqueId(), z, position);
    actionSkillFunc(BattleBase::kCharaTypeFriend, 0, position, friend_->getDirection(), support.getActionResultData(),
                    support.getCharacterStatus(), support.getActionParam(),
                    [this] { setSceneState(&BattleMainScene::actionComplete); }, false);
}
