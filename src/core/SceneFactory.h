#pragma once

#include <functional>

namespace engine {
class Scene;
}

// Screens that the launch road reaches but whose code stands above this library: the bird
// mini-game at the end of the logo screen, the role-playing game's title behind the error popups'
// title buttons. The program that links them installs their makers at launch.
class SceneFactory {
public:
    enum class Screen { Title, MiniGame };
    using Maker = std::function<engine::Scene*()>;

    static void setMaker(Screen screen, Maker maker);
    // A new scene holding the screen as child tag 1. Without a maker the title leads to the logo
    // screen, the start of the app, and the mini-game to nothing (null).
    static engine::Scene* createScene(Screen screen);
    static bool hasMaker(Screen screen);
};
