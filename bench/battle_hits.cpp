// bench-deps: game_battle_rules
// The numbers of a hit. The damage curve in 64-bit and double arithmetic clamped to the int range,
// side by side in the same iterations with the reference: the same curve in single-precision
// float and 32-bit ints, as the formulas are written, with the same draw; the ratio
// ("x_reference") says what the safe arithmetic costs. And the hit loop as an attack runs it (5
// hits on one target: curve, element, combo, critical, spread, the equipment's bonus, the fall
// check, the hit records), whose time per hit is what a turn spends on each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "battle/rules/EnemyBattleManager.h"
#include "engine/RandomSource.h"

namespace {

constexpr int kHits = 5;

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The curve as written, in float and int: what the clamped version is measured against.
int referenceDamage(int attack, int defense, float multiplier, float correct) {
    const float g = static_cast<float>(defense);
    float d = (attack * multiplier * (g + 4000.0f) / (5.0f * g + 4000.0f) - g / 10.0f) * correct;
    const int r = static_cast<int>(engine::RandomSource::shared().uniformInt(-5, 5, BattleBase::kRandomStream));
    d = d + d * static_cast<float>(r) / 100.0f;
    if (d < 1.0f) d = 1.0f;
    return static_cast<int>(std::roundf(d));
}

CharacterStatus fighter(BattleBase::CharaType type, PHPDefine::CharacterElement element) {
    return CharacterStatus(1, "f", type, 0, static_cast<PHPDefine::EquipmentKindContent>(1), 1000000000, 5000, 2000, 20,
                           100, kHits, nullptr, element, 2, {}, 0, PHPDefine::kCharacterKindHuman, 0, 1, nullptr);
}

void BM_DamageCurve(benchmark::State& state) {
    double ours = 0;
    double reference = 0;
    long long sink = 0;
    int attack = 1000;
    for (auto _ : state) {
        attack = attack % 100000 + 7;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) sink += EnemyBattleManager::calculateDamage(attack + i, 800, 0.2f, 1.65f, 150);
        ours += seconds(start);
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i) sink += referenceDamage(attack + i, 950, 0.2f, 1.65f);
        reference += seconds(start);
    }
    benchmark::DoNotOptimize(sink);
    const double hits = static_cast<double>(state.iterations()) * 100;
    state.counters["ns_per_hit"] = ours / hits * 1e9;
    state.counters["reference_ns_per_hit"] = reference / hits * 1e9;
    state.counters["x_reference"] = ours / reference;
}

void BM_AttackHitLoop(benchmark::State& state) {
    EnemyBattleManager::createInstance();
    EnemyBattleManager* manager = EnemyBattleManager::_instance;
    const CharacterStatus attacker = fighter(BattleBase::kCharaTypeParty, PHPDefine::kCharacterElementFire);
    const CharacterStatus target = fighter(BattleBase::kCharaTypeEnemy, PHPDefine::kCharacterElementEarth);
    manager->setCharacterStatus(1, &attacker);
    manager->setCharacterStatus(1, &target);
    CharacterStatus* own = manager->getCharacterStatus(BattleBase::kCharaTypeParty, 1);
    CharacterStatus* struck = manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, 1);
    long long sink = 0;
    for (auto _ : state) {
        struck->setHp(struck->getHpMax());
        EnemyBattleManager::ResultMap results;
        int esoteric = 0;
        float gauge = 0.0f;
        bool killed = false;
        sink += manager->new_damageFunc(results, own, BattleBase::kCharaTypeEnemy, 1, kHits, 1.0f, false,
                                        {5.0f, 2.0f}, 0, esoteric, gauge, killed);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * kHits);
    EnemyBattleManager::destroyInstance();
}

}  // namespace

BENCHMARK(BM_DamageCurve);
BENCHMARK(BM_AttackHitLoop);
BENCHMARK_MAIN();
