#pragma once

#include <deque>
#include <functional>

class BattleMainScene;
class EsotericButton;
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
    // The tutorial script service, reached through the library that installs it at start; without
    // one the lessons still count their steps and grant their gauges.
    struct Services {
        std::function<void(engine::Node*)> attachTutorialLayer;
        std::function<void()> updateTutorialLayer;
        std::function<void()> skipToBattle1;
        std::function<void()> skipToBattle2;
    };
    static void install(Services services);
    static const Services& services();

    static constexpr int kGaugeGrant = 100;

    BattleTutorialProcessor() = default;

    void enqueueEvent(Event event) { events_.push_back(event); }
    void setEsotericButton(EsotericButton* button) { esotericButton_ = button; }
    // Run by the scene every frame, after its phase.
    void update(BattleMainScene* scene);
    void updateForBattle1(BattleMainScene* scene, Event event);
    void updateForBattle2(BattleMainScene* scene, Event event);

    int getStep() const { return step_; }
    size_t queuedCount() const { return events_.size(); }

private:
    void attach(BattleMainScene* scene);
    void proceed();

    std::deque<Event> events_;
    int step_ = 0;
    EsotericButton* esotericButton_ = nullptr;  // the scene's, borrowed
};
