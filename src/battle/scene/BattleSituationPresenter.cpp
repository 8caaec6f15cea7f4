/*
 * Runs the battle's field situation, from its layers on the scaffold to the effect on the
 * combatants. buildField must come before buildBanners, which reads the type it stores; after that
 * a roll decides whether the situation acts, the action button takes the player's tap, and its
 * answer goes to the ship or the train result. Both results change the statuses held by
 * EnemyBattleManager, copy them to BattleManager, and only then hand the turn back to the screen.
 * The rolls share one random stream, so adding, dropping or reordering a draw changes what a seed
 * replays.
 */
#include "battle/scene/BattleSituationPresenter.h"

#include <cmath>
#include <map>
#include <vector>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/OthersAilment.h"
#include "battle/scene/BattleScreen.h"
#include "battle/view/ActionButtonLWF.h"
#include "battle/view/Character.h"
#include "battle/view/SituationBackLWF.h"
#include "battle/view/SituationEffectNode.h"
#include "battle/view/SituationFrontLWF.h"
#include "engine/Jump.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldSituation.h"

namespace {

// The train's skill seal: two turns of the others-ailment type 1.
constexpr int kTrainSealTurns = 2;
constexpr int kTrainSealValue = 1;
constexpr int kTrainSealType = 1;
constexpr auto kTrainSubEffect = static_cast<PHPDefine::SubEffectType>(6);
// The ship's wave takes 10, 20 or 30 % of the current HP.
constexpr int kWaveDamageStepMin = 1;
constexpr int kWaveDamageStepMax = 3;
// A failed ship draw from this value on may let the commander or an under-water member strike back.
constexpr int kShipCounterDraw = 51;
constexpr float kSituationEndDelay = 1.0f;
constexpr int kShipChoiceNone = 0;
// These values are both the entries of the candidate list and the final choice, so they must
// differ from kShipChoiceNone.
constexpr int kShipChoiceCommander = 1;
constexpr int kShipChoiceUnderWater = 2;
// The wave reports its progress as position numbers; this one stands for the commander, the others
// are matched with the members' position types.
constexpr int kCommanderPassPosition = 4;

// Types outside these three count as enemies in the train's seal.
bool isOwnSide(BattleBase::CharaType type) {
    return type == BattleBase::kCharaTypeOwnCommander || type == BattleBase::kCharaTypeParty ||
           type == BattleBase::kCharaTypeFriend;
}

const std::map<int, Character*>& nodesOf(const BattleScreen& screen, BattleBase::CharaType type) {
    // A type without nodes yields a shared empty map, so callers can loop without a check.
    // Otherwise the reference points into the screen's own map and is good only while that map
    // stands.
    static const std::map<int, Character*> kNobody;
    const auto& nodes = screen.getCharacterNodes();
    auto it = nodes.find(type);
    return it == nodes.end() ? kNobody : it->second;
}

}  // namespace

void BattleSituationPresenter::buildField(int situationType, Field::Scaffold* scaffold) {
    type_ = situationType;
    field_ = Field::Situation::create(situationType);
    // The field lies at depth 2, between the back banner at 1 and the front banner at 3.
    if (scaffold && field_) scaffold->addChild(field_, 2);
}

void BattleSituationPresenter::buildBanners(Field::Scaffold* scaffold, engine::Node* screen, const engine::Size& size) {
    // Type 0 is a battle without a situation: no banner is made, and checkSituationAction refuses
    // it as well.
    if (type_ == 0 || !scaffold) return;
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (type_ == 1) {
        back_ = SituationBackLWF::create();
        if (back_) {
            back_->setPosition(centre);
            scaffold->addChild(back_, 1);
        }
    }
    front_ = SituationFrontLWF::create(type_);
    if (front_) {
        front_->setPosition(centre);
        scaffold->addChild(front_, 3);
    }
    rate_ = kSituationRateDefault;
    allowed_ = true;
    effectNode_ = SituationEffectNode::create();
    if (effectNode_) {
        effectNode_->setPosition({size.width, size.height - 14});
        screen->addChild(effectNode_, 3);
    }
}

