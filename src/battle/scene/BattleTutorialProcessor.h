#pragma once

#include <cstddef>
#include <deque>

class BattleScreen;
class EsotericButton;
class TutorialService;
class UserTutorial;
namespace engine {
class Node;
}

// The first two battles are scripted lessons: the scene reports its moments here as events, and
// once a frame the processor advances the lesson's step, attaches or continues the tutorial script
// layer, grants the gauges the script needs and switches the gimmick draw of the second lesson.
// Which lesson runs follows the player's main tutorial step.
class BattleTutorialProcessor {
public:
    enum Event : int {
        kEventInputStart = 0,
        kEventAttack = 1,
        kEventSkill = 2,
        kEventTarget = 3,
        kEventWaveWin = 4,
        kEventInputComplete = 5,
        kEventBossEncountEnd = 6,
        kEventEsoteric = 7,
        kEventEsotericPlayed = 8,
    };

    static constexpr int kGaugeGrant = 100;

    // Binds the player's tutorial record and the tutorial script service.
    BattleTutorialProcessor();

    void enqueueEvent(Event event) { events_.push_back(event); }
    void setEsotericButton(EsotericButton* button) { esotericButton_ = button; }
    // Run by the scene every frame, after its phase; the scene answers as a BattleScreen.
    void update(BattleScreen* scene);
    void updateForBattle1(BattleScreen* scene, Event event);
    void updateForBattle2(BattleScreen* scene, Event event);

    int getStep() const { return step_; }
    size_t queuedCount() const { return events_.size(); }

private:
    void attach(BattleScreen* scene);
    void proceed();

    UserTutorial* tutorial_;        // singletons, borrowed
    TutorialService* service_;
    std::deque<Event> events_;
    int step_ = 0;
    EsotericButton* esotericButton_ = nullptr;  // the scene's, borrowed
};
