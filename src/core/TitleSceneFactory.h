#pragma once

#include <functional>

namespace engine {
class Scene;
}

// How the popups that lead to the role-playing game's title screen make it. The title screen
// belongs to the start-up road, which installs its maker here; until then the way leads to the
// logo screen, the start of the app.
class TitleSceneFactory {
public:
    using Maker = std::function<engine::Scene*()>;
    static void setMaker(Maker maker) { maker_ = std::move(maker); }
    // A new scene holding the title screen as child tag 1.
    static engine::Scene* createScene();

private:
    static Maker maker_;
};
