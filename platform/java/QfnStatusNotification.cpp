/*
 * Keeps a process-wide list of scheduled notifications in place of showing them. The Java methods
 * record each call in the Recorder and then change the list under its mutex. No timer runs here:
 * the delay is only stored, and an entry stays until it is cancelled, replaced or cleared.
 */
#include "java/QfnStatusNotification.h"

#include <algorithm>
#include <mutex>

#include "java/ClassNames.h"
#include "java/Recorder.h"
#include "java/Registry.h"

namespace java {
namespace {

// One list serves all Java objects of the class, so a cancel through one object also removes what
// another scheduled.
struct PendingList {
    std::mutex mutex;
    std::vector<QfnStatusNotification::Pending> items;
};

PendingList& list() {
    static PendingList l;
    return l;
}

class StatusNotificationObject : public Object {
public:
    StatusNotificationObject() : Object(classes::kQfnStatusNotification) {}
};

}  // namespace

std::vector<QfnStatusNotification::Pending> QfnStatusNotification::pending() {
    std::lock_guard<std::mutex> lock(list().mutex);
    return list().items;
}

void QfnStatusNotification::clearPending() {
    std::lock_guard<std::mutex> lock(list().mutex);
    list().items.clear();
}

void QfnStatusNotification::registerMethods(Registry& r) {
    using namespace classes;
    const char* cls = kQfnStatusNotification;
    r.addConstructor(cls, "()V", [](const Arguments&) { return std::make_shared<StatusNotificationObject>(); });
    r.addMethod(cls, "schedule", "(Ljava/lang/String;DLjava/lang/String;Z)V",
                [cls](const ObjectRef&, const Arguments& a) {
                    Pending p{a[0].asString(), a[1].asDouble(), a[2].asString(), a[3].asBool()};
                    // Recording comes before the move into the list below, which would leave the
                    // texts of p unspecified. std::to_string writes six decimals, so a delay of 5
                    // is recorded as "5.000000".
                    Recorder::shared().record(cls, "schedule",
                                              {p.key, std::to_string(p.delay), p.text, p.flag ? "true" : "false"});
                    std::lock_guard<std::mutex> lock(list().mutex);
                    auto& items = list().items;
                    // A key occurs at most once: scheduling it again drops the old entry and puts
                    // the new one at the end, so A, B, A leaves B, A.
                    items.erase(std::remove_if(items.begin(), items.end(),
                                               [&](const Pending& q) { return q.key == p.key; }),
                                items.end());
                    items.push_back(std::move(p));
                    return Value();
                });
    r.addMethod(cls, "cancel", "(Ljava/lang/String;)V", [cls](const ObjectRef&, const Arguments& a) {
        std::string key = a[0].asString();
        Recorder::shared().record(cls, "cancel", {key});
        std::lock_guard<std::mutex> lock(list().mutex);
        auto& items = list().items;
        // An unknown key leaves the list as it was, though the call is still recorded.
        items.erase(std::remove_if(items.begin(), items.end(), [&](const Pending& q) { return q.key == key; }),
                    items.end());
        return Value();
    });
    r.addMethod(cls, "cancelAll", "()V", [cls](const ObjectRef&, const Arguments&) {
        Recorder::shared().record(cls, "cancelAll", {});
        // clearPending locks the mutex itself, so it must not be held here.
        clearPending();
        return Value();
    });
    r.addMethod(cls, "end", "()V", [cls](const ObjectRef&, const Arguments&) {
        // Only recorded: pending notifications outlive end().
        Recorder::shared().record(cls, "end", {});
        return Value();
    });
}

}  // namespace java