bool BattleSituationPresenter::checkSituationAction() {
    // Refusing before the draw leaves the random stream where it was.
    if (type_ == 0 || !allowed_) return false;
    // The comparison is strict: a rate of 10 acts on draws 1 to 9, and a rate of 1 or 0 does not
    // act at all.
    return engine::RandomSource::shared().uniformInt(1, 100, BattleScreen::kRandomStream) < rate_;
}

void BattleSituationPresenter::situationEffect(float playSpeed) {
    if (type_ != 1 || !effectNode_) return;
    effectNode_->setView(1, nullptr, playSpeed);
}

void BattleSituationPresenter::showActionButton() {
    ActionButtonLWF* button = ActionButtonLWF::create();
    // The chance drops by 2 each time the button is due, whatever the answer, and stops at 0.
    rate_ = std::max(0, rate_ - 2);
    const int type = type_;
    // The answer comes later, so the type is captured by value, while this must still be alive
    // when the button calls back.
    auto answered = [this, type](ActionButtonLWF*, bool success) {
        if (type == BattleBase::kSituationTypeShip) {
            resultShip(success);
        } else {
            resultTrain(success);
        }
    };
    // Without a button the turn would wait forever, so it counts as a missed tap.
    if (!button) return answered(nullptr, false);
    const engine::Size size = screen_->getScreenSize();
    button->setPosition({size.width / 2, size.height / 2});
    screen_->getScreenNode()->addChild(button, 11);
    // A 32-bit draw scaled by 2 to the power of -32 adds a part between 0 and 1: a draw of
    // 0x80000000 gives a limit of 1.5.
    const float limit =
        1.0f + static_cast<float>(engine::RandomSource::shared().next(BattleScreen::kRandomStream)) * 0x1p-32f;
    button->playStandard(limit, answered);
}

// The lambdas are built from the last stage back to the first, as each captures the one that
// follows it. A miss frightens the enemies and sweeps at once; a hit goes through the commander's
// panic and the party's fright first. Both then run sweep, sealed and finish.
void BattleSituationPresenter::resultTrain(bool success) {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    BattleScreen* screen = screen_;
    auto finish = [screen, rules] {
        // The qualified call runs the base class's setter even if BattleManager has one of its
        // own.
        BattleManager::getOrCreate()->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
        screen->startInputAfterSituation();
    };
    // The sealed side: the enemies when the tap was in time, the party when it was not.
    auto sealed = [screen, rules, success, finish] {
        for (const auto& [type, byId] : rules->getCharacterStatus()) {
            for (const auto& [uniqueId, status] : byId) {
                if (!rules->isCharacterExist(type, uniqueId)) continue;
                Character* node = screen->getCharacter(type, uniqueId);
                const bool enemy = !isOwnSide(type);
                if (type == BattleBase::kCharaTypeFriend) continue;
                // On a hit, success is true and the enemies match; on a miss it is false and the
                // own side matches. The side that does not match returns to its waiting pose.
                if (enemy == success) {
                    if (node) node->setViewSubEffect(kTrainSubEffect, nullptr);
                    // On a miss the commander also reaches this point but only shows the effect;
                    // the ailment goes to party members alone.
                    if (success || type == BattleBase::kCharaTypeParty) {
                        status->setOthersAilment(OthersAilment(kTrainSealTurns, kTrainSealValue, kTrainSealType));
                        // The node is given the ailments read back from the status, so the view
                        // follows the rules' data.
                        if (node) node->setAilmentData(status->getOthersAilment(), status->getStatusAilment());
                    }
                } else if (node) {
                    node->playAttackWait(BattleScreen::isSkillPose(status));
                }
            }
        }
        finish();
    };
    // back_ exists only for type 1, and without a front banner the seal is applied directly, so
    // the turn still goes on.
    auto sweep = [this, sealed] {
        if (back_) back_->start();
        if (front_) {
            front_->start(0, sealed);
        } else {
            sealed();
        }
    };
    if (!success) {
        for (const auto& [uniqueId, node] : nodesOf(*screen_, BattleBase::kCharaTypeEnemy)) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeEnemy, uniqueId)) node->playFrightened(nullptr);
        }
        return sweep();
    }
    Character* commander = screen_->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    // The fright animations get no callback, so the sweep starts along with them and does not wait
    // for their end.
    auto frightened = [screen, rules, commander, sweep] {
        for (const auto& [uniqueId, node] : nodesOf(*screen, BattleBase::kCharaTypeParty)) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) node->playFrightened(nullptr);
        }
        if (commander) commander->playFrightened(nullptr);
        sweep();
    };
    // With a commander the rest of the chain hangs on the callback given to playPanic; without one
    // it starts here.
    if (commander) return commander->playPanic(frightened);
    frightened();
}

