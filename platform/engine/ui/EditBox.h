#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/ui/TextEntryTarget.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class NineSliceSprite;
}  // namespace engine

namespace engine::ui {

class EditBoxDelegate;

// The kind of text an edit box takes (the numbers are part of the contract).
enum class EditBoxInputMode { Any = 0, EmailAddress = 1, Numeric = 2, PhoneNumber = 3, Url = 4, Decimal = 5, SingleLine = 6 };
// What the keyboard's return key says (the numbers are part of the contract).
enum class EditBoxReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

// A box of the given size with a sliced background, in which a tap opens the keyboard. What the
// keyboard types (TextEntry) is filtered by the input mode: numeric takes digits only, decimal
// digits and one point, phone numbers digits and "+-() ", and every mode but Any takes a line
// feed as the return key. The delegate hears the editing begin, each change, the end and the
// return key. The placeholder shows while the text is empty.
class EditBox : public Widget, public TextEntryTarget {
public:
    // creation
    // With the image file as a sliced background (none for an empty name).
    static EditBox* create(const Size& size, const std::string& background);
    // With this sliced sprite as the background; an empty one draws nothing.
    static EditBox* create(const Size& size, NineSliceSprite* background);
    bool init(const Size& size, NineSliceSprite* background);
    EditBox() = default;
    ~EditBox() override;

    // text
    // No delegate call: only the keyboard's changes are reported.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setPlaceholder(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setMaxLength(int length);  // in characters; 0 or less: no limit
    int maxLength() const { return maxLength_; }

    // font
    void setFont(const std::string& fontFile, float size);
    void setFontName(const std::string& fontFile);
    void setFontSize(float size);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    void setFontColor(const Color4& color);
    const Color4& fontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& fontFile, float size);
    void setPlaceholderFontName(const std::string& fontFile);
    void setPlaceholderFontSize(float size);
    const std::string& placeholderFontName() const { return placeholderFontName_; }
    float placeholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color4& color);

    // keyboard
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode inputMode() const { return inputMode_; }
    void setReturnType(EditBoxReturnType type) { returnType_ = type; }
    EditBoxReturnType returnType() const { return returnType_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    // Not retained; it must outlive the box or be cleared.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* delegate() const { return delegate_; }

    // editing
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void endEntry() override;

    NineSliceSprite* background() const { return background_; }
    Label* textLabel() const { return label_; }
    Label* placeholderLabel() const { return placeholderLabel_; }
    void setContentSize(const Size& size) override;
    void onExit() override;

protected:
    void releaseUpEvent() override;

private:
    std::u32string filter(const std::u32string& typed, bool& returned) const;
    void refresh();

    NineSliceSprite* background_ = nullptr;  // child
    Label* label_ = nullptr;                 // child
    Label* placeholderLabel_ = nullptr;      // child
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    std::string fontName_;
    float fontSize_ = 20;
    Color4 fontColor_{255, 255, 255, 255};
    std::string placeholderFontName_;
    float placeholderFontSize_ = 20;
    Color4 placeholderColor_{160, 160, 160, 255};
    EditBoxInputMode inputMode_ = EditBoxInputMode::SingleLine;
    EditBoxReturnType returnType_ = EditBoxReturnType::Default;
    bool password_ = false;
    bool editing_ = false;
    EditBoxDelegate* delegate_ = nullptr;
};

}  // namespace engine::ui
