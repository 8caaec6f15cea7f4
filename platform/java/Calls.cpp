/*
 * Puts typed functions over the registry's calls, which return a general Value. A call goes
 * through staticCall for a class or methodCall for an object, and the public function converts the
 * Value to its own return type. The void variants report whether the method was found instead, and
 * newObject goes straight to the registry.
 */
#include "java/Calls.h"

#include "java/Registry.h"

namespace java {
namespace {

// found is optional. The functions that return a value leave it null, so their callers cannot tell
// a missing method from an empty result.
Value staticCall(const std::string& cls, const std::string& name, const std::string& signature,
                 const Arguments& args, bool* found = nullptr) {
    return Registry::shared().callStatic(cls, name, signature, args, found);
}

Value methodCall(const ObjectRef& self, const std::string& name, const std::string& signature,
                 const Arguments& args, bool* found = nullptr) {
    return Registry::shared().callMethod(self, name, signature, args, found);
}

}  // namespace

std::string callStaticString(const std::string& cls, const std::string& name, const std::string& signature,
                             const Arguments& args) {
    // The conversion is fixed by the function called and is not checked here against the
    // signature, so the caller has to pair them: callStaticBool with a signature ending in Z, this
    // one with a string result.
    return staticCall(cls, name, signature, args).asString();
}

int32_t callStaticInt(const std::string& cls, const std::string& name, const std::string& signature,
                      const Arguments& args) {
    return staticCall(cls, name, signature, args).asInt();
}

int64_t callStaticLong(const std::string& cls, const std::string& name, const std::string& signature,
                       const Arguments& args) {
    // A Java long has 64 bits: 3000000000 fits here but not in the int32_t of callStaticInt.
    return staticCall(cls, name, signature, args).asLong();
}

bool callStaticBool(const std::string& cls, const std::string& name, const std::string& signature,
                    const Arguments& args) {
    return staticCall(cls, name, signature, args).asBool();
}

double callStaticDouble(const std::string& cls, const std::string& name, const std::string& signature,
                        const Arguments& args) {
    return staticCall(cls, name, signature, args).asDouble();
}

Bytes callStaticBytes(const std::string& cls, const std::string& name, const std::string& signature,
                      const Arguments& args) {
    return staticCall(cls, name, signature, args).asBytes();
}

ObjectRef callStaticObject(const std::string& cls, const std::string& name, const std::string& signature,
                           const Arguments& args) {
    return staticCall(cls, name, signature, args).asObject();
}

bool callStaticVoid(const std::string& cls, const std::string& name, const std::string& signature,
                    const Arguments& args) {
    // Starts false so that the answer is defined even if the registry leaves it untouched. The
    // returned Value is dropped.
    bool found = false;
    staticCall(cls, name, signature, args, &found);
    return found;
}

std::string callString(const ObjectRef& self, const std::string& name, const std::string& signature,
                       const Arguments& args) {
    // The instance variants pass the object and no class name, leaving it to the registry to find
    // the method from the object.
    return methodCall(self, name, signature, args).asString();
}

int32_t callInt(const ObjectRef& self, const std::string& name, const std::string& signature,
                const Arguments& args) {
    return methodCall(self, name, signature, args).asInt();
}

int64_t callLong(const ObjectRef& self, const std::string& name, const std::string& signature,
                 const Arguments& args) {
    return methodCall(self, name, signature, args).asLong();
}

bool callBool(const ObjectRef& self, const std::string& name, const std::string& signature,
              const Arguments& args) {
    return methodCall(self, name, signature, args).asBool();
}

Bytes callBytes(const ObjectRef& self, const std::string& name, const std::string& signature,
                const Arguments& args) {
    return methodCall(self, name, signature, args).asBytes();
}

ObjectRef callObject(const ObjectRef& self, const std::string& name, const std::string& signature,
                     const Arguments& args) {
    return methodCall(self, name, signature, args).asObject();
}

bool callVoid(const ObjectRef& self, const std::string& name, const std::string& signature,
              const Arguments& args) {
    bool found = false;
    methodCall(self, name, signature, args, &found);
    // True says that the method was found, not that its work succeeded.
    return found;
}

ObjectRef newObject(const std::string& cls, const std::string& signature, const Arguments& args) {
    // No method name is passed, since the class and the signature are enough to pick a
    // constructor.
    return Registry::shared().newObject(cls, signature, args);
}

}  // namespace java
