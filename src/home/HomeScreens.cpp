/*
 * Connects the home library to code that cannot depend on it directly, by registering scene makers
 * and installing callbacks. The scene makers build a scene when asked for by name, the hub's
 * services play the login-bonus performance, and the menu's providers forward to the managers. The
 * providers fetch their singletons when called, not when installed.
 */
#include "home/HomeScreens.h"

#include "core/SceneFactory.h"
#include "home/HomeScene.h"
#include "home/HomeSceneServices.h"
#include "home/LoginBonusPlayer.h"
#include "home/LoginBonusScene.h"
#include "quest/StoryManager.h"
#include "startup/DataManager.h"
#include "tutorial/TutorialService.h"
#include "frame/HomeMenu.h"

void installHomeScreens() {
    SceneFactory::setMaker(
        HomeScene::kScreenName,
        [](const SceneArgs& args) -> engine::Scene* {
            auto it = args.find("view");
            // A missing argument opens the main view, while a number outside room to store, such
            // as 5, gives no scene instead of an invalid enum value.
            const int view = it == args.end() ? HomeScene::kViewMain : it->second.asInt();
            if (view < HomeScene::kViewRoom || view > HomeScene::kViewStore) return nullptr;
            return HomeScene::createScene(static_cast<HomeScene::ViewType>(view));
        },
        {"view"});
    SceneFactory::setMaker(LoginBonusScene::kScreenName, [](const SceneArgs&) -> engine::Scene* {
        return SceneBase::makeScene<LoginBonusScene>();
    });
    // The other services belong to other libraries: only the performance's members change.
    HomeSceneServices::Services services = HomeSceneServices::get();
    // Makes the node only; the hub starts it later by passing the same node to playLoginBonus.
    services.createLoginBonusPlayer = [](const engine::ValueMap& reply) -> engine::Node* {
        return LoginBonusPlayer::create(reply);
    };
    services.playLoginBonus = [](engine::Node* node, std::function<void()> ended) {
        auto* player = dynamic_cast<LoginBonusPlayer*>(node);
        if (!player) {
            // A node of another type has nothing to play, so the end is reported at once and a
            // caller waiting for it can go on.
            if (ended) ended();
            return;
        }
        // Set before the animation starts, so the callback is in place however soon it ends.
        player->endCallback = std::move(ended);
        player->playAnimation();
    };
    HomeSceneServices::install(std::move(services));
    installHomeMenuServices();
}

void installHomeMenuServices() {
    // The menu stands below the libraries it leads to; it reaches them through these.
    HomeMenu::setResourceDownloadRequest([](engine::Node* host, std::function<void()> whenReady) {
        DataManager::getOrCreate()->resourceDownloadRequest(host, std::move(whenReady));
    });
    HomeMenu::setUpdateTutorialLayer([] { TutorialService::getInstance()->updateTutorialLayer(); });
    HomeMenu::setOpenEventMode([] { return StoryManager::getOrCreate()->openEventMode(); });
    HomeMenu::setReplaceStoryScene([] {
        StoryManager* story = StoryManager::getOrCreate();
        story->reset();
        story->replaceStoryScene();
    });
}
