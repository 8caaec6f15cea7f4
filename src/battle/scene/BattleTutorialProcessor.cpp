/*
 * Turns the battle's queued moments into steps of a scripted lesson, once per update call. The
 * player's main tutorial step picks the table: 0 to 3 runs the first battle, 4 the second, and
 * other values leave the queue untouched. An event matters only if it fits the current step_,
 * otherwise it is taken off the queue and dropped. A step may attach the script layer, continue
 * it, or just move the counter. Both lessons count from 0 in the same step_ and nothing here sets
 * it back, so a lesson needs a processor that starts fresh.
 */
#include "battle/scene/BattleTutorialProcessor.h"

#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleScreen.h"
#include "battle/view/EsotericButton.h"
#include "data/user/UserTutorial.h"
#include "tutorial/TutorialService.h"

BattleTutorialProcessor::BattleTutorialProcessor()
    : tutorial_(UserTutorial::getOrCreate()), service_(TutorialService::getInstance()) {}

void BattleTutorialProcessor::attach(BattleScreen* scene) {
    // Without a scene the layer is not attached, yet the callers have already moved step_, so the
    // count goes on.
    if (scene) service_->attachTutorialLayer(scene->getScreenNode());
}

void BattleTutorialProcessor::proceed() {
    service_->updateTutorialLayer();
}

void BattleTutorialProcessor::update(BattleScreen* scene) {
    const UserTutorialValue* row = tutorial_->getValue();
    // A missing record counts as step 0 and so runs the first lesson.
    const int step = row ? row->main_step : 0;
    const bool first = step < 4;
    if (!first && step != 4) return;  // outside the lessons the events wait in the queue
    if (first) {
        service_->skipToBattle1();
    } else {
        service_->skipToBattle2();
    }
    // Events are taken in the order they came, since one may set the step the next one needs: an
    // attack at step 1 followed by the input's completion goes 1, 2, 3 within a single call.
    while (!events_.empty()) {
        const Event event = events_.front();
        events_.pop_front();
        if (first) {
            updateForBattle1(scene, event);
        } else {
            updateForBattle2(scene, event);
        }
    }
}

void BattleTutorialProcessor::updateForBattle1(BattleScreen* scene, Event event) {
    // Full path: input start 1, attack 2, input complete 3, input start 4, target 5, skill 6, two
    // attacks 7 and 8, input complete 9, input start 10, wave won 11, input start 12.
    switch (event) {
        case kEventInputStart:
            if (step_ == 0 || step_ == 3 || step_ == 9 || step_ == 11) {
                ++step_;
                attach(scene);
            }
            // The script asks for a skill at step 4: the gauge is filled for it every time.
            if (step_ == 4 && scene) scene->addSkillGauge(kGaugeGrant);
            break;
        case kEventAttack:
            if (step_ == 1) {
                step_ = 2;
                proceed();
            } else if (step_ == 6) {
                // The first attack after the skill is counted silently; the script goes on at the
                // second.
                step_ = 7;
            } else if (step_ == 7) {
                step_ = 8;
                proceed();
            }
            break;
        case kEventSkill:
            if (step_ == 5) {
                step_ = 6;
                proceed();
            }
            break;
        case kEventTarget:
            if (step_ == 4) {
                step_ = 5;
                proceed();
            }
            break;
        case kEventWaveWin:
            if (step_ == 10) step_ = 11;
            break;
        case kEventInputComplete:
            if (step_ == 2 || step_ == 8) ++step_;
            break;
        default:
            break;
    }
}

void BattleTutorialProcessor::updateForBattle2(BattleScreen* scene, Event event) {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    switch (event) {
        case kEventInputStart:
            if (step_ == 0 || step_ == 2 || step_ == 4) {
                ++step_;
                attach(scene);
                // Tests the step after the increment, so this runs once, on the move from 4 to 5.
                if (step_ == 5) {
                    // The esoteric lesson: a full gauge, ready to use.
                    for (BattleManagerBase* manager : {static_cast<BattleManagerBase*>(rules),
                                                       static_cast<BattleManagerBase*>(BattleManager::getOrCreate())}) {
                        manager->setEsotericGauge(BattleBase::kEsotericGaugeMax);
                        manager->setEsotericState(BattleBase::kEsotericStateReady);
                    }
                    if (esotericButton_) esotericButton_->setGaugePercentage(100.0f);
                }
            }
            break;
        case kEventWaveWin:
            // Read after the won turn moved the wave on: 3 means wave 2 of three was won.
            if (rules->getNowBattleNum() == 3) rules->setGimmickMode(EnemyBattleManager::kGimmickModeFriendOnly);
            break;
        case kEventInputComplete:
            if (step_ == 6) {
                step_ = 7;
                attach(scene);
            } else if (step_ == 3) {
                step_ = 4;
            }
            break;
        case kEventBossEncountEnd:
            if (step_ == 1) {
                step_ = 2;
                // Lifts the friend-only mode that the won wave set below.
                rules->setGimmickMode(0);
            }
            break;
        case kEventEsoteric:
            if (step_ == 5) {
                step_ = 6;
                proceed();
            }
            break;
        case kEventEsotericPlayed:
            if (step_ == 7) {
                step_ = 8;
                // Step 8 is the last: no event moves it further.
                attach(scene);
            }
            break;
        default:
            break;
    }
}
