#include "core/SceneFactory.h"

#include <map>
#include <set>

#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "engine/Log.h"

namespace {

template <class M>
struct Entry {
    M maker;
    std::vector<std::string> argumentNames;
};

struct Registry {
    std::map<std::string, Entry<SceneFactory::Maker>> screens;
    std::map<std::string, Entry<SceneFactory::PopupMaker>> popups;
    // Names already reported missing: a menu asked every frame must not flood the log.
    std::set<std::string> reported;
};

Registry& registry() {
    static Registry all;
    return all;
}

template <class M>
void put(std::map<std::string, Entry<M>>& entries, const std::string& name, M maker, std::vector<std::string> arguments) {
    if (maker) {
        entries[name] = Entry<M>{std::move(maker), std::move(arguments)};
    } else {
        entries.erase(name);
    }
    registry().reported.erase(name);
}

void reportMissing(const std::string& name) {
    if (registry().reported.insert(name).second) engine::Log::warning("scene", "no maker for " + name);
}

}  // namespace

void SceneFactory::setMaker(const std::string& name, Maker maker, std::vector<std::string> argumentNames) {
    put(registry().screens, name, std::move(maker), std::move(argumentNames));
}

void SceneFactory::setPopupMaker(const std::string& name, PopupMaker maker, std::vector<std::string> argumentNames) {
    put(registry().popups, name, std::move(maker), std::move(argumentNames));
}

bool SceneFactory::hasMaker(const std::string& name) { return registry().screens.count(name) != 0; }

bool SceneFactory::hasPopupMaker(const std::string& name) { return registry().popups.count(name) != 0; }

std::vector<std::string> SceneFactory::names() {
    std::vector<std::string> all;
    for (const auto& [name, entry] : registry().screens) all.push_back(name);
    return all;
}

std::vector<std::string> SceneFactory::argumentNames(const std::string& name) {
    if (auto it = registry().screens.find(name); it != registry().screens.end()) return it->second.argumentNames;
    if (auto it = registry().popups.find(name); it != registry().popups.end()) return it->second.argumentNames;
    return {};
}

void SceneFactory::clear() {
    registry().screens.clear();
    registry().popups.clear();
    registry().reported.clear();
}

engine::Scene* SceneFactory::createScene(const std::string& name, const SceneArgs& args) {
    auto it = registry().screens.find(name);
    if (it != registry().screens.end()) {
        // A copy: the maker may install or remove makers while it runs.
        Maker maker = it->second.maker;
        return maker(args);
    }
    if (name == kTitle) {
        engine::Log::info("scene", "no title screen in this build; going to the logo screen");
        return SceneBase::makeScene<LogoScene>();
    }
    reportMissing(name);
    return nullptr;
}

engine::Node* SceneFactory::createPopup(const std::string& name, const SceneArgs& args) {
    auto it = registry().popups.find(name);
    if (it == registry().popups.end()) {
        reportMissing(name);
        return nullptr;
    }
    PopupMaker maker = it->second.maker;
    return maker(args);
}
