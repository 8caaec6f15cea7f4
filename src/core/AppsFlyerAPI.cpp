/*
 * Both calls go to static methods of the Java main activity; the price variant spells out its JNI
 * signature, whose F and String must match the argument order.
 */
#include "core/AppsFlyerAPI.h"

#include "java/AppClasses.h"
#include "java/Calls.h"
#include "lib/JniCallHelpers.h"

void AppsFlyerAPI::trackEvent(const std::string& name) {
    callStaticStringMethodVoid(java::AppClasses::mainActivityClass(), "appsFlyerTrackEvent", name);
}

void AppsFlyerAPI::trackEventPurchase(float price, const std::string& product) {
    java::callStaticVoid(java::AppClasses::mainActivityClass(), "appsFlyerTrackEventPurchase", "(FLjava/lang/String;)V",
                         {java::Value(price), java::Value(product)});
}
