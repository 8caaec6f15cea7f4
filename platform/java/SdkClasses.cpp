/*
 * Registers static Java methods whose handlers forward tracking calls to sdk::AnalyticsLog and
 * offer-wall calls to sdk::OfferWall. Class names are resolved once, when registerMethods runs, so
 * a later change of a setting does not move methods already registered. The handlers index their
 * arguments unchecked and so depend on the registry having matched them to the signature first.
 */
#include "java/SdkClasses.h"

#include "engine/Settings.h"
#include "java/AppClasses.h"
#include "java/Registry.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/OfferWall.h"

namespace java {

namespace {

// An empty setting counts as not set and selects the fallback, so a class name cannot be blanked
// out through settings.
std::string classSetting(const char* key, const char* fallback) {
    std::string cls = engine::Settings::shared().string(key);
    return cls.empty() ? std::string(fallback) : cls;
}

}  // namespace

std::string SdkClasses::noahPassClass() { return classSetting("java.noahPassClass", "org/example/mivy/NoahPass"); }

std::string SdkClasses::partytrackClass() {
    return classSetting("java.partytrackClass", "org/example/partytrack/Track");
}

void SdkClasses::registerMethods(Registry& r) {
    const std::string activity = AppClasses::mainActivityClass();
    r.addStatic(activity, "appsFlyerTrackEvent", "(Ljava/lang/String;)V", [](const Arguments& a) {
        sdk::AnalyticsLog::shared().trackEvent("AppsFlyer", a[0].asString());
        return Value();
    });
    // The signature puts the amount first and the name second, while trackPurchase takes the name
    // first, hence a[1] before a[0].
    r.addStatic(activity, "appsFlyerTrackEventPurchase", "(FLjava/lang/String;)V", [](const Arguments& a) {
        sdk::AnalyticsLog::shared().trackPurchase("AppsFlyer", a[1].asString(), a[0].asDouble());
        return Value();
    });

    const std::string track = partytrackClass();
    // The numeric event id is logged as decimal text, so 42 becomes "42".
    r.addStatic(track, "event", "(I)V", [](const Arguments& a) {
        sdk::AnalyticsLog::shared().trackEvent("Partytrack", std::to_string(a[0].asInt()));
        return Value();
    });
    r.addStatic(track, "payment", "(Ljava/lang/String;FLjava/lang/String;I)V", [](const Arguments& a) {
        sdk::AnalyticsLog::shared().trackPurchase("Partytrack", a[0].asString(), a[1].asDouble(), a[2].asString(),
                                                  a[3].asInt());
        return Value();
    });

    const std::string noah = noahPassClass();
    r.addStatic(noah, "setGUID", "(Ljava/lang/String;)V", [](const Arguments& a) {
        sdk::OfferWall::shared().setUserId(a[0].asString());
        return Value();
    });
    r.addStatic(noah, "showBanner", "()V", [](const Arguments&) {
        sdk::OfferWall::shared().showBanner();
        return Value();
    });
    r.addStatic(noah, "closeBanner", "()V", [](const Arguments&) {
        sdk::OfferWall::shared().closeBanner();
        return Value();
    });
    // The one handler here with a result: "()Z" needs a Bool value, whereas the void methods
    // return null.
    r.addStatic(noah, "getOfferFlag", "()Z",
                [](const Arguments&) { return Value(sdk::OfferWall::shared().offersAvailable()); });
    r.addStatic(noah, "showOffer", "(Ljava/lang/String;)V", [](const Arguments& a) {
        sdk::OfferWall::shared().showOffer(a[0].asString());
        return Value();
    });
}

}  // namespace java
