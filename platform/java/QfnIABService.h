#pragma once

#include <string>
#include <vector>

namespace java {

class Registry;

// A simulated store. Products come from the settings ("iab.products": id, title, price). A purchase
// flow finishes on the Java thread through the native entry onPurchaseFlowFinishNative. Without a
// verification ("in-app") URL it hands on the store's receipt, a JSON text: {"result": "purchased",
// "productId", "orderId", "purchaseToken", "developerPayload"}, {"result": "cancelled"} or
// {"result": "alreadyOwned"} (a purchase not consumed yet). With one, it first posts the post
// parameters to the payload URL (a reply that is not a JSON object, or whose "cancel" is set,
// cancels), then posts them with "receipt" (the receipt, URL-encoded) to the verification URL and
// hands on that reply's body, consuming the verified purchase; a cancel, a refused or failed post
// hands on nothing. The flow also hands on null when the product is unknown, the service was not
// started, or a test scripted a failure. Consuming a purchase token frees the product for the next
// purchase.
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
