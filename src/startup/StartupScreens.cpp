/*
 * Gives SceneFactory one maker per popup name; a popup is built only when its maker runs, and the
 * scene arguments are ignored.
 */
#include "startup/StartupScreens.h"

#include "core/SceneFactory.h"
#include "startup/OneTimePasswordCreatePopup.h"
#include "startup/TakeoverPopup.h"

void installStartupScreens() {
    SceneFactory::setPopupMaker("takeover", [](const SceneArgs&) -> engine::Node* { return TakeoverPopup::create(); });
    SceneFactory::setPopupMaker("one-time-password",
                                [](const SceneArgs&) -> engine::Node* { return OneTimePasswordCreatePopup::create(); });
}
