#pragma once

#include <string>

namespace engine::ui {

class EditBox;

// Hears an edit box's editing. Every call has an empty default.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    // After every change the keyboard makes (not after a change made in code).
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    // The return key, after the editing has ended.
    virtual void editBoxReturn(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
};

}  // namespace engine::ui
