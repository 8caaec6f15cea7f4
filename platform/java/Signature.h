#pragma once

#include <string>
#include <vector>

#include "java/Value.h"

namespace java {

// A JNI method signature taken apart: "(Ljava/lang/String;[BZ)I" has the parameters
// "Ljava/lang/String;", "[B", "Z" and the return type "I".
struct Signature {
    bool valid = false;
    std::vector<std::string> parameters;
    std::string returnType;

    static Signature parse(const std::string& text);
    // Whether the arguments fit the parameters (count and kind; null fits any reference type).
    bool accepts(const Arguments& args) const;
};

}  // namespace java
