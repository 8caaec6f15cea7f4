#pragma once

#include <string>

namespace engine::ui {

// What the keyboard types into: the text input or edit box that has the focus.
class TextEntryTarget {
public:
    virtual ~TextEntryTarget() = default;
    // UTF-8 text as typed or pasted; a line feed is the return key.
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    // The focus moved elsewhere or the keyboard closed.
    virtual void endEntry() = 0;
};

}  // namespace engine::ui
