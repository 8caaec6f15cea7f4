#pragma once

#include <string>

// The offer wall and its banner, an SDK behind the app's Java class of that name.
class NoahPass {
public:
    // The player's own id, as decimal text.
    static void setGUID(const std::string& guid);
    static void showBanner();
    static void closeBanner();
    // Whether the wall has offers to show; false when the SDK cannot be asked.
    static bool getOfferFlag();
    static void showOffer(const std::string& guid);
};
