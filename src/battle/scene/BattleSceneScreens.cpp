#include "battle/scene/BattleSceneScreens.h"

#include <memory>

#include "battle/rules/PlayerBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "battle/scene/BattlePlayerLoadScene.h"
#include "battle/scene/BattleResultScene.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "core/TransitionSwitchScene.h"
#include "data/master/AreaMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuestEntry.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "quest/StoryManager.h"
#include "ui/SystemErrorLayer.h"

namespace {

constexpr const char* kDefaultArenaRoom = "arena-room";

// The quest entry goes out first; its reply fills the record the load scene builds from. The
// screen change was already spent on this scene, so the load scene comes through the switch here.
engine::Scene* enterQuest(int questId) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    if (!scene || !layer) return nullptr;
    layer->setName("BattleEntry");
    scene->addChild(layer, 0, SceneBase::kSceneTag);
    StoryManager* story = StoryManager::getOrCreate();
    story->setQuestId(questId);
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(questId);
    story->setStageId(stageId);
    // The result leads back to the stage map of the quest's area, as after a quest chosen there.
    story->setAreaId(AreaMaster::getOrCreate()->getAreaIdFromStageId(stageId));
    // The reply may come while the switch onto this scene still runs: the load scene follows
    // once both are done.
    auto replied = std::make_shared<bool>(false);
    UserQuestEntry::getOrCreate()->battleEntryRequest(questId, 0, 0, [replied] { *replied = true; });
    layer->schedule([scene, layer, replied](float) {
        if (engine::Director::shared().runningScene() != scene) return;
        // No screen of the game stands here yet: the entry's failure popups come onto this one.
        if (SystemErrorLayer::current() != layer) {
            if (!SystemErrorLayer::_instance) SystemErrorLayer::createInstance();
            SystemErrorLayer::_instance->setLayer(layer);
        }
        if (!*replied) return;
        layer->unschedule("enter battle");
        engine::Scene* load = SceneBase::makeScene<BattleEnemyLoadScene>();
        engine::Scene* switching = load ? SwitchScene::createScene(load, kTransitionAnimationLoading) : nullptr;
        if (TransitionSwitchScene* transition = switching ? TransitionSwitchScene::create(switching, false) : nullptr) {
            transition->setAnimationType(kTransitionAnimationLoading);
            engine::Director::shared().replaceScene(transition);
        }
    }, 0, "enter battle");
    return scene;
}

}  // namespace

void installBattleSceneScreens() {
    // The battle load screen of the current quest entry, which the departure opens by name.
    SceneFactory::setMaker("battle-load", SceneBase::maker<BattleEnemyLoadScene>());
    SceneFactory::setMaker(
        "battle",
        [](const SceneArgs& args) -> engine::Scene* {
            auto it = args.find("quest");
            const int questId = it == args.end() ? 0 : it->second.asInt();
            return questId > 0 ? enterQuest(questId) : nullptr;
        },
        {"quest"});
    // The arena road: the load scene of a match in the named room of the real-time server.
    SceneFactory::setMaker(
        "arena-battle",
        [](const SceneArgs& args) -> engine::Scene* {
            auto it = args.find("room");
            const std::string room = it == args.end() ? std::string() : it->second.asString();
            PlayerBattleManager::getOrCreate()->setRoomKey(room.empty() ? kDefaultArenaRoom : room);
            return SceneBase::makeScene<BattlePlayerLoadScene>();
        },
        {"room"});
    // The stand-alone result on its sample values, which no road of the game opens.
    SceneFactory::setMaker("battle-result", SceneBase::maker<BattleResultScene>());
}
