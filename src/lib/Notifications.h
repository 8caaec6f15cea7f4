#pragma once

#include <memory>
#include <string>

#include "java/Object.h"

namespace qfn {

// Local notifications and the push token.
class Notifications {
public:
    // The description of one local notification, passed to the Java side in this order.
    struct LocalProperty {
        std::string key;
        double delay = 0;
        std::string text;
        bool flag = false;
    };

    // creation
    static Notifications* getInstance();
    static void destroyInstance();

    // Makes the Java status-notification object and asks for push registration.
    void activateNotifications();
    // Do nothing before activateNotifications.
    void scheduleLocalNotification(const LocalProperty& property);
    void cancelLocalNotification(const std::string& key);
    void cancelAllLocalNotifications();

    // Push registration results (main thread; the Java thread's reports are posted here).
    void onRemoteRegistrationSuccess(const std::string& token);
    void onRemoteRegistrationFailure(const std::string& text);
    // "" until the Java side has reported a token.
    const std::string& pushToken() const { return pushToken_; }

private:
    Notifications() = default;
    ~Notifications();
    friend struct std::default_delete<Notifications>;

    std::string pushToken_;

    static std::unique_ptr<Notifications> instance_;
    // The Java object, one for the process, kept as a global reference.
    static java::ObjectRef statusNotification_;
};

}  // namespace qfn
