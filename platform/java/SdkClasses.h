#pragma once

#include <string>

namespace java {

class Registry;

// The Java faces of the analytics and offer-wall SDKs, as the app's Java side exposes them: the
// AppsFlyer bridge methods on the main activity, the app's offer-wall wrapper class and the
// Partytrack SDK's tracking class. Their package paths are settings ("java.noahPassClass",
// "java.partytrackClass"). Behind them stand the platform's SDK stand-ins, which only record.
class SdkClasses {
public:
    static void registerMethods(Registry& registry);

    static std::string noahPassClass();
    static std::string partytrackClass();
};

}  // namespace java
