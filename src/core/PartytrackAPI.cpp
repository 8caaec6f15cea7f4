/*
 * Forwards each call as one static Java call on the SDK's class; the JNI signature string must
 * match the listed values in order and type.
 */
#include "core/PartytrackAPI.h"

#include "java/Calls.h"
#include "java/SdkClasses.h"

void PartytrackAPI::sendEventWithId(int eventId) {
    java::callStaticVoid(java::SdkClasses::partytrackClass(), "event", "(I)V", {java::Value(eventId)});
}

void PartytrackAPI::sendPayment(float price, const std::string& item) {
    java::callStaticVoid(java::SdkClasses::partytrackClass(), "payment", "(Ljava/lang/String;FLjava/lang/String;I)V",
                         {java::Value(item), java::Value(price), java::Value("JPY"), java::Value(1)});
}
