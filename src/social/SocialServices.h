#pragma once

// The friend screens' answers to the libraries below: the friend-apply layer's profile record.
class SocialServices {
public:
    static void install();
};
