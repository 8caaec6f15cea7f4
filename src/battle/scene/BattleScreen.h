#pragma once

#include <functional>
#include <map>

#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleValue.h"
#include "engine/Geometry.h"

class BattleCountLWF;
class Character;
class CharacterStatus;
namespace Field {
class Scaffold;
class StageEffect;
}  // namespace Field
namespace engine {
class Node;
}

// The battle screen as the parts it owns see it (the lessons' processor, the deathblow): its
// stage and timing, and the phases they hand the battle back to. The screen answers it, so that
// those parts never name the screen's own type and the screen's files include them one way.
class BattleScreen {
public:
    using Callback = std::function<void()>;

    // The scene's rolls that change the battle's outcome (the situation chance, the time limit,
    // the ship's wave, the boss offsets, the deathblow): a stream of their own, so that what the
    // player did before the battle (screens, touch effects) and the cosmetic rolls never move
    // them, and a seed or a suspended battle replays them.
    static constexpr const char* kRandomStream = "battle.scene";

    virtual ~BattleScreen() = default;

    // A combatant charging its skill stands in the skill pose (skill state neither 0 nor 3).
    static bool isSkillPose(const CharacterStatus* status);

    // The screen's node: the tutorial layer attaches to it, a prompt is added on it.
    virtual engine::Node* getScreenNode() = 0;
    virtual engine::Size getScreenSize() const = 0;
    // A duration at the current play speed.
    virtual float getDuration(float t) const = 0;
    virtual int createFrameRate() const = 0;
    virtual void runDelayTimeCallbackAction(float delay, Callback callback) = 0;

    // the stage
    virtual engine::Vec2 getCharacterPosition(BattleBase::CharaType type, int positionId) const = 0;
    virtual Character* getCharacter(BattleBase::CharaType type, int uniqueId) const = 0;
    // The combatants' nodes by chara type and unique id.
    virtual const std::map<int, std::map<int, Character*>>& getCharacterNodes() const = 0;
    virtual Field::Scaffold* getScaffold() const = 0;
    virtual Field::StageEffect* getFieldStageEffect() const = 0;
    virtual BattleCountLWF* getBattleCountLWF() const = 0;
    virtual void addSkillGauge(float x) = 0;
    virtual void setCharacterHpGauge(Character* node, const BattleValue<int>& hp) = 0;

    // The deathblow's two ends: the new wave's first turn after the kick, the walk on after a
    // miss.
    virtual void startTurnAfterDeathblow() = 0;
    virtual void continueIntervalAfterDeathblow() = 0;
    // The situation prompt's two ends: the turn's input, or the turn's end when its wave decided
    // the battle.
    virtual void startInputAfterSituation() = 0;
    virtual void endTurnAfterSituation() = 0;
};
