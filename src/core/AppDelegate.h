#pragma once

#include <functional>

#include "lib/Application.h"

namespace engine {
class Scene;
}

// The game's application: sets up the display, the search paths, the localized strings and the
// always-on-top touch overlay, then runs the logo screen (or the first scene a development run
// asks for).
class AppDelegate : public qfn::Application {
public:
    // The GL context the game asks for.
    struct ContextAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    static ContextAttributes contextAttributes() { return {}; }

    bool applicationDidFinishLaunching() override;
    // Made in place of the logo screen once everything is set up; empty: the logo screen.
    std::function<engine::Scene*()> _firstScene;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
