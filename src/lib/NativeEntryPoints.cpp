/*
 * Registers C++ handlers for methods the Java side calls, and removes them again. A handler that
 * takes arguments reads them with a fallback for a missing one, and each handler answers an empty
 * value. The battery, push registration and purchase handlers copy their data into a closure
 * posted to the main thread, where the device, notification or store code takes it.
 */
#include "lib/NativeEntryPoints.h"

#include <optional>
#include <string>

#include "engine/MainThread.h"
#include "java/AppClasses.h"
#include "java/ClassNames.h"
#include "java/Registry.h"
#include "lib/AppUtils.h"
#include "lib/Device.h"
#include "lib/Notifications.h"
#include "lib/StoreService.h"

namespace qfn {

namespace {

// Shared by install and uninstall, so that an entry is removed under the same name and signature
// it was registered with.
constexpr const char* kBattery = "onBatteryChangedNative";
constexpr const char* kBatterySignature = "(F)V";
constexpr const char* kRegistration = "onRegistrationNative";
constexpr const char* kFailure = "onFailureNative";
constexpr const char* kPurchase = "onPurchaseFlowFinishNative";
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";
constexpr const char* kLink = "exeCppUrl";
constexpr const char* kLinkSignature = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTapjoyConnect = "tapjoyConnect";
constexpr const char* kNoArguments = "()V";

}  // namespace

void NativeEntryPoints::install() {
    auto& registry = java::Registry::shared();
    registry.registerNative(java::classes::kQfnDevice, kBattery, kBatterySignature, [](const java::Arguments& args) {
        // The signature carries one float, read as a double and narrowed back; a call without
        // arguments reports -1.
        const float level = args.empty() ? -1.0f : static_cast<float>(args[0].asDouble());
        engine::postToMainThread([level] { Device::setBatteryLevel(level); });
        return java::Value();
    });
    registry.registerNative(java::classes::kQfnRemoteNotification, kRegistration, kStringSignature,
                            [](const java::Arguments& args) {
                                std::string token = args.empty() ? std::string() : args[0].asString();
                                // The closure owns the token, because it runs after this handler
                                // has returned and its locals are gone.
                                engine::postToMainThread([token = std::move(token)] {
                                    // The instance is asked for when the task runs, not when it is
                                    // posted, so the closure holds no pointer that could go stale;
                                    // if the instance was destroyed in between, this makes a new
                                    // one.
                                    Notifications::getInstance()->onRemoteRegistrationSuccess(token);
                                });
                                return java::Value();
                            });
    registry.registerNative(java::classes::kQfnRemoteNotification, kFailure, kStringSignature,
                            [](const java::Arguments& args) {
                                std::string text = args.empty() ? std::string() : args[0].asString();
                                engine::postToMainThread([text = std::move(text)] {
                                    Notifications::getInstance()->onRemoteRegistrationFailure(text);
                                });
                                return java::Value();
                            });
    registry.registerNative(java::classes::kQfnIABService, kPurchase, kStringSignature,
                            [](const java::Arguments& args) {
                                // The optional keeps a null or missing argument apart from an
                                // empty string: the first reaches the store service as nullptr,
                                // the second as a pointer to an empty string.
                                std::optional<std::string> result;
                                if (!args.empty() && !args[0].isNull()) result = args[0].asString();
                                engine::postToMainThread([result = std::move(result)] {
                                    // The pointer leads into the closure's own copy, so it is
                                    // valid only as long as the closure lives.
                                    StoreService::getInstance()->onPurchaseFlowFinish(result ? &*result : nullptr);
                                });
                                return java::Value();
                            });
    const std::string activity = java::AppClasses::mainActivityClass();
    registry.registerNative(activity, kLink, kLinkSignature, [](const java::Arguments& args) {
        const std::string host = args.size() > 0 ? args[0].asString() : std::string();
        const std::string query = args.size() > 1 ? args[1].asString() : std::string();
        AppUtils::launchURL(AppUtils::URLParam::parse(host, query));
        return java::Value();
    });
    registry.registerNative(activity, kTapjoyConnect, kNoArguments, [](const java::Arguments&) { return java::Value(); });
}

// Removes the handlers only; tasks they have already posted are not withdrawn.
void NativeEntryPoints::uninstall() {
    auto& registry = java::Registry::shared();
    registry.unregisterNative(java::classes::kQfnDevice, kBattery, kBatterySignature);
    registry.unregisterNative(java::classes::kQfnRemoteNotification, kRegistration, kStringSignature);
    registry.unregisterNative(java::classes::kQfnRemoteNotification, kFailure, kStringSignature);
    registry.unregisterNative(java::classes::kQfnIABService, kPurchase, kStringSignature);
    // The class name is asked for again, so the two removals below match only if it is the same as
    // at install.
    const std::string activity = java::AppClasses::mainActivityClass();
    registry.unregisterNative(activity, kLink, kLinkSignature);
    registry.unregisterNative(activity, kTapjoyConnect, kNoArguments);
}

}  // namespace qfn
