#pragma once

#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "engine/Scene.h"

namespace support {

// The screens a test's subject opens by name, as the test installs them: each call is recorded
// with its arguments. For tests of the game's libraries (it needs the core library's registry).
struct ScreenDoubles {
    struct Call {
        std::string screen;
        SceneArgs args;
    };
    std::vector<Call> calls;

    // The doubles answer a plain scene; with `makeScenes` false they answer none, so that the
    // screen under test stays (a switch to no scene changes nothing).
    void install(const std::vector<std::string>& screens, bool makeScenes = true) {
        for (const std::string& name : screens) {
            SceneFactory::setMaker(name, [this, name, makeScenes](const SceneArgs& args) -> engine::Scene* {
                calls.push_back({name, args});
                return makeScenes ? engine::Scene::create() : nullptr;
            });
        }
    }
    int count(const std::string& screen) const {
        int n = 0;
        for (const Call& call : calls) n += call.screen == screen;
        return n;
    }
};

}  // namespace support
