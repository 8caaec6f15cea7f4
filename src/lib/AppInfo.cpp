/*
 * Reads the app's name and versions through static Java methods without parameters that return a
 * string. Nothing is cached, so each call crosses into Java again.
 */
#include "lib/AppInfo.h"

#include "java/Calls.h"
#include "java/ClassNames.h"

namespace qfn::AppInfo {

namespace {

std::string helperString(const char* method) {
    return java::callStaticString(java::classes::kQfnHelper, method, "()Ljava/lang/String;");
}

}  // namespace

std::string getProductName() { return helperString("getProductName"); }
std::string getBuildVersion() { return helperString("getBuildVersion"); }
std::string getDisplayVersion() { return helperString("getDisplayVersion"); }

}  // namespace qfn::AppInfo
