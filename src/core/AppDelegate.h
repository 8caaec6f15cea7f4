#pragma once

#include "lib/Application.h"

// The game's application: sets up the display, the search paths, the localized strings and the
// always-on-top touch overlay, then runs the logo screen.
class AppDelegate : public qfn::Application {
public:
    // The GL context the game asks for.
    struct ContextAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    static ContextAttributes contextAttributes() { return {}; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
