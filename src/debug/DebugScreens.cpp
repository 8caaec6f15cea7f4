#include "debug/DebugScreens.h"

#include <string>

#include "core/SceneFactory.h"
#include "debug/BishamonTestScene.h"
#include "debug/DebugRoomScene.h"
#include "debug/PopupTestScene.h"
#include "debug/SocketIOTestScene.h"
#include "debug/TestActionOrderScene.h"
#include "debug/TestActionOrderScene2.h"
#include "debug/TestBattleScene.h"
#include "debug/TestLWFConfirmScene.h"
#include "debug/TestSceneDropProvider.h"
#include "debug/TutorialTestScene.h"
#include "home/HomeSceneServices.h"

void installDebugScreens() {
    // The stand-alone battle result keeps its drops in the test data.
    static TestSceneDropProvider drops;
    BattleResultScene::setDropProvider(&drops);
    SceneFactory::setMaker(DebugRoomScene::kScreenName, [](const SceneArgs&) { return SceneBase::makeScene<DebugRoomScene>(); });
    SceneFactory::setMaker(TestBattleScene::kScreenName, [](const SceneArgs&) { return TestBattleScene::createScene(); });
    SceneFactory::setMaker(TestActionOrderScene::kScreenName, [](const SceneArgs&) { return TestActionOrderScene::createScene(); });
    SceneFactory::setMaker(TestActionOrderScene2::kScreenName, [](const SceneArgs&) { return TestActionOrderScene2::createScene(); });
    SceneFactory::setMaker(TestLWFConfirmScene::kScreenName, [](const SceneArgs&) { return TestLWFConfirmScene::createScene(); });
    SceneFactory::setMaker(BishamonTestScene::kScreenName, [](const SceneArgs&) { return BishamonTestScene::createScene(); });
    SceneFactory::setMaker(SocketIOTestScene::kScreenName, [](const SceneArgs&) { return SocketIOTestScene::createScene(); });
    SceneFactory::setMaker(
        "test-popup",
        [](const SceneArgs& args) -> engine::Scene* {
            auto popup = args.find("popup");
            auto argument = args.find("argument");
            return PopupTestScene::createScene(popup == args.end() ? std::string() : popup->second.asString(),
                                               argument == args.end() ? 0 : argument->second.asInt());
        },
        {"popup", "argument"});
    SceneFactory::setMaker(
        "test-tutorial",
        [](const SceneArgs& args) -> engine::Scene* {
            auto kind = args.find("script");
            auto number = args.find("number");
            return TutorialTestScene::createScene(kind == args.end() ? std::string() : kind->second.asString(),
                                                  number == args.end() ? 0 : number->second.asInt());
        },
        {"script", "number"});
}

void installDebugRoomEntry() {
    // The other services belong to other libraries: only the debug button changes.
    HomeSceneServices::Services services = HomeSceneServices::get();
    services.createEntryDebugRoomButton = [] { return createEntryDebugRoomButton(); };
    HomeSceneServices::install(std::move(services));
}
