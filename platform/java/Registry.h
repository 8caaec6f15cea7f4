#pragma once

#include <functional>
#include <map>
#include <shared_mutex>
#include <string>
#include <tuple>

#include "java/Value.h"

namespace java {

// The app's Java layer as the native side reaches it: methods found by class name, method name
// and JNI signature at each call, as FindClass/GetStaticMethodID would find them. A lookup that
// finds nothing, or arguments that do not fit the signature, give the empty result (null), which
// the typed call helpers turn into "", 0, false or no bytes. The other direction, Java calling
// the native side, goes through registered native methods, which the game installs.
// Usable from any thread.
class Registry {
public:
    using StaticMethod = std::function<Value(const Arguments&)>;
    using InstanceMethod = std::function<Value(const ObjectRef& self, const Arguments&)>;
    using Constructor = std::function<ObjectRef(const Arguments&)>;
    using NativeMethod = std::function<Value(const Arguments&)>;

    // The registry with every built-in helper class registered.
    static Registry& shared();

    // creation
    void addStatic(const std::string& cls, const std::string& name, const std::string& signature,
                   StaticMethod method);
    void addMethod(const std::string& cls, const std::string& name, const std::string& signature,
                   InstanceMethod method);
    void addConstructor(const std::string& cls, const std::string& signature, Constructor make);
    // Drops every method and constructor of a class, as if its library were absent.
    void removeClass(const std::string& cls);

    // state
    bool hasStatic(const std::string& cls, const std::string& name, const std::string& signature) const;
    bool hasMethod(const std::string& cls, const std::string& name, const std::string& signature) const;

    // calls into Java
    Value callStatic(const std::string& cls, const std::string& name, const std::string& signature,
                     const Arguments& args = {}, bool* found = nullptr) const;
    // The method is looked up on the object's class.
    Value callMethod(const ObjectRef& self, const std::string& name, const std::string& signature,
                     const Arguments& args = {}, bool* found = nullptr) const;
    ObjectRef newObject(const std::string& cls, const std::string& signature, const Arguments& args = {}) const;

    // calls from Java into native code
    void registerNative(const std::string& cls, const std::string& name, const std::string& signature,
                        NativeMethod method);
    void unregisterNative(const std::string& cls, const std::string& name, const std::string& signature);
    bool hasNative(const std::string& cls, const std::string& name, const std::string& signature) const;
    // Runs on the calling (Java) thread; null when no native method is registered.
    Value callNative(const std::string& cls, const std::string& name, const std::string& signature,
                     const Arguments& args = {}, bool* found = nullptr) const;

private:
    Registry() = default;
    using Key = std::tuple<std::string, std::string, std::string>;

    mutable std::shared_mutex mutex_;
    std::map<Key, StaticMethod> statics_;
    std::map<Key, InstanceMethod> methods_;
    std::map<std::pair<std::string, std::string>, Constructor> constructors_;
    std::map<Key, NativeMethod> natives_;
};

}  // namespace java
