#include "debug/DebugScreens.h"

#include <string>

#include "core/SceneFactory.h"
#include "debug/PopupTestScene.h"
#include "debug/TestSceneDropProvider.h"
#include "debug/TutorialTestScene.h"

void installDebugScreens() {
    // The stand-alone battle result keeps its drops in the test data.
    static TestSceneDropProvider drops;
    BattleResultScene::setDropProvider(&drops);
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
