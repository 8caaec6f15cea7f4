// The desktop entry: the platform's host runs the frame loop, and the application delegate
// launches the game into it. Every library with screens registers them here; `--screen` opens
// one of them after the start road's registration and table loads, and `--account` chooses the
// server's fixture account to play.
#include <chrono>
#include <iostream>
#include <thread>

#include "battle/scene/BattleSceneScreens.h"
#include "battle/view/BattleViewScreens.h"
#include "character/CharacterScreens.h"
#include "shop/ShopScreens.h"
#include "core/AppDelegate.h"
#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "core/SwitchScene.h"
#include "debug/DebugScreens.h"
#include "document/DocumentScreens.h"
#include "equipment/EquipmentScreens.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/network/HttpClient.h"
#include "home/HomeScreens.h"
#include "land/LandScreens.h"
#include "host/DesktopHost.h"
#include "minigame/MivyBirdScene.h"
#include "quest/QuestScreens.h"
#include "replay/ReplayScreens.h"
#include "room/RoomScreens.h"
#include "shop/ShopScreens.h"
#include "social/SocialScreens.h"
#include "social/SocialServices.h"
#include "startup/DataManager.h"
#include "startup/StartupScreens.h"
#include "startup/StartupServices.h"
#include "road/StartupRoadScreens.h"
#include "story/StoryScreens.h"
#include "ui/RegistManager.h"
#include "ui/TouchClock.h"
#include "popup/UiPopupServices.h"

namespace {

// The account --screen plays unless --account names another.
constexpr const char* kDefaultAccount = "returning";
// --account's name for a new registration.
constexpr const char* kNewAccount = "new";
constexpr int kBadLaunch = 2;

// What the command line asked of the game itself.
struct Launch {
    std::string screen;  // empty: the launch road
    SceneArgs args;
    std::string account;  // empty: the device's own account file
};

int exitCode = 0;

void installScreens() {
    // The launch road ends in the bird mini-game, which stands above the core library.
    SceneFactory::setMaker(SceneFactory::kMiniGame, [](const SceneArgs&) { return MivyBirdScene::createScene(); });
    installStartupScreens();
    installStartupRoadScreens();
    installHomeScreens();
    installCharacterScreens();
    installShopScreens();
    installEquipmentScreens();
    installRoomScreens();
    installBattleViewScreens();
    installQuestScreens();
    installBattleSceneScreens();
    installStoryScreens();
    installReplayScreens();
    installSocialScreens();
    installLandScreens();
    installDocumentScreens();
    installDebugScreens();
}

// Fixture accounts are named in lowercase words joined by hyphens, as their folders are.
bool validAccountName(const std::string& name) {
    return !name.empty() && name.front() != '-' && name.back() != '-' &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
}

int checkLaunch(const host::HostOptions& options, std::ostream& out, std::ostream& err, Launch& launch) {
    if (options.screen == "list") {
        for (const std::string& name : SceneFactory::names()) {
            out << name;
            for (const std::string& argument : SceneFactory::argumentNames(name)) out << " " << argument;
            out << "\n";
        }
        return 0;
    }
    if (!options.account.empty() && !validAccountName(options.account)) {
        err << "game: --account: \"" << options.account << "\" is not an account name\n";
        return kBadLaunch;
    }
    launch.account = options.account;
    // A player's home shows no debug control; a development run asks for it.
    if (options.debug || engine::Settings::shared().flag("development")) installDebugRoomEntry();
    if (options.screen.empty()) return -1;
    std::string error;
    if (!SceneFactory::parseCommandLine(options.screen, launch.screen, launch.args, error)) {
        err << "game: --screen: " << error << "\n";
        return kBadLaunch;
    }
    if (launch.account.empty()) launch.account = kDefaultAccount;
    return -1;
}

// Ends a --screen run whose start road failed, with one line naming the problem.
void failLaunch(const std::string& problem) {
    if (exitCode != 0) return;
    std::cerr << "game: --screen: " << problem << "\n";
    exitCode = kBadLaunch;
    engine::Director::shared().end();
}

// The start road of --screen: registration and the table loads it queues, then the manifest
// check, all behind the request cover; then the screen, through the loading switch.
engine::Scene* startRoadScene(const Launch& launch) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    if (!scene || !layer) return nullptr;
    layer->setName("StartRoad");
    scene->addChild(layer, 0, SceneBase::kSceneTag);
    if (!RegistManager::getOrCreate()->registConfRequest()) {
        failLaunch("the registration could not be sent");
        return scene;
    }
    // A refused or lost request leaves a popup for a player; a development run ends instead.
    layer->schedule([](float) {
        HttpClientEx* client = HttpClientEx::getInstance();
        if (client->getRequestState() == HttpClientEx::kStateFailed || client->reportedFailureCount() > 0) {
            failLaunch("a start-road request failed (the log names it)");
        }
    }, 0, "watch start road");
    DataManager::getOrCreate()->resourceDownloadRequest(layer, [layer, launch] {
        layer->unschedule("watch start road");
        if (HttpClientEx::getInstance()->reportedFailureCount() > 0 || !DataManager::getOrCreate()->initIsEnd()) {
            return failLaunch("the tables did not load");
        }
        engine::Scene* screen = SceneFactory::createScene(launch.screen, launch.args);
        if (!screen) return failLaunch("the screen \"" + launch.screen + "\" could not be made");
        SceneBase::replaceScene(screen, kTransitionAnimationLoading);
    });
    return scene;
}

