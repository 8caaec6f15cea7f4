// bench-deps: game_battle_rules
// One turn of the battle rules, six against six: the commander's esoteric and five party members
// with skills and equipment skills against an evil-spirit wave (five members with skills and
// their commander). Beside it in the same iterations, the baseline: one deep copy of the battle's
// status map, the unit every playback record is made of. Each iteration starts the battle afresh
// outside the timed part; "us_per_turn" is the goal's figure (at most 25), "status_map_copies" how
// many whole status maps the statuses its records copied add up to (at most 12), and "x_baseline"
// how many status-map copies the whole turn costs in time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "battle/rules/CombatantRecords.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/OrderData.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EquipmentSkillMaster.h"
#include "data/master/EsotericMaster.h"
#include "engine/RandomSource.h"
#include "lib/JSON.h"

namespace {

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Table>
void fillTable(const char* json) {
    Table::destroyInstance();
    Table::createInstance();
    engine::ValueMap rows = qfn::JSON::decodeObjectFromString(json);
    Table::_instance->initResponse(rows);
}

void fillTables() {
    // Skills that fire at once, one on a single target and one on the whole side.
    fillTable<CharacterSkillMaster>(R"({"update_time": 1,
        "1": {"skill_id": 1, "name": "one", "gauge": 10, "charge_speed": 0, "cool_time": 1, "attack_type": 3,
              "value": "100,2,1,2,1.2,"},
        "2": {"skill_id": 2, "name": "all", "gauge": 10, "charge_speed": 0, "cool_time": 1, "attack_type": 4,
              "value": "100,2,5,1,0.8,"}})");
    fillTable<EquipmentSkillMaster>(R"({"update_time": 1,
        "1": {"equipment_skill_id": 1, "value_kind": 100, "value": "6:10:3:5"},
        "2": {"equipment_skill_id": 2, "value_kind": 700, "value": "50:0:0:0:0"},
        "3": {"equipment_skill_id": 3, "value_kind": 1000, "value": "30:60"}})");
    fillTable<EsotericMaster>(R"({"update_time": 1,
        "1": {"esoteric_id": 1, "name": "e", "rank": 2, "chant": 30, "value": "300,1,1,2,5,_100,2,3,1,100,1"}})");
}

struct Battle {
    std::vector<CharacterStatus> party;
    CharacterStatus commander;
    std::vector<EnemyStatus> wave;
    EsotericStatus own;
    EsotericStatus opposing;
};

Battle makeBattle() {
    Battle battle;
    const SkillUtils::SkillCorrectMap correct = SkillUtils::getInitSkillCorrectMap();
    for (int id = 1; id <= 5; ++id) {
        const SkillData skill(static_cast<unsigned>(1 + id % 2), 1, false, correct);
        EquipmentStatus equipment;
        for (int skillId = 1; skillId <= 3; ++skillId) equipment.setEquipmentSkillMasterValue(skillId);
        battle.party.emplace_back(static_cast<unsigned>(id), "p", BattleBase::kCharaTypeParty, 1,
                                  static_cast<PHPDefine::EquipmentKindContent>(1), 200000, 900 + 40 * id, 300, 0,
                                  40 + 7 * id, 2, &skill, static_cast<PHPDefine::CharacterElement>(1 + id % 4), 1,
                                  std::set<int>(), 3, PHPDefine::kCharacterKindHuman, 0, id, &equipment);
    }
    battle.commander = CharacterStatus(500001, "", BattleBase::kCharaTypeOwnCommander, 1,
                                       static_cast<PHPDefine::EquipmentKindContent>(0), 0, 0, 0, 0, 50, 1, nullptr,
                                       PHPDefine::kCharacterElementDark, 1, std::set<int>(), 0,
                                       PHPDefine::kCharacterKindHuman, 0, 0, nullptr);
    for (int id = 1; id <= 5; ++id) {
        const SkillData skill(static_cast<unsigned>(1 + (id + 1) % 2), 1, false, correct);
        battle.wave.emplace_back(static_cast<unsigned>(id), "g", BattleBase::kCharaTypeEnemy, 0,
                                 static_cast<PHPDefine::EquipmentKindContent>(2), 200000, 800 + 30 * id, 300, 45 + 5 * id,
                                 2, &skill, static_cast<PHPDefine::CharacterElement>(1 + (id + 2) % 4), 1, 0,
                                 PHPDefine::kCharacterKindHuman, static_cast<PHPDefine::BattleEncountKind>(4),
                                 BattleBase::kChestType1, 0, static_cast<PHPDefine::CharaViewType>(0),
                                 "0,100," + std::to_string(1 + id % 2) + ":100", 0, id);
    }
    battle.wave.emplace_back(500001, "", BattleBase::kCharaTypeOpposingCommander, 0,
                             static_cast<PHPDefine::EquipmentKindContent>(0), 0, 0, 0, 0, 0, nullptr,
                             PHPDefine::kCharacterElementDark, 1, 0, PHPDefine::kCharacterKindHuman,
                             static_cast<PHPDefine::BattleEncountKind>(0), BattleBase::kChestTypeNone, 0,
                             static_cast<PHPDefine::CharaViewType>(-1), "", 1, 0);
    battle.own = EsotericStatus(1, 40, 30, 60, correct, 0, 0, 0, 0);
    battle.opposing = EsotericStatus(1, 40, 30, 60, correct, 0, 0, 0, 0);
    return battle;
}

