#pragma once

#include <cstdint>
#include <string>

#include "java/Value.h"

// Typed calls into the Java layer, by return kind, as the game's JNI helpers make them. Each looks
// its method up at the call; a missing method (or a null result) gives the empty value.
namespace java {

std::string callStaticString(const std::string& cls, const std::string& name, const std::string& signature,
                             const Arguments& args = {});
int32_t callStaticInt(const std::string& cls, const std::string& name, const std::string& signature,
                      const Arguments& args = {});
int64_t callStaticLong(const std::string& cls, const std::string& name, const std::string& signature,
                       const Arguments& args = {});
bool callStaticBool(const std::string& cls, const std::string& name, const std::string& signature,
                    const Arguments& args = {});
double callStaticDouble(const std::string& cls, const std::string& name, const std::string& signature,
                        const Arguments& args = {});
Bytes callStaticBytes(const std::string& cls, const std::string& name, const std::string& signature,
                      const Arguments& args = {});
ObjectRef callStaticObject(const std::string& cls, const std::string& name, const std::string& signature,
                           const Arguments& args = {});
// False when the method was not found.
bool callStaticVoid(const std::string& cls, const std::string& name, const std::string& signature,
                    const Arguments& args = {});

std::string callString(const ObjectRef& self, const std::string& name, const std::string& signature,
                       const Arguments& args = {});
int32_t callInt(const ObjectRef& self, const std::string& name, const std::string& signature,
                const Arguments& args = {});
int64_t callLong(const ObjectRef& self, const std::string& name, const std::string& signature,
                 const Arguments& args = {});
bool callBool(const ObjectRef& self, const std::string& name, const std::string& signature,
              const Arguments& args = {});
Bytes callBytes(const ObjectRef& self, const std::string& name, const std::string& signature,
                const Arguments& args = {});
ObjectRef callObject(const ObjectRef& self, const std::string& name, const std::string& signature,
                     const Arguments& args = {});
bool callVoid(const ObjectRef& self, const std::string& name, const std::string& signature,
              const Arguments& args = {});

// The class's constructor "<init>" with the signature; null when it is missing.
ObjectRef newObject(const std::string& cls, const std::string& signature, const Arguments& args = {});

}  // namespace java
