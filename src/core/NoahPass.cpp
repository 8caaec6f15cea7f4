/*
 * Forwards each call over JNI to a static method of one Java class, and keeps no state of its own.
 */
#include "core/NoahPass.h"

#include "java/Calls.h"
#include "java/SdkClasses.h"
#include "lib/JniCallHelpers.h"

void NoahPass::setGUID(const std::string& guid) {
    callStaticStringMethodVoid(java::SdkClasses::noahPassClass(), "setGUID", guid);
}

void NoahPass::showBanner() { callStaticMethodVoid(java::SdkClasses::noahPassClass(), "showBanner"); }

void NoahPass::closeBanner() { callStaticMethodVoid(java::SdkClasses::noahPassClass(), "closeBanner"); }

// "()Z" is the JNI signature for no arguments and a boolean result; it must match the Java method.
bool NoahPass::getOfferFlag() { return java::callStaticBool(java::SdkClasses::noahPassClass(), "getOfferFlag", "()Z"); }

void NoahPass::showOffer(const std::string& guid) {
    callStaticStringMethodVoid(java::SdkClasses::noahPassClass(), "showOffer", guid);
}