void start(EnemyBattleManager* manager, Battle& battle) {
    BattleManagerBase::StatusMap statuses;
    for (CharacterStatus& member : battle.party) statuses[BattleBase::kCharaTypeParty][member.getPositionId()] = &member;
    statuses[BattleBase::kCharaTypeOwnCommander][0] = &battle.commander;
    EnemyBattleManager::Wave wave;
    for (EnemyStatus& enemy : battle.wave) wave[enemy.getPositionId()] = &enemy;
    EnemyBattleManager::EsotericStatusMap esoterics{{BattleBase::kSideTypePlayer, &battle.own},
                                                    {BattleBase::kSideTypeEnemy, &battle.opposing}};
    manager->init({wave}, statuses, nullptr, static_cast<BattleBase::GimmickPattern>(0), 2,
                  PHPDefine::kCharacterElementNone, BattleBase::kStageEffectNone, BattleBase::kStageEffectNone, nullptr,
                  {}, esoterics, {}, {}, 0, 0, 1.0f);
    manager->setBeginBattleData();
}

void BM_TurnSixAgainstSix(benchmark::State& state) {
    fillTables();
    engine::RandomSource::shared().setSeed(7);
    EnemyBattleManager::destroyInstance();
    EnemyBattleManager::createInstance();
    EnemyBattleManager* manager = EnemyBattleManager::_instance;
    Battle battle = makeBattle();
    EnemyBattleManager::ActionMap actions;
    actions.set(BattleBase::kCharaTypeOwnCommander, 0, ActionData(BattleBase::kActionTypeEsoteric, 0));
    for (int id = 1; id <= 5; ++id) {
        actions.set(BattleBase::kCharaTypeParty, id,
                    ActionData(id % 2 ? BattleBase::kActionTypeSkill : BattleBase::kActionTypeAttack, 0));
    }
    const EnemyBattleManager::ActionMap::View chosen = actions.view();
    double turns = 0;
    double copies = 0;
    size_t records = 0;
    size_t statusesCopied = 0;
    size_t statusesInMap = 0;
    for (auto _ : state) {
        start(manager, battle);
        // The opposing commander's esoteric is part of the measured turn.
        manager->setBattleTurn(EnemyBattleManager::getOpposingEsotericTurn(battle.opposing.getRank()));
        auto begin = std::chrono::steady_clock::now();
        CombatantRecords<CharacterStatus> copy(manager->getCharacterStatus());
        copies += seconds(begin);
        benchmark::DoNotOptimize(copy);
        begin = std::chrono::steady_clock::now();
        manager->executeAction(chosen);
        turns += seconds(begin);
        records += manager->getOrderData().size();
        // The statuses the turn's records hold, each shared one counted once: what the turn
        // copied for its playback.
        std::set<const CharacterStatus*> held;
        for (const OrderData* record : manager->getOrderData()) {
            for (const auto& [charaType, byId] : record->getStatusSnapshot().view()) {
                for (const auto& [uniqueId, status] : byId) held.insert(status);
            }
        }
        statusesCopied += held.size();
        for (const auto& [charaType, byId] : manager->getCharacterStatus()) statusesInMap += byId.size();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_per_turn"] = turns / n * 1e6;
    state.counters["baseline_us"] = copies / n * 1e6;
    state.counters["x_baseline"] = turns / copies;
    state.counters["records_per_turn"] = static_cast<double>(records) / n;
    // The goal's count: how many whole status maps the statuses copied for the records add up to
    // (at most 12).
    state.counters["status_map_copies"] = static_cast<double>(statusesCopied) / static_cast<double>(statusesInMap);
    EnemyBattleManager::destroyInstance();
}

}  // namespace

BENCHMARK(BM_TurnSixAgainstSix);
BENCHMARK_MAIN();
