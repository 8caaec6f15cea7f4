/*
 * Looks up Java methods in the registry and makes Java objects through the call layer; the
 * instance and static lookups differ only in the registry query they ask and share one helper that
 * fills the caller's record.
 */
#include "lib/JniHelper.h"

#include "java/Calls.h"
#include "java/Registry.h"

namespace qfn {

namespace {

bool fill(bool found, JniMethodInfo& info, const std::string& className, const std::string& methodName,
          const std::string& signature) {
    // On a miss the info keeps whatever it held before, so callers must go by the returned bool.
    if (found) info = JniMethodInfo{className, methodName, signature};
    return found;
}

}  // namespace

bool jniGetMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                      const std::string& signature) {
    return fill(java::Registry::shared().hasMethod(className, methodName, signature), info, className,
                methodName, signature);
}

bool jniGetStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                            const std::string& signature) {
    return fill(java::Registry::shared().hasStatic(className, methodName, signature), info, className,
                methodName, signature);
}

java::ObjectRef jniNewObject(const std::string& className, const std::string& signature,
                             const java::Arguments& args) {
    return java::newObject(className, signature, args);
}

}  // namespace qfn
