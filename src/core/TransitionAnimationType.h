#pragma once

// What the screen switch shows while the next screen loads.
enum TransitionAnimationType : int {
    kTransitionAnimationCurtain = 0,
    kTransitionAnimationLoading = 1,
};
