#pragma once

#include <string>

// Event and payment tracking through the Partytrack SDK's tracking class; fire and forget.
class PartytrackAPI {
public:
    // The events; AppsFlyer and Tapjoy hear the same moments by name.
    static constexpr int kEventIdTutorial1 = 56930;  // the player's name was accepted
    static constexpr int kEventIdTutorial2 = 56931;  // the tutorial is complete
    static constexpr int kEventIdLevel1 = 56932;     // the first beginner mission is shown
    static constexpr int kEventIdMultiplay = 56933;  // multiplayer was opened from home

    static void sendEventWithId(int eventId);
    // A payment in yen, one item.
    static void sendPayment(float price, const std::string& item);
};
