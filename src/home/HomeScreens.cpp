#include "home/HomeScreens.h"

#include "core/SceneFactory.h"
#include "home/HomeScene.h"

void installHomeScreens() {
    SceneFactory::setMaker(
        HomeScene::kScreenName,
        [](const SceneArgs& args) -> engine::Scene* {
            auto it = args.find("view");
            const int view = it == args.end() ? HomeScene::kViewMain : it->second.asInt();
            if (view < HomeScene::kViewRoom || view > HomeScene::kViewStore) return nullptr;
            return HomeScene::createScene(static_cast<HomeScene::ViewType>(view));
        },
        {"view"});
}
