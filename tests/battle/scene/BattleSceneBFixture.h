#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/view/Character.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ThemaMaster.h"
#include "engine/Log.h"
#include "engine/RandomSource.h"

namespace battlescenetest {

// The battle screen with the phases logged as they are installed, for the interval, turn and
// input phases.
template <class Base>
class PhaseLogTestOf : public Base {
protected:
    using S = BattleMainScene;
    void SetUp() override {
        Base::SetUp();
        oldThreshold = engine::Log::threshold();
        engine::Log::setThreshold(engine::LogLevel::Debug);
        engine::Log::setSink([this](engine::LogLevel, const std::string& area, const std::string& text) {
            if (area == S::kPhaseLogCategory) phases.push_back(text);
        });
        engine::RandomSource::shared().reset();
        popuptest::load<CharacterSkillMaster>(popuptest::fixtureTable("master/character_skill_master.json"));
        popuptest::load<ThemaMaster>(popuptest::fixtureTable("master/thema_master.json"));
    }
    void TearDown() override {
        engine::RandomSource::shared().clearScripts();
        engine::Log::setSink({});
        engine::Log::setThreshold(oldThreshold);
        EnemyBattleManager::removeSuspendedDataFile();
        CharacterSkillMaster::destroyInstance();
        ThemaMaster::destroyInstance();
        Base::TearDown();
    }
    // A fresh battle of that quest: the quest is chosen before the entry is read, and no
    // suspended battle of an earlier step is resumed.
    BattleMainScene* battleOf(int questId, const std::string& enemies) {
        this->story().setQuestId(questId);
        EnemyBattleManager::removeSuspendedDataFile();
        this->loadBattle(questId, enemies);
        return this->openBattle();
    }
    bool saw(const std::string& phase) const { return std::find(phases.begin(), phases.end(), phase) != phases.end(); }
    // Steps until that phase is installed (or about a minute of play has gone).
    bool stepUntilPhase(const std::string& phase, int maxFrames = 30 * 60) {
        if (this->frames.stepUntil([&] { return saw(phase); }, maxFrames)) return true;
        std::string seen;
        for (const std::string& p : phases) seen += p + " ";
        ADD_FAILURE() << "no " << phase << " after: " << seen;
        return false;
    }
    // A fresh battle of the quest waiting for the first member's command, entered through its
    // opening. With `charged` the skill gauge is full and the esoteric ready before anyone is asked.
    BattleMainScene* toFirstInput(int questId, const std::string& enemies, bool charged) {
        BattleMainScene* scene = battleOf(questId, enemies);
        if (!scene || !stepUntilPhase("inputInit")) return nullptr;
        if (charged) {
            BattleManager* manager = BattleManager::getOrCreate();
            scene->addSkillGauge(manager->getSkillGauge().max);
            for (BattleManagerBase* holder : {static_cast<BattleManagerBase*>(EnemyBattleManager::getOrCreate()),
                                              static_cast<BattleManagerBase*>(manager)}) {
                holder->setEsotericGauge(BattleBase::kEsotericGaugeMax);
                holder->setEsotericState(BattleBase::kEsotericStateReady);
            }
        }
        if (!stepUntilPhase("inputStart")) return nullptr;
        this->frames.step();
        return scene;
    }
    // Where a player touches a combatant: a spot of its movie that no other combatant's covers,
    // as near its middle as there is one.
    static engine::Vec2 placeOnScreen(BattleMainScene* scene, Character* node) {
        const engine::Rect box = node->getViewBounds();
        auto coveredByOther = [&](const engine::Vec2& p) {
            for (BattleBase::CharaType type : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy,
                                               BattleBase::kCharaTypeOwnCommander}) {
                for (int id = 0; id <= 5; ++id) {
                    Character* other = scene ? scene->getCharacter(type, id) : nullptr;
                    if (other && other != node && other->isVisible() && other->getViewBounds().contains(p)) return true;
                }
            }
            return false;
        };
        for (int ring = 0; ring <= 4; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                for (int dy = -ring; dy <= ring; ++dy) {
                    const engine::Vec2 p(box.midX() + dx * box.size.width / 10, box.midY() + dy * box.size.height / 10);
                    if (!coveredByOther(p)) return p;
                }
            }
        }
        return {box.midX(), box.midY()};
    }
    // A tap on a control where it stands on screen, then a frame.
    void tap(const engine::Node* control) {
        this->touches.tapNode(control);
        this->frames.step();
    }
    // A finger held still on the spot for that long, then lifted.
    void hold(const engine::Vec2& at, float seconds) {
        this->touches.press(at);
        this->frames.stepSeconds(seconds);
        this->touches.release();
        this->frames.step();
    }
    // The next draw of the scene's rolls.
    static void scriptDraw(int64_t value, int64_t low, int64_t high) {
        engine::RandomSource::shared().script({engine::RandomSource::outputFor(value, low, high)},
                                              BattleMainScene::kRandomStream);
    }

    std::vector<std::string> phases;
    engine::LogLevel oldThreshold = engine::LogLevel::Info;
};

using PhaseLogTest = PhaseLogTestOf<BattleSceneTest>;

}  // namespace battlescenetest
