#include "debug/DebugScreens.h"

#include <string>

#include "core/SceneFactory.h"
#include "debug/PopupTestScene.h"

void installDebugScreens() {
    SceneFactory::setMaker(
        "test-popup",
        [](const SceneArgs& args) -> engine::Scene* {
            auto popup = args.find("popup");
            auto argument = args.find("argument");
            return PopupTestScene::createScene(popup == args.end() ? std::string() : popup->second.asString(),
                                               argument == args.end() ? 0 : argument->second.asInt());
        },
        {"popup", "argument"});
}
