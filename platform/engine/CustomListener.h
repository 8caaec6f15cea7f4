/*
 * Ties an event name, set by init, to a handler that can be replaced later without changing the
 * name.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/EventListener.h"

namespace engine {

class CustomEvent;

// Hears the custom events of one name.
class CustomListener : public EventListener {
public:
    using Handler = std::function<void(CustomEvent*)>;

    // creation
    static CustomListener* create(const std::string& eventName, Handler handler);
    // Returns false for an empty name, leaving both fields untouched; an empty handler is
    // accepted.
    bool init(const std::string& eventName, Handler handler);
    CustomListener() : EventListener(EventKind::Custom) {}
    ~CustomListener() override;

    const std::string& eventName() const { return eventName_; }

    // callbacks
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    const Handler& handler() const { return handler_; }

private:
    std::string eventName_;
    Handler handler_;
};

}  // namespace engine
