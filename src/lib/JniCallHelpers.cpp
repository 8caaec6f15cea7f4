#include "lib/JniCallHelpers.h"

#include "java/Calls.h"

// The Java layer looks each method up at the call and answers the empty value when it is
// missing, which is what these helpers promise.

void callStaticMethodVoid(const std::string& className, const std::string& methodName) {
    java::callStaticVoid(className, methodName, "()V");
}

std::string callStaticMethodString(const std::string& className, const std::string& methodName) {
    return java::callStaticString(className, methodName, "()Ljava/lang/String;");
}

int callStaticMethodInt(const std::string& className, const std::string& methodName) {
    return java::callStaticInt(className, methodName, "()I");
}

void callStaticStringMethodVoid(const std::string& className, const std::string& methodName, const std::string& text) {
    java::callStaticVoid(className, methodName, "(Ljava/lang/String;)V", {java::Value(text)});
}

java::ObjectRef callStaticMethodContext(const std::string& className, const std::string& methodName) {
    return java::callStaticObject(className, methodName, "()Landroid/content/Context;");
}
