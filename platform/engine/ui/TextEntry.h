#pragma once

#include <string>

namespace engine::ui {

class TextEntryTarget;

// The keyboard's one route into the widgets: the window (or a test) types through these calls,
// and they reach the focused text input or edit box. Main thread only.
class TextEntry {
public:
    // The focused target, or null. Focusing another target ends the previous one's entry.
    static TextEntryTarget* focused();
    static void focus(TextEntryTarget* target);
    // Clears the focus without telling the target (it is ending its own entry, or going away).
    static void release(TextEntryTarget* target);

    // typing; each does nothing without a focused target
    static void type(const std::string& text);
    static void backspace();
    static void pressReturn();
    // Closes the keyboard: the focused target ends its entry.
    static void dismiss();
};

}  // namespace engine::ui
