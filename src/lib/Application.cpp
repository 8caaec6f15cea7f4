#include "lib/Application.h"

#include "engine/Director.h"
#include "engine/Settings.h"
#include "lib/AudioEngine.h"
#include "lib/FileUtils.h"
#include "lib/NativeEntryPoints.h"
#include "lib/Notifications.h"
#include "lib/StoreService.h"

namespace qfn {

std::string Application::kEventDidEnterBackground() {
    return engine::Settings::shared().reverseDomainPrefix() + ".application.DidEnterBackground";
}

std::string Application::kEventWillEnterForeground() {
    return engine::Settings::shared().reverseDomainPrefix() + ".application.WillEnterForeground";
}

Application::~Application() {
    AudioEngine::destroyInstance();
    Notifications::destroyInstance();
    StoreService::destroyInstance();
}

bool Application::applicationDidFinishLaunching() {
    FileUtils::setup("");
    // A link may open the app at any moment from now on.
    NativeEntryPoints::install();
    Notifications::getInstance()->activateNotifications();
    return true;
}

void Application::applicationDidEnterBackground() {
    engine::Director::shared().eventDispatcher().dispatchCustom(kEventDidEnterBackground());
    // Only a facade that exists is paused: going away does not make one.
    if (AudioEngine::hasInstance()) AudioEngine::getInstance()->pause();
}

void Application::applicationWillEnterForeground() {
    engine::Director::shared().eventDispatcher().dispatchCustom(kEventWillEnterForeground());
    if (AudioEngine::hasInstance()) AudioEngine::getInstance()->resume();
}

}  // namespace qfn
