/*
 * Simulates push registration. registerPushId settles at once what the answer will be, then posts
 * it to the Java thread, which calls either the failure or the registration native. The test
 * setters write to one process-wide state under a mutex, which is not held while a native runs.
 */
#include "java/QfnRemoteNotification.h"

#include <mutex>

#include "java/ClassNames.h"
#include "java/Crypto.h"
#include "java/JavaThread.h"
#include "java/QfnHelper.h"
#include "java/Registry.h"

namespace java {
namespace {

struct PushState {
    std::mutex mutex;
    std::string failure;
    std::string token;
};

PushState& push() {
    static PushState s;
    return s;
}

}  // namespace

std::string QfnRemoteNotification::developmentToken() {
    // "dev-" and 64 hex digits, 68 characters in all. The "push/" prefix keeps the hashed text
    // distinct from the bare device id.
    return "dev-" + Crypto::hex(Crypto::sha256(toBytes("push/" + QfnHelper::virtualUdid())));
}

void QfnRemoteNotification::failNextRegistration(const std::string& error) {
    std::lock_guard<std::mutex> lock(push().mutex);
    push().failure = error;
}

void QfnRemoteNotification::setToken(const std::string& token) {
    std::lock_guard<std::mutex> lock(push().mutex);
    push().token = token;
}

void QfnRemoteNotification::registerMethods(Registry& r) {
    r.addStatic(classes::kQfnRemoteNotification, "registerPushId", "()V", [](const Arguments&) {
        std::string failure;
        std::string token;
        {
            std::lock_guard<std::mutex> lock(push().mutex);
            // The swap takes the failure and leaves an empty text behind, so one request fails one
            // registration. The token is only copied and stays for later ones.
            failure.swap(push().failure);
            token = push().token.empty() ? developmentToken() : push().token;
        }
        JavaThread::shared().post([failure, token] {
            const char* cls = classes::kQfnRemoteNotification;
            if (!failure.empty()) {
                Registry::shared().callNative(cls, "onFailureNative", "(Ljava/lang/String;)V", {Value(failure)});
            } else {
                Registry::shared().callNative(cls, "onRegistrationNative", "(Ljava/lang/String;)V", {Value(token)});
            }
        });
        return Value();
    });
}

}  // namespace java
