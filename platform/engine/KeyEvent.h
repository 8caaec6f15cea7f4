#pragma once

#include "engine/Event.h"

namespace engine {

// The keys the app hears. On the phone the back key is the hardware or gesture back; the desktop
// window sends it for Escape.
enum class KeyCode { Unknown, Back, Menu, Enter, Space, Backspace, Tab, Left, Right, Up, Down };

// A key going down or coming up.
class KeyEvent : public Event {
public:
    KeyEvent(KeyCode code, bool pressed);
    ~KeyEvent() override;

    KeyCode code() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

}  // namespace engine
