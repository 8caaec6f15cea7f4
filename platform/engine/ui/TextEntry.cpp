/*
 * Holds the one focused target and passes typed text, backspace and return to it.
 */
#include "engine/ui/TextEntry.h"

#include "engine/ui/TextEntryTarget.h"

namespace engine::ui {

namespace {
TextEntryTarget* gFocused = nullptr;
}

TextEntryTarget* TextEntry::focused() { return gFocused; }

void TextEntry::focus(TextEntryTarget* target) {
    if (target == gFocused) return;
    TextEntryTarget* previous = gFocused;
    // Changed before the previous target ends its entry: that target may call release, which then
    // finds another one focused and leaves the new focus alone.
    gFocused = target;
    if (previous) previous->endEntry();
}

void TextEntry::release(TextEntryTarget* target) {
    if (gFocused == target) gFocused = nullptr;
}

void TextEntry::type(const std::string& text) {
    if (gFocused) gFocused->insertText(text);
}

void TextEntry::backspace() {
    if (gFocused) gFocused->deleteBackward();
}

void TextEntry::pressReturn() {
    if (gFocused) gFocused->pressReturn();
}

void TextEntry::dismiss() {
    if (TextEntryTarget* target = gFocused) target->endEntry();
}

}  // namespace engine::ui
