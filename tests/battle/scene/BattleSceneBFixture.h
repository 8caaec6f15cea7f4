#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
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
