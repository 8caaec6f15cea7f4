#pragma once

#include <string>

// The Tapjoy SDK is not part of this build: its calls stay in the game's flow and do nothing.
class TapJoyAPI {
public:
    static void initialize() {}
    static void trackEvent(const std::string& name) {}
    static void trackPurchase(float price, const std::string& product) {}
};
