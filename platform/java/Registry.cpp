#include "java/Registry.h"

#include <mutex>

#include "engine/Log.h"
#include "java/QfnCryptoRSA.h"
#include "java/QfnDevice.h"
#include "java/QfnDownloader.h"
#include "java/QfnHelper.h"
#include "java/QfnIABService.h"
#include "java/QfnRemoteNotification.h"
#include "java/QfnStatusNotification.h"
#include "java/AppClasses.h"
#include "java/SdkClasses.h"
#include "java/Signature.h"

namespace java {
namespace {

bool argumentsFit(const std::string& cls, const std::string& name, const std::string& signature,
                  const Arguments& args) {
    // The signature text is parsed again on each call. A mismatch is logged as, say,
    // "Cls.name(I)V", and the function is not run.
    if (Signature::parse(signature).accepts(args)) return true;
    engine::Log::warning("java", "arguments do not fit " + cls + "." + name + signature);
    return false;
}

}  // namespace

Registry& Registry::shared() {
    static Registry* registry = [] {
        // Built on first use and never deleted, so threads still running at process exit do not
        // meet a destroyed registry. The registerMethods functions must use the reference they are
        // given: calling shared() from one of them would re-enter this unfinished initialisation.
        auto* r = new Registry();
        QfnHelper::registerMethods(*r);
        QfnDevice::registerMethods(*r);
        QfnCryptoRSA::registerMethods(*r);
        QfnStatusNotification::registerMethods(*r);
        QfnRemoteNotification::registerMethods(*r);
        QfnIABService::registerMethods(*r);
        QfnDownloader::registerMethods(*r);
        AppClasses::registerMethods(*r);
        SdkClasses::registerMethods(*r);
        return r;
    }();
    return *registry;
}

void Registry::addStatic(const std::string& cls, const std::string& name, const std::string& signature,
                         StaticMethod method) {
    std::unique_lock lock(mutex_);
    // Adding the same class, name and signature again replaces the earlier function without
    // notice; the same holds for the other tables.
    statics_[{cls, name, signature}] = std::move(method);
}

void Registry::addMethod(const std::string& cls, const std::string& name, const std::string& signature,
                         InstanceMethod method) {
    std::unique_lock lock(mutex_);
    methods_[{cls, name, signature}] = std::move(method);
}

void Registry::addConstructor(const std::string& cls, const std::string& signature, Constructor make) {
    std::unique_lock lock(mutex_);
    constructors_[{cls, signature}] = std::move(make);
}

void Registry::removeClass(const std::string& cls) {
    std::unique_lock lock(mutex_);
    // Generic because the static and instance tables hold different function types. Both have the
    // class as the first part of a three-part key.
    auto drop = [&](auto& table) {
        for (auto it = table.begin(); it != table.end();) {
            if (std::get<0>(it->first) == cls) it = table.erase(it);
            else ++it;
        }
    };
    drop(statics_);
    drop(methods_);
    // Constructor keys are pairs without a method name, so drop does not fit them. Natives are
    // left in place, as they are registered separately.
    for (auto it = constructors_.begin(); it != constructors_.end();) {
        if (it->first.first == cls) it = constructors_.erase(it);
        else ++it;
    }
}

bool Registry::hasStatic(const std::string& cls, const std::string& name, const std::string& signature) const {
    std::shared_lock lock(mutex_);
    return statics_.count({cls, name, signature}) > 0;
}

bool Registry::hasMethod(const std::string& cls, const std::string& name, const std::string& signature) const {
    std::shared_lock lock(mutex_);
    return methods_.count({cls, name, signature}) > 0;
}

Value Registry::callStatic(const std::string& cls, const std::string& name, const std::string& signature,
                           const Arguments& args, bool* found) const {
    StaticMethod method;
    {
        std::shared_lock lock(mutex_);
        auto it = statics_.find({cls, name, signature});
        if (it != statics_.end()) method = it->second;
    }
    // found tells only whether the method exists. With arguments that do not fit it is still true,
    // while the result is empty, just as for a method that returned null.
    if (found) *found = static_cast<bool>(method);
    if (!method || !argumentsFit(cls, name, signature, args)) return {};
    return method(args);
}

Value Registry::callMethod(const ObjectRef& self, const std::string& name, const std::string& signature,
                           const Arguments& args, bool* found) const {
    // Set first, so that a call on a null object also reports not found.
    if (found) *found = false;
    if (!self) return {};
    InstanceMethod method;
    {
        std::shared_lock lock(mutex_);
        // The object's own class name is the key and no parent class is searched, so an inherited
        // method has to be registered under each class that offers it.
        auto it = methods_.find({self->className(), name, signature});
        if (it != methods_.end()) method = it->second;
    }
    if (found) *found = static_cast<bool>(method);
    if (!method || !argumentsFit(self->className(), name, signature, args)) return {};
    return method(self, args);
}

ObjectRef Registry::newObject(const std::string& cls, const std::string& signature, const Arguments& args) const {
    Constructor make;
    {
        std::shared_lock lock(mutex_);
        auto it = constructors_.find({cls, signature});
        if (it != constructors_.end()) make = it->second;
    }
    // Null covers both an unknown constructor and arguments that do not fit; only the second
    // leaves a warning in the log.
    if (!make || !argumentsFit(cls, "<init>", signature, args)) return nullptr;
    return make(args);
}

void Registry::registerNative(const std::string& cls, const std::string& name, const std::string& signature,
                              NativeMethod method) {
    std::unique_lock lock(mutex_);
    natives_[{cls, name, signature}] = std::move(method);
}

void Registry::unregisterNative(const std::string& cls, const std::string& name, const std::string& signature) {
    std::unique_lock lock(mutex_);
    // Erasing a key that is not there does nothing, so unregistering twice is harmless.
    natives_.erase({cls, name, signature});
}

bool Registry::hasNative(const std::string& cls, const std::string& name, const std::string& signature) const {
    std::shared_lock lock(mutex_);
    return natives_.count({cls, name, signature}) > 0;
}

Value Registry::callNative(const std::string& cls, const std::string& name, const std::string& signature,
                           const Arguments& args, bool* found) const {
    NativeMethod method;
    {
        std::shared_lock lock(mutex_);
        auto it = natives_.find({cls, name, signature});
        if (it != natives_.end()) method = it->second;
    }
    if (found) *found = static_cast<bool>(method);
    // Unlike the calls into the Java side, arguments are not checked against the signature here:
    // the caller has to pass what the native expects. Without a registered native the call does
    // nothing and returns an empty Value.
    if (!method) return {};
    return method(args);
}

}  // namespace java
