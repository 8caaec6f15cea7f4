#pragma once

// The friend and arena screens' answers to the libraries below: the friend-apply layer's profile
// record, the arena's play kind for the quest state, the departure's arena side, the route of a
// "versus" link and the home hub's penalty check.
class SocialServices {
public:
    static void install();
};
