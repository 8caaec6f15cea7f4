#pragma once

#include <string>

// Install attribution and event tracking, through the main activity's bridge; fire and forget.
class AppsFlyerAPI {
public:
    static void trackEvent(const std::string& name);
    static void trackEventPurchase(float price, const std::string& product);
};
