#pragma once

#include <string>

#include "java/Object.h"
#include "java/Value.h"

namespace qfn {

// What a lookup of a Java method found: its class, name and JNI signature. Calls through the
// java layer look the method up again when they are made, so the info only names it.
struct JniMethodInfo {
    std::string className;
    std::string methodName;
    std::string signature;
};

// True when the class has an instance (static) method of that name and signature; the info is
// filled only then.
bool jniGetMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                      const std::string& signature);
bool jniGetStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                            const std::string& signature);

// A new object made by the class's constructor "<init>" with the signature; null when the class
// or the constructor is missing.
java::ObjectRef jniNewObject(const std::string& className, const std::string& signature,
                             const java::Arguments& args = {});

}  // namespace qfn
