#include "core/SceneFactory.h"

#include <map>

#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "engine/Log.h"

namespace {
std::map<SceneFactory::Screen, SceneFactory::Maker>& makers() {
    static std::map<SceneFactory::Screen, SceneFactory::Maker> all;
    return all;
}
}  // namespace

void SceneFactory::setMaker(Screen screen, Maker maker) {
    if (maker) {
        makers()[screen] = std::move(maker);
    } else {
        makers().erase(screen);
    }
}

bool SceneFactory::hasMaker(Screen screen) { return makers().count(screen) != 0; }

engine::Scene* SceneFactory::createScene(Screen screen) {
    auto it = makers().find(screen);
    if (it != makers().end()) return it->second();
    if (screen == Screen::Title) {
        engine::Log::info("scene", "no title screen in this build; going to the logo screen");
        return SceneBase::makeScene<LogoScene>();
    }
    engine::Log::warning("scene", "no mini-game screen installed");
    return nullptr;
}
