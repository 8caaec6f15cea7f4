/*
 * Connects the debug screens to the rest of the program by registering a maker for each screen
 * name and by supplying the debug room button. Plain screens use the generic maker, while the
 * popup and tutorial screens read arguments first and so have makers of their own. The two
 * functions are independent: the screens can be registered without the home button being
 * installed.
 */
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
    // The provider is handed over by address, so it is static and outlives this call.
    BattleResultScene::setDropProvider(&drops);
    SceneFactory::setMaker(DebugRoomScene::kScreenName, SceneBase::maker<DebugRoomScene>());
    SceneFactory::setMaker(TestBattleScene::kScreenName, SceneBase::maker<TestBattleScene>());
    SceneFactory::setMaker(TestActionOrderScene::kScreenName, SceneBase::maker<TestActionOrderScene>());
    SceneFactory::setMaker(TestActionOrderScene2::kScreenName, SceneBase::maker<TestActionOrderScene2>());
    SceneFactory::setMaker(TestLWFConfirmScene::kScreenName, SceneBase::maker<TestLWFConfirmScene>());
    SceneFactory::setMaker(BishamonTestScene::kScreenName, SceneBase::maker<BishamonTestScene>());
    SceneFactory::setMaker(SocketIOTestScene::kScreenName, SceneBase::maker<SocketIOTestScene>());
    // A missing argument becomes "" or 0. Since "" is not a known popup name, createScene() then
    // returns null and no screen is made.
    SceneFactory::setMaker(
        "test-popup",
        [](const SceneArgs& args) -> engine::Scene* {
            auto popup = args.find("popup");
            auto argument = args.find("argument");
            return PopupTestScene::createScene(popup == args.end() ? std::string() : popup->second.asString(),
                                               argument == args.end() ? 0 : argument->second.asInt());
        },
        {"popup", "argument"});
    // Missing arguments are filled in the same way here, and TutorialTestScene decides what to do
    // with them.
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
    // Only this entry of the local set is replaced; the whole set is then installed again, which
    // carries the others over unchanged.
    services.createEntryDebugRoomButton = [] { return createEntryDebugRoomButton(); };
    HomeSceneServices::install(std::move(services));
}
