#pragma once

#include <string>

#include "java/Object.h"

// Calls of a static Java method without arguments (or with one text) whose class and name the
// caller gives. Each looks the method up when it is made and gives the empty result ("", 0, null,
// nothing) when the class has no such method.
void callStaticMethodVoid(const std::string& className, const std::string& methodName);
std::string callStaticMethodString(const std::string& className, const std::string& methodName);
int callStaticMethodInt(const std::string& className, const std::string& methodName);
void callStaticStringMethodVoid(const std::string& className, const std::string& methodName, const std::string& text);
// The Android context the method answers ("()Landroid/content/Context;"), or null.
java::ObjectRef callStaticMethodContext(const std::string& className, const std::string& methodName);