// The title is the start road itself (a new player's registration waits for the terms), so it
// opens at once, through the switch that waits for its maintenance date.
engine::Scene* titleScene() {
    engine::Scene* title = SceneFactory::createScene(SceneFactory::kTitle);
    engine::Scene* switching = title ? SwitchScene::createScene(title, kTransitionAnimationLoading) : nullptr;
    if (!switching) failLaunch("the screen \"title\" could not be made");
    return switching;
}

// A run cut off after its frames may still have a request on the wire; its reply is let in (for
// a moment at most), so that the device keeps what the server has already recorded.
void finishRequestsInFlight() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (engine::net::HttpClient::hasShared() && engine::net::HttpClient::shared().pendingCount() > 0 &&
           Clock::now() < deadline) {
        engine::MainThreadQueue::shared().runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine::MainThreadQueue::shared().runPending();
}

}  // namespace

int main(int argc, char** argv) {
    installScreens();
    StartupServices::install();
    UiPopupServices::install();
    SocialServices::install();
    Launch launch;
    AppDelegate app;
    int code = host::DesktopHost::main(
        argc, argv,
        [&app, &launch]() -> engine::Scene* {
            if (!launch.account.empty()) {
                // The chosen account lives in memory only: the device's account file stays as it is.
                RegistManager::getOrCreate()->useAccountInMemory(
                    launch.account == kNewAccount ? std::string() : "fixture-" + launch.account);
            }
            if (!launch.screen.empty()) {
                app._firstScene = [&launch] {
                    return launch.screen == SceneFactory::kTitle ? titleScene() : startRoadScene(launch);
                };
            }
            app.applicationDidFinishLaunching();
            return engine::Director::shared().runningScene();
        },
        [&launch](const host::HostOptions& options, std::ostream& out, std::ostream& err) {
            // Frames of a fixed step run as fast as the machine lets them: a tap's length and the
            // gap between two taps are measured in their time, not the wall clock's, or a script's
            // taps would be double taps on a fast machine and single ones on a loaded one.
            if (options.headless || options.dt > 0 || !host::DesktopHost::displayAvailable()) {
                TouchClock::followGameTime();
            }
            return checkLaunch(options, out, err, launch);
        });
    finishRequestsInFlight();
    // The scenes go while every service they reach is still up, so that nothing of theirs is
    // left to the order in which the process tears its shared objects down.
    engine::Director::reset();
    return exitCode != 0 ? exitCode : code;
}
