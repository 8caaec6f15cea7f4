#include "engine/CustomListener.h"

namespace engine {

CustomListener* CustomListener::create(const std::string& eventName, Handler handler) {
    return createObject<CustomListener>(eventName, std::move(handler));
}

bool CustomListener::init(const std::string& eventName, Handler handler) {
    // The name is the listener's identity with the dispatcher; an unnamed one could never hear.
    if (eventName.empty()) return false;
    eventName_ = eventName;
    handler_ = std::move(handler);
    return true;
}

CustomListener::~CustomListener() = default;

}  // namespace engine
