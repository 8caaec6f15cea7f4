/*
 * Brings up a battle world for tests on top of a quest fixture: singleton tables are loaded from
 * fixture files in SetUp and destroyed again in TearDown. A test normally calls loadBattle, which
 * fills the battle managers from an entry row, and then openBattle, which puts the screen on the
 * running scene. The stepping helpers then drive frames and touches, while enemyOf and party read
 * the state back from the same singletons. The phase recorder stands apart from the fixture and
 * has to be attached and detached by the test itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/MenuButton.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuRetire.h"
#include "engine/ui/Widget.h"
#include "support/TouchInjector.h"
#include "core/BishamonVfxEngine.h"
#include "core/Sound.h"
#include "core/SoundManager.h"
#include "data/ini/QuestKeyCharacterBonusIni.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/MainteDataManager.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserSetting.h"
#include "data/user/UserTutorial.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "quest/QuestTestSupport.h"
#include "tutorial/TutorialService.h"

namespace battlescenetest {

using engine::Value;
using engine::ValueMap;
using popuptest::fixtureTable;
using popuptest::load;

// The maintenance date the server last gave, as a test chooses it.
class FixedMainteDate : public MainteDataManager {
public:
    std::string date = "20261227";
    // Reads the field on each call, so a test that assigns mainte->date changes the answer from
    // the next call on.
    std::string getLastDate() const override { return date; }
};

// The battle's phases in the order they were installed (the development log).
struct PhaseLog {
    // Neither attach nor detach clears this list, so phases of several battles add up in one
    // recorder.
    std::vector<std::string> phases;
    engine::LogLevel oldThreshold = engine::LogLevel::Info;
    // The sink captures this, so the recorder must stay alive and in place until detach. The old
    // threshold is saved before it is lowered to Debug; pair each attach with one detach, since a
    // second attach would save Debug as the old level.
    void attach() {
        oldThreshold = engine::Log::threshold();
        engine::Log::setThreshold(engine::LogLevel::Debug);
        engine::Log::setSink([this](engine::LogLevel, const std::string& area, const std::string& text) {
            if (area == BattleMainScene::kPhaseLogCategory) phases.push_back(text);
        });
    }
    // Installs an empty sink rather than the one that stood before attach.
    void detach() {
        engine::Log::setSink({});
        engine::Log::setThreshold(oldThreshold);
    }
};

// The returning player's world with the battle's own tables, a fixed maintenance date and a
// quest entry record; tests call the load scene's setData and then make the battle screen. Base
// is the quest tests' fixture, with the local server or without.
template <class Base>
class BattleSceneTestOf : public Base {
protected:
    using Base::paths;
    using Base::scene;
    using Base::story;
    void SetUp() override {
        Base::SetUp();
        std::filesystem::create_directories(paths.writable() + "fonts");
        std::error_code ec;
        // With the error code passed in, a link that cannot be made, for instance because it
        // already exists, does not throw and set-up goes on.
        std::filesystem::create_symlink("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                        paths.writable() + "fonts/TT_Stick-B.ttf", ec);
        // A failed ASSERT leaves SetUp here, with the tables below not loaded and mainte still
        // null. GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
        load<EnemyMaster>(fixtureTable("master/enemy_master.json"));
        load<EsotericMaster>(fixtureTable("master/esoteric_master.json"));
        load<ThemaSkillMaster>(fixtureTable("master/thema_skill_master.json"));
        load<QuestKeyCharacterBonusIni>(fixtureTable("ini/quest/key_character_bonus.json"));
        const std::string account = "../accounts/returning/tables/";
        load<UserEquipment>(fixtureTable(account + "user_equipment.json"));
        load<UserEsoteric>(fixtureTable(account + "user_esoteric.json"));
        load<UserSetting>(fixtureTable(account + "user_setting.json"));
        setTutorialStep(7);
        // The current instance is dropped before the slot is overwritten, so that code asking the
        // singleton for the date gets the fixed one. TearDown releases it through the same
        // destroyInstance, so mainte must not be used after that.
        MainteDataManager::destroyInstance();
        mainte = new FixedMainteDate();
        MainteDataManager::_instance = mainte;
    }
    void TearDown() override {
        EnemyBattleManager::destroyInstance();
        BattleManager::destroyInstance();
        MainteDataManager::destroyInstance();
        for (auto destroy : {&EnemyMaster::destroyInstance, &EsotericMaster::destroyInstance,
                             &ThemaSkillMaster::destroyInstance, &QuestKeyCharacterBonusIni::destroyInstance,
                             &UserEquipment::destroyInstance, &UserEsoteric::destroyInstance,
                             &UserSetting::destroyInstance, &UserTutorial::destroyInstance,
                             &UserQuestEntry::destroyInstance, &TutorialService::destroyInstance}) {
            destroy();
        }
        Base::TearDown();
        // Comes after Base::TearDown, so the effect engine still exists while the base fixture
        // takes its own things down.
        BishamonVfxEngine::destroyInstance();
    }

    void setTutorialStep(int step) {
        load<UserTutorial>(ValueMap{{"1", Value(questtest::row({{"main_step", Value(step)}, {"own_id", Value(1001)}}))}});
    }
    // The entry record of a quest with these lists, as the entry reply stores it.
    const UserQuestEntryValueEx& entry(int questId, const std::string& enemies, const std::string& chests = "",
                                       const std::string& golds = "", const std::string& stageEffect = "") {
        ValueMap row{{"quest_id", Value(questId)},
                     {"enemy_data", Value(enemies)},
                     {"enemy_drop_chest_data", Value(chests)},
                     {"enemy_drop_gold_data", Value(golds)},
                     {"stage_effect", Value(stageEffect)}};
        load<UserQuestEntry>(ValueMap{{"1", Value(row)}});
        return *UserQuestEntry::getOrCreate()->getValue();
    }
    // The load scene's work for a quest, without its screen.
    void loadBattle(int questId, const std::string& enemies, const std::string& chests = "",
                    const std::string& golds = "") {
        // During setData the story has stage 0 and whatever quest id it held before; the real
        // quest and stage are set only afterwards. A test whose entry must be read with the quest
        // already chosen sets the quest id before calling this.
        story().setStageId(0);
        EnemyBattleManager::getOrCreate()->init();
        BattleEnemyLoadScene loader;
        loader.setData(entry(questId, enemies, chests, golds));
        story().setQuestId(questId);
        story().setStageId(StageMaster::getOrCreate()->getStageIdFromQuestId(questId));
    }
    // The battle screen on the running scene, entered.
    BattleMainScene* openBattle() {
        BattleMainScene* battle = BattleMainScene::create();
        // EXPECT with a plain return, because ASSERT cannot be used in a function that returns a
        // value. Callers have to check for null.
        EXPECT_NE(battle, nullptr);
        if (!battle) return nullptr;
        scene->addChild(battle);
        battle->onEnterTransitionDidFinish();
        return battle;
    }
    // Steps until a popup's button has slid in and can be tapped.
    bool untilTappable(engine::Node* button) {
        // A null button or a node that is no widget gives null here, and the function returns
        // false without stepping a frame.
        auto* widget = dynamic_cast<engine::ui::Widget*>(button);
        engine::Vec2 last(-1, -1);
        return widget && this->frames.stepUntil([&] {
            const engine::Vec2 now = support::TouchInjector::centreOnScreen(widget);
            // Still means the same centre on two checks running: with x at 300, 280, 280 and y
            // unchanged, the third check is the first that can pass. The start value (-1, -1)
            // keeps the first check from counting as still. The wait ends after 90 frames, about
            // three seconds.
            const bool still = now == last;
            last = now;
            return still && widget->isEnabled() && widget->isTouchEnabled();
        }, 30 * 3);
    }
    // The retire road as a player takes it: MENU once the party is asked for its commands, the
    // menu's retire button, then the question's decide button, tapped that many times.
    bool retireByTaps(BattleMainScene* battle, int decideTaps = 1) {
        // Waits up to 900 frames, about half a minute, for the menu button to be enabled.
        if (!this->frames.stepUntil([&] { return battle->getMenuButton()->getEnabled(); }, 30 * 30)) return false;
        this->touches.tapNode(battle->getMenuButton());
        engine::Node* retire = battle->getMenuPopup()->searchChild(PopupBattleMenu::kRetireButton);
        if (!untilTappable(retire)) return false;
        this->touches.tapNode(retire);
        engine::Node* decide = battle->getRetirePopup()->searchChild(PopupBattleMenuRetire::kDecideButton);
        if (!untilTappable(decide)) return false;
        // Repeated taps go to the same button one frame apart, without waiting for it to be
        // tappable again, so 2 plays a double tap. True means that the taps were sent; whether the
        // battle was retired is for the test to check.
        for (int i = 0; i < decideTaps; ++i) {
            this->touches.tapNode(decide);
            this->frames.step();
        }
        return true;
    }
    EnemyStatus* enemyOf(size_t wave, int uniqueId) {
        // Waves count from 0, and null stands both for a wave past the end and for an id that is
        // not in it. The container is a local copy, but its entries are pointers, so the status
        // returned is the one the manager works with.
        auto waves = EnemyBattleManager::getOrCreate()->getWaves();
        if (wave >= waves.size()) return nullptr;
        auto it = waves[wave].find(uniqueId);
        return it == waves[wave].end() ? nullptr : it->second;
    }
    CharacterStatus* party(int uniqueId) {
        return BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
    }

    // Typed handle on the installed singleton, through which a test changes the date; valid
    // between SetUp and TearDown.
    FixedMainteDate* mainte = nullptr;
};

using BattleSceneTest = BattleSceneTestOf<questtest::QuestTest>;
using BattleSceneServerTest = BattleSceneTestOf<questtest::QuestServerTest>;

}  // namespace battlescenetest
