#pragma once

// The friend and arena screens' answers to the libraries below: the friend-apply layer's profile
// record and the arena's play kind for the quest state.
class SocialServices {
public:
    static void install();
};
