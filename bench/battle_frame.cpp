// bench-deps: game_battle_scene game_quest game_social game_startup game_popup platform_render dep_rapidjson test_tables
// The busiest battle the fixtures make, frame by frame as the game steps it: the five-member party
// of the "parties" account and its commander against a wave of five enemies and the boss of the
// enemy table, in auto at the kept speed (the opening, the boss's entrance, the turns with their
// effects and damage numbers, the HUD and the order strip), for some seconds of game time. Every
// table comes from the server's fixtures, the user tables from the account's; the app starts as
// the game's own delegate starts it. Each frame is timed twice over: the director's step with no
// rasterizer (the update and the visit, "update_visit_ms"), then its draw list drawn on one thread
// and on eight ("render_1t_ms", "render_8t_ms"). The goals: at most 1 ms for the update and the
// visit, 8 ms for the render on eight threads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "battle/scene/BattleMainScene.h"
#include "core/AppDelegate.h"
#include "data/master/MainteDataManager.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuestEntry.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/FileSystem.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "lib/JSON.h"
#include "quest/StoryManager.h"
#include "render/SoftwareRasterizer.h"
#include "social/SocialServices.h"
#include "support/FixtureTables.h"
#include "startup/StartupServices.h"
#include "popup/UiPopupServices.h"

namespace {

namespace fs = std::filesystem;

// The account with a full party, and the one that keeps auto on.
constexpr const char* kAccount = "parties";
constexpr const char* kAutoAccount = "battle-auto";
constexpr int kFullParty = 3;
// A quest of the first stage; the wave is the benchmark's own: five of the plain enemy and the
// boss of the enemy table.
constexpr int kQuest = 1001;
constexpr const char* kWave = "1:10,1:10,1:10,1:10,1:10,2:10";
constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kFrames = 600;  // twenty seconds of game time

// Every table of the loaders filled from its fixture (the user tables from the account's, its
// setting from the account that keeps auto on); the user data plays the full party.
int loadTables() {
    int loaded = 0;
    bench::forEachTable([&loaded](const std::string& kind, BaseDataTable* table, const std::string& name) {
        const std::string account = name == "user_setting" ? kAutoAccount : kAccount;
        engine::ValueMap rows = qfn::JSON::decodeObjectFromString(bench::readFile(bench::fixtureOf(kind, name, account)));
        if (name == "user_data") {
            for (auto& [key, row] : rows) {
                if (row.type() == engine::Value::Type::Map) row.asValueMap()["party_id"] = engine::Value(kFullParty);
            }
        }
        loaded += !rows.empty() && table->initResponse(rows);
    });
    return loaded;
}

// The maintenance date a reply would have given: the load asks for none.
class FixedMainteDate : public MainteDataManager {
public:
    std::string getLastDate() const override { return "20261227"; }
};

// The battle screen of the benchmark's entry on a scene of its own, as the load scene leaves it.
engine::Scene* battleScene() {
    MainteDataManager::destroyInstance();
    MainteDataManager::_instance = new FixedMainteDate();
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(kQuest);
    StoryManager::getOrCreate()->setQuestId(kQuest);
    StoryManager::getOrCreate()->setStageId(stageId);
    engine::ValueMap row{{"quest_id", engine::Value(kQuest)}, {"enemy_data", engine::Value(kWave)},
                         {"enemy_drop_chest_data", engine::Value("")}, {"enemy_drop_gold_data", engine::Value("")},
                         {"stage_effect", engine::Value("")}};
    engine::ValueMap entry{{"1", engine::Value(row)}};
    UserQuestEntry::getOrCreate()->initResponse(entry);
    EnemyBattleManager::getOrCreate()->init();
    BattleEnemyLoadScene loader;
    loader.setData(*UserQuestEntry::getOrCreate()->getValue());
    engine::Scene* scene = engine::Scene::create();
    BattleMainScene* battle = BattleMainScene::create();
    if (!scene || !battle) return nullptr;
    scene->addChild(battle, 0, SceneBase::kSceneTag);
    return scene;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BusiestBattleFrames(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("battle_frame_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    engine::FileSystem::shared().setWritablePath(folder.string() + "/");
    StartupServices::install();
    UiPopupServices::install();
    SocialServices::install();
    const int tables = loadTables();
    AppDelegate app;
    bool battleMade = false;
    app._firstScene = [&battleMade] {
        engine::Scene* scene = battleScene();
        battleMade = scene != nullptr;
        return scene;
    };
    app.applicationDidFinishLaunching();
    engine::Director& director = engine::Director::shared();
    if (!battleMade || !director.runningScene()) {
        state.SkipWithError("the battle screen could not be made");
        return;
    }
    // The transition the load scene ends with has finished: the battle starts its opening.
    if (auto* battle = dynamic_cast<BattleMainScene*>(director.runningScene()->childByTag(SceneBase::kSceneTag))) {
        battle->onEnterTransitionDidFinish();
    }

    render::SoftwareRasterizer one, eight;
    one.setThreadCount(1);
    eight.setThreadCount(8);
    const float scale = director.contentScaleFactor();
    const engine::Size points = director.visibleSize();
    engine::Handle<engine::Texture> frame = engine::Texture::createBlank(
        static_cast<int>(points.width * scale), static_cast<int>(points.height * scale), {0, 0, 0, 255});
    std::vector<double> steps, renderOne, renderEight, quads;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            // As a headless run does: the textures loading in the background land first.
            engine::TextureCache::shared().waitUntilWorkerIdle();
            auto start = std::chrono::steady_clock::now();
            director.step(kFrameSeconds);
            steps.push_back(since(start));
            const engine::DrawList& list = director.frameDrawList();
            quads.push_back(static_cast<double>(list.size()));
            start = std::chrono::steady_clock::now();
            one.draw(list, *frame, scale);
            renderOne.push_back(since(start));
            start = std::chrono::steady_clock::now();
            eight.draw(list, *frame, scale);
            renderEight.push_back(since(start));
        }
    }
    state.counters["tables"] = tables;
    state.counters["frames"] = static_cast<double>(steps.size());
    state.counters["commands"] = mean(quads);
    state.counters["update_visit_ms"] = mean(steps) * 1e3;
    state.counters["update_visit_p99_ms"] = percentile(steps, 0.99) * 1e3;
    state.counters["render_1t_ms"] = mean(renderOne) * 1e3;
    state.counters["render_8t_ms"] = mean(renderEight) * 1e3;
    state.counters["render_8t_median_ms"] = median(renderEight) * 1e3;
    // FNV-1a of the last frame, so that a change to the rasterizer shows whether it still draws
    // the same pixels.
    uint32_t hash = 2166136261u;
    for (uint8_t byte : frame->pixels()) hash = (hash ^ byte) * 16777619u;
    char label[32];
    std::snprintf(label, sizeof label, "frame %08x", hash);
    state.SetLabel(label);
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_BusiestBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
