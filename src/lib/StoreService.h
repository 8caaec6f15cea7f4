#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qfn {

// In-app billing through the Java billing service. The purchase screens set the connection
// properties and the finish callback before they start a flow.
class StoreService {
public:
    // Receives the purchase result text, or null when the flow gave none.
    using PurchaseFlowFinishCallback = std::function<void(const std::string*)>;

    // creation
    static StoreService* getInstance();
    static void destroyInstance();

    // state; each setter returns the service, so that the screens can chain them
    StoreService* setUserAgent(const std::string& userAgent) {
        userAgent_ = userAgent;
        return this;
    }
    StoreService* setPostParam(const std::string& postParam) {
        postParam_ = postParam;
        return this;
    }
    StoreService* setInAppUrl(const std::string& url) {
        inAppUrl_ = url;
        return this;
    }
    StoreService* setPayloadUrl(const std::string& url);
    // `owner` names what the callback reports to, so that it can take back its own callback
    // (and only its own) when it goes.
    StoreService* setPurchaseFlowFinishCallback(PurchaseFlowFinishCallback callback, const void* owner = nullptr) {
        callback_ = std::move(callback);
        callbackOwner_ = callback_ ? owner : nullptr;
        return this;
    }
    // Clears the callback when `owner` set it and nobody has set another since.
    void clearPurchaseFlowFinishCallback(const void* owner) {
        if (!owner || owner != callbackOwner_) return;
        callback_ = nullptr;
        callbackOwner_ = nullptr;
    }

    // Makes the Java service once and starts it.
    void startup();
    // Does nothing before startup.
    void launchInAppPurchaseFlow(const std::string& productId);
    // Main thread: the Java thread's report is posted here. Gives the input dispatch back, which
    // the purchase screens turned off during the flow, then calls the callback (if any).
    void onPurchaseFlowFinish(const std::string* result);

    bool isStarted() const;

private:
    StoreService();
    ~StoreService();
    friend struct std::default_delete<StoreService>;
    void passConnectionProperties();

    std::string userAgent_;
    std::string postParam_;
    std::string inAppUrl_;
    PurchaseFlowFinishCallback callback_;
    const void* callbackOwner_ = nullptr;
    struct Strategy;
    std::unique_ptr<Strategy> strategy_;

    static std::unique_ptr<StoreService> instance_;
};

}  // namespace qfn
