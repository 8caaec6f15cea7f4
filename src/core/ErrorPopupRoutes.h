#pragma once

class CSPopup;

// The ways out of the error popups.
class ErrorPopupRoutes {
public:
    static constexpr float kDarkenDuration = 0.5f;

    // Closes the popup while the screen darkens, then replaces the running scene, past the
    // one-request guard and without a transition, by a new logo screen.
    static void backToStart(CSPopup* popup);
    // Replaces the running scene, past the guard, by the loading switch to the title screen.
    static void toTitleScene();
};
