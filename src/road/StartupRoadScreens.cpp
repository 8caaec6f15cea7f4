/*
 * Tells SceneFactory how to build the start road's screens and its restart popup, so that they can
 * be requested by name. Two screens use the stock maker; the download screen needs its own,
 * because it must be handed a running transfer.
 */
#include "road/StartupRoadScreens.h"

#include "core/SceneFactory.h"
#include "startup/DataManager.h"
#include "road/DownloadScene.h"
#include "road/PopupQuestRestart.h"
#include "road/TitleScene.h"
#include "road/TutorialInputNameScene.h"

void installStartupRoadScreens() {
    SceneFactory::setMaker(SceneFactory::kTitle, SceneBase::maker<TitleScene>());
    SceneFactory::setMaker(DataManager::kDownloadScreen, [](const SceneArgs&) -> engine::Scene* {
        // Ownership passes from the coordinator through this pointer into the scene.
        std::unique_ptr<qfn::DownloadManager> downloader = DataManager::getOrCreate()->takeDownloader();
        // Without a transfer under way there is nothing for the screen to show.
        if (!downloader) return nullptr;
        return DownloadScene::createScene(std::move(downloader));
    });
    SceneFactory::setMaker(TutorialInputNameScene::kScreenName,
                           SceneBase::maker<TutorialInputNameScene>());
    SceneFactory::setPopupMaker("quest-restart", [](const SceneArgs&) -> engine::Node* { return PopupQuestRestart::create(); });
}
