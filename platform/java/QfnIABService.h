#pragma once

#include <string>
#include <vector>

namespace java {

class Registry;

// A simulated store. Products come from the settings ("iab.products": id, title, price). A purchase
// flow finishes on the Java thread through the native entry onPurchaseFlowFinishNative with a JSON
// text: {"result": "purchased", "productId", "orderId", "purchaseToken"}, {"result": "cancelled"} or
// {"result": "alreadyOwned"} (a purchase not consumed yet); null when the product is unknown, the
// service was not started, or a test scripted a failure. Consuming a purchase token frees the
// product for the next purchase.
class QfnIABService {
public:
    enum class Outcome { Purchase, Cancel, Fail };

    struct Connection {
        std::string userAgent;
        std::string postParameters;
        std::string inAppUrl;
        std::string payloadUrl;
    };

    static void registerMethods(Registry& registry);

    // The outcome of the next flows, oldest first; when none is scripted the purchase succeeds.
    static void scriptOutcome(Outcome outcome);
    static void resetSimulation();
    // What the last setConnectionProperty passed (for tests).
    static Connection lastConnection();
    static std::vector<std::string> productIds();
};

}  // namespace java
