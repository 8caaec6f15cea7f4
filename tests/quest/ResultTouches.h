#pragma once

#include <functional>
#include <vector>

#include "support/SceneQuery.h"
#include "support/TouchInjector.h"
#include "ui/CSPopup.h"

namespace questtest {

// Touches the result as a player who wants to move on, until `done` holds: the open popup's
// close button when one is open, else anywhere on the screen; `wait` lets about half a second
// pass after each touch (it may end early once `done` holds).
inline bool touchResultUntil(support::TouchInjector& touches, const std::function<bool()>& done,
                             const std::function<void()>& wait, int maxTouches = 120) {
    for (int i = 0; i < maxTouches && !done(); ++i) {
        std::vector<engine::Node*> popups = support::SceneQuery::findAll([](engine::Node* n) {
            auto* popup = dynamic_cast<CSPopup*>(n);
            return popup && popup->isOpen();
        });
        engine::Node* close = popups.empty() ? nullptr : static_cast<CSPopup*>(popups.back())->searchChild("close_button");
        if (close) {
            touches.tapNode(close);
        } else {
            touches.tap(284, 160);
        }
        wait();
    }
    return done();
}

}  // namespace questtest
