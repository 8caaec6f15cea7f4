// The desktop entry: the platform's host runs the frame loop, and the application delegate
// launches the game into it.
#include <chrono>
#include <thread>

#include "core/AppDelegate.h"
#include "core/SceneFactory.h"
#include "debug/DebugScreens.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/network/HttpClient.h"
#include "minigame/MivyBirdScene.h"
#include "social/SocialServices.h"
#include "ui/popup/UiPopupServices.h"
#include "host/DesktopHost.h"

namespace {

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
    // The launch road ends in the bird mini-game, which stands above the core library.
    SceneFactory::setMaker(SceneFactory::kMiniGame, [](const SceneArgs&) { return MivyBirdScene::createScene(); });
    installDebugScreens();
    UiPopupServices::install();
    SocialServices::install();
    AppDelegate app;
    int code = host::DesktopHost::main(argc, argv, [&app]() -> engine::Scene* {
        app.applicationDidFinishLaunching();
        return engine::Director::shared().runningScene();
    });
    finishRequestsInFlight();
    // The scenes go while every service they reach is still up, so that nothing of theirs is
    // left to the order in which the process tears its shared objects down.
    engine::Director::reset();
    return code;
}