// The front banner drives the wave: it gets hit, called with a position, and end, which closes the
// scene. A success sends the wave at the enemies, a miss at the party and the commander. Nothing
// after the start call may assume the wave is over.
void BattleSituationPresenter::resultShip(bool success) {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    BattleScreen* screen = screen_;
    engine::RandomSource& random = engine::RandomSource::shared();
    auto waveDamage = [screen, rules](BattleBase::CharaType type, int uniqueId, BattleBase::SideType side) {
        CharacterStatus* status = rules->getCharacterStatus(type, uniqueId);
        // A missing status returns before the draw, so it uses up no random number.
        if (!status) return;
        const int k = static_cast<int>(engine::RandomSource::shared().uniformInt(kWaveDamageStepMin, kWaveDamageStepMax,
                                                                                   BattleScreen::kRandomStream));
        // The share is taken from the current HP and rounded half up: 155 HP with k = 3 gives
        // 46.5, so 47. With 1 HP the result is 0.
        const int damage = static_cast<int>(std::roundf(static_cast<float>(status->getHp()) * k / 10.0f));
        // The rules take the damage first, since the gauge below shows the HP left after it.
        rules->setDamage(status, uniqueId, damage, side);
        if (Character* node = screen->getCharacter(type, uniqueId)) {
            node->viewDamage(damage, false, false, nullptr);
            screen->setCharacterHpGauge(node, {status->getHpMax(), status->getHp()});
        }
    };
    auto commonEnding = [screen, rules] {
        BattleManager* manager = BattleManager::getOrCreate();
        // The statuses are copied before the result is checked, so BattleManager has them on both
        // ways out.
        manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
        const BattleBase::ResultType result = rules->checkBattleResult();
        // The wave or the commander's strike may have decided the battle; then the turn ends
        // without asking for input.
        if (result != BattleBase::kResultTypeNone) {
            manager->setResultType(result);
            rules->setBattleEndType();
            return screen->endTurnAfterSituation();
        }
        screen->startInputAfterSituation();
    };
    // The pause leaves time for the stand-up animations before the turn goes on.
    auto endLater = [screen, commonEnding] { screen->runDelayTimeCallbackAction(kSituationEndDelay, commonEnding); };
    auto standUp = [screen, rules](BattleBase::CharaType type) {
        for (const auto& [uniqueId, node] : nodesOf(*screen, type)) {
            if (!rules->isCharacterExist(type, uniqueId)) continue;
            // A structured binding cannot be captured by a lambda before C++20, so the callback
            // uses this plain pointer.
            Character* member = node;
            const bool pose = BattleScreen::isSkillPose(rules->getCharacterStatus(type, uniqueId));
            member->playStandUp([member, pose] { member->playAttackWait(pose); });
        }
    };

    if (success) {
        auto hit = [screen, rules, waveDamage](int position) {
            for (const auto& [uniqueId, node] : nodesOf(*screen, BattleBase::kCharaTypeEnemy)) {
                if (!rules->isCharacterExist(BattleBase::kCharaTypeEnemy, uniqueId)) continue;
                // Each call of hit touches only the enemies at the position the wave has reached,
                // so they fall one position after another.
                if (static_cast<int>(node->getPositionType()) != position) continue;
                node->playDown1(nullptr);
                waveDamage(BattleBase::kCharaTypeEnemy, uniqueId, BattleBase::kSideTypeEnemy);
            }
        };
        auto end = [standUp, endLater] {
            standUp(BattleBase::kCharaTypeEnemy);
            endLater();
        };
        // Without the banner nothing calls hit: no wave damage is dealt, but the turn still goes
        // on through end.
        if (!front_) return end();
        return front_->start(1, end, hit);
    }

    // The wave hits the party; a draw may let someone ride it back at the enemies.
    Character* commander = screen_->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    const bool commanderExists =
        commander && rules->isCharacterExist(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    int choice = kShipChoiceNone;
    // 0 means that nobody is marked, so it must not be the unique id of a party member.
    int marked = 0;
    // Draws from 51 to 100 pass, half of them.
    if (random.uniformInt(1, 100, BattleScreen::kRandomStream) >= kShipCounterDraw) {
        std::vector<int> underWater;
        for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeParty)) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId) &&
                status->getThemaIds().count(BattleBase::kSituationUnderWaterThemaId)) {
                underWater.push_back(uniqueId);
            }
        }
        std::vector<int> candidates;
        // The under-water members enter as one group, however many they are. With the commander
        // and three such members, an even shuffle gives him 1/2 and each of them 1/2 * 1/3 = 1/6.
        if (commanderExists) candidates.push_back(kShipChoiceCommander);
        if (!underWater.empty()) candidates.push_back(kShipChoiceUnderWater);
        if (!candidates.empty()) {
            random.shuffle(candidates, BattleScreen::kRandomStream);
            choice = candidates.front();
        }
        if (choice == kShipChoiceUnderWater) {
            random.shuffle(underWater, BattleScreen::kRandomStream);
            marked = underWater.front();
            // Only the flag is set here; the member still takes the wave's damage in hit.
            rules->getCharacterStatus(BattleBase::kCharaTypeParty, marked)->setUnderWaterAttack(true);
        }
    }
    // The position is read before the wave moves him, as both endings of his strike put him back
    // here.
    const engine::Vec2 commanderHome = commander ? commander->position() : engine::Vec2();
    auto hit = [screen, rules, waveDamage, commander, commanderExists, choice, marked](int position) {
        // The commander's pass ends early: he is knocked down or washed away, but waveDamage is
        // not called for him.
        if (position == kCommanderPassPosition) {
            if (!commanderExists) return;
            if (choice == kShipChoiceCommander) {
                commander->playFlowed(nullptr);
                commander->runAction(
                    engine::Move::by(screen->getDuration(0.5f), {-commander->getContentSize().width, 0}));
            } else {
                commander->playDown1(nullptr);
            }
            return;
        }
        for (const auto& [uniqueId, node] : nodesOf(*screen, BattleBase::kCharaTypeParty)) {
            if (!rules->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) continue;
            if (static_cast<int>(node->getPositionType()) != position) continue;
            waveDamage(BattleBase::kCharaTypeParty, uniqueId, BattleBase::kSideTypePlayer);
            if (uniqueId == marked) {
                node->playFlowed(nullptr);
                // The member drifts left until its x is minus its own width. The time grows with
                // the distance from position 4: 0.3 from position 3, 0.9 from position 1, before
                // the play speed is applied.
                node->runAction(engine::Move::to(screen->getDuration((4 - position) * 0.3f),
                                                 {-node->getContentSize().width, node->positionY()}));
            } else {
                node->playDown1(nullptr);
            }
        }
    };
    auto end = [screen, rules, standUp, endLater, commonEnding, commander, commanderExists, commanderHome, choice] {
        standUp(BattleBase::kCharaTypeParty);
        // Without the commander's strike, including when an under-water member was chosen, the
        // turn closes after the pause. standUp covered only the party, so he is raised here.
        if (choice != kShipChoiceCommander || !commanderExists) {
            if (commanderExists) commander->playStandUp([commander] { commander->playAttackWait(false); });
            return endLater();
        }
        // The commander rides a dolphin into one enemy.
        int attackSum = 0;
        int members = 0;
        for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeParty)) {
            attackSum += status->getAttackValue();
            ++members;
        }
        // The damage is twice the party's average attack, counted over all its statuses: 100, 150
        // and 200 give 2 * 450 / 3 = 300. An empty party gives 0 and avoids a division by zero.
        const int damage = members ? static_cast<int>(std::roundf(2.0f * static_cast<float>(attackSum) / members)) : 0;
        std::vector<int> enemies;
        for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeEnemy)) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeEnemy, uniqueId)) enemies.push_back(uniqueId);
        }
        // With nobody to strike he goes straight home, and commonEnding runs without the pause.
        if (enemies.empty()) {
            commander->setPosition(commanderHome);
            commander->playAttackWait(false);
            return commonEnding();
        }
        engine::RandomSource::shared().shuffle(enemies, BattleScreen::kRandomStream);
        const int target = enemies.front();
        CharacterStatus* targetStatus = rules->getCharacterStatus(BattleBase::kCharaTypeEnemy, target);
        // The damage is settled before the animation, so the later callbacks only show a result
        // that already stands.
        rules->setDamage(targetStatus, target, damage, BattleBase::kSideTypeEnemy);
        Character* enemy = screen->getCharacter(BattleBase::kCharaTypeEnemy, target);
        commander->setPosition({commanderHome.x, commanderHome.y - commander->getContentSize().height / 2});
        // He aims at the enemy's left side, half its width from its position, or at his home when
        // the target has no node.
        const engine::Vec2 hitPoint =
            enemy ? engine::Vec2(enemy->positionX() - enemy->getContentSize().width / 2, enemy->positionY()) : commanderHome;
        // The first callback is the only one that calls commonEnding, so the turn goes on through
        // it alone. The others move him to the target, show the hit, and send him back in a jump.
        commander->playDolphin(
            [commander, commanderHome, commonEnding] {
                commander->setPosition(commanderHome);
                commander->playAttackWait(false);
                commonEnding();
            },
            [screen, commander, hitPoint] {
                commander->runAction(engine::Move::to(screen->getDuration(1.0f), hitPoint));
            },
            [screen, enemy, targetStatus, damage, commander, hitPoint] {
                if (enemy && targetStatus) {
                    enemy->viewDamage(damage, false, false, nullptr);
                    screen->setCharacterHpGauge(enemy, {targetStatus->getHpMax(), targetStatus->getHp()});
                    enemy->setViewDamageEffect(0, {static_cast<PHPDefine::CharacterElement>(2),
                                                   static_cast<PHPDefine::EquipmentKindContent>(0)},
                                               true);
                    // setDamage has already run, so this tells whether the strike defeated the
                    // target.
                    if (!targetStatus->getIsExist()) enemy->playDeath(nullptr);
                }
                // Setting the point outright makes the jump home start there, even if the move has
                // not quite arrived.
                commander->setPosition(hitPoint);
            },
            [screen, commander, commanderHome] {
                commander->runAction(engine::Jump::to(screen->getDuration(0.55f), commanderHome, 30.0f, 1));
            });
    };
    // Without the banner the party takes no wave damage, yet a choice made above still counts, so
    // the commander may strike from end.
    if (!front_) return end();
    front_->start(0, end, hit);
}
