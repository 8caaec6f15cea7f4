/*
 * Hands purchases to a Java billing object over JNI and reports their result to a registered
 * callback. The reference to that object doubles as the started flag: startup sets it, and
 * launching a flow needs it. The connection texts are only stored by the setters and reach Java
 * when startup or a launch passes them on.
 */
#include "lib/StoreService.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Singletons.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "lib/JniHelper.h"
#include "lib/NativeEntryPoints.h"

namespace qfn {

// The Java billing service (a global reference, none until startup) and its payload URL.
struct StoreService::Strategy {
    java::ObjectRef service;
    std::string payloadUrl;
};

std::unique_ptr<StoreService> StoreService::instance_;

StoreService* StoreService::getInstance() {
    if (!instance_) {
        instance_.reset(new StoreService());
        engine::Singletons::add(&StoreService::destroyInstance);
    }
    return instance_.get();
}

void StoreService::destroyInstance() {
    // Takes back the entry made in getInstance, so that a later getInstance can register afresh
    // with its new object.
    engine::Singletons::remove(&StoreService::destroyInstance);
    instance_.reset();
}

StoreService::StoreService() : strategy_(std::make_unique<Strategy>()) {}

StoreService::~StoreService() {
    // Without a successful startup there is no Java object to shut down. The reference is released
    // last, because the call goes through it.
    if (strategy_->service) {
        java::callVoid(strategy_->service, "shutdown", "()V");
        strategy_->service.reset();
    }
}

StoreService* StoreService::setPayloadUrl(const std::string& url) {
    strategy_->payloadUrl = url;
    return this;
}

bool StoreService::isStarted() const {
    return static_cast<bool>(strategy_->service);
}

// Needs the Java object, which both callers check first. The four texts are all strings to Java,
// so a swapped order would still match the signature.
void StoreService::passConnectionProperties() {
    java::callVoid(strategy_->service, "setConnectionProperty",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                   {java::Value(userAgent_), java::Value(postParam_), java::Value(inAppUrl_),
                    java::Value(strategy_->payloadUrl)});
}

void StoreService::startup() {
    if (strategy_->service) return;
    NativeEntryPoints::install();
    strategy_->service = jniNewObject(java::classes::kQfnIABService, "()V");
    // Leaves the service unstarted, so another startup call tries again.
    if (!strategy_->service) return;
    passConnectionProperties();
    java::callVoid(strategy_->service, "startup", "()V");
}

void StoreService::launchInAppPurchaseFlow(const std::string& productId) {
    if (!strategy_->service) return;
    // Sent again because a screen may have changed the properties since startup.
    passConnectionProperties();
    java::callVoid(strategy_->service, "launchPurchaseFlow", "(Ljava/lang/String;)V", {java::Value(productId)});
}

void StoreService::onPurchaseFlowFinish(const std::string* result) {
    // Input first: a finish that starts an animation of its own (the stone shop's rank-up) may
    // take it away again until that has played.
    engine::Director::shared().eventDispatcher().setEnabled(true);
    if (callback_) callback_(result);
}

}  // namespace qfn
