#pragma once

#include <functional>

#include "engine/EventListener.h"
#include "engine/KeyEvent.h"

namespace engine {

// Hears keys going down and coming up (the back key above all).
class KeyListener : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    // creation
    static KeyListener* create();
    bool init() { return true; }
    KeyListener() : EventListener(EventKind::Key) {}
    ~KeyListener() override;

    // callbacks
    void setPressedHandler(Handler handler) { pressed_ = std::move(handler); }
    void setReleasedHandler(Handler handler) { released_ = std::move(handler); }
    const Handler& pressedHandler() const { return pressed_; }
    const Handler& releasedHandler() const { return released_; }

private:
    Handler pressed_;
    Handler released_;
};

}  // namespace engine
