/*
 * Passes local notifications to a Java object and keeps the push token that Java reports.
 * Activation makes that object and asks for registration; the token arrives later, through the
 * native entry points. Scheduling and cancelling work only while the object exists.
 */
#include "lib/Notifications.h"

#include "engine/Singletons.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "lib/JniHelper.h"
#include "lib/NativeEntryPoints.h"

namespace qfn {

std::unique_ptr<Notifications> Notifications::instance_;
java::ObjectRef Notifications::statusNotification_;

Notifications* Notifications::getInstance() {
    if (!instance_) {
        instance_.reset(new Notifications());
        engine::Singletons::add(&Notifications::destroyInstance);
    }
    return instance_.get();
}

void Notifications::destroyInstance() {
    engine::Singletons::remove(&Notifications::destroyInstance);
    instance_.reset();
}

Notifications::~Notifications() {
    // Clearing the reference after "end" lets a later activateNotifications make a fresh object.
    if (statusNotification_) {
        java::callVoid(statusNotification_, "end", "()V");
        statusNotification_.reset();
    }
}

void Notifications::activateNotifications() {
    if (!statusNotification_) {
        statusNotification_ = jniNewObject(java::classes::kQfnStatusNotification, "()V");
        // Without the Java object, push registration is not asked for either.
        if (!statusNotification_) return;
    }
    // The handlers must be in place before registerPushId, whose answer comes back through them. A
    // repeated activation keeps the object but registers again.
    NativeEntryPoints::install();
    java::callStaticVoid(java::classes::kQfnRemoteNotification, "registerPushId", "()V");
}

void Notifications::scheduleLocalNotification(const LocalProperty& property) {
    if (!statusNotification_) return;
    // The values must follow the signature's order: string, double, string, boolean.
    java::callVoid(statusNotification_, "schedule", "(Ljava/lang/String;DLjava/lang/String;Z)V",
                   {java::Value(property.key), java::Value(property.delay), java::Value(property.text),
                    java::Value(property.flag)});
}

void Notifications::cancelLocalNotification(const std::string& key) {
    if (!statusNotification_) return;
    java::callVoid(statusNotification_, "cancel", "(Ljava/lang/String;)V", {java::Value(key)});
}

void Notifications::cancelAllLocalNotifications() {
    if (!statusNotification_) return;
    java::callVoid(statusNotification_, "cancelAll", "()V");
}

void Notifications::onRemoteRegistrationSuccess(const std::string& token) {
    pushToken_ = token;
}

// A failure leaves an earlier token in place.
void Notifications::onRemoteRegistrationFailure(const std::string&) {}

}  // namespace qfn
