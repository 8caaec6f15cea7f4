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
// hands on nothing. The receipt goes with "signature": the store's signature over the receipt's
// text by the store key (the settings' "keys.storePrivateKey"), which the game server checks
// before it credits anything, as a real store's receipts are checked against its public key. The flow also hands on null when the product is unknown, the service was not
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
    // Base64 of the store's signature over a receipt's text (RSA-PSS, SHA-256, over the text's
    // bytes); "" when the store key cannot be read.
    static std::string signReceipt(const std::string& receipt);
};

}  // namespace java
