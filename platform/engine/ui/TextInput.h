#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/ui/TextEntryTarget.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class TextInput;

// What happened to a text input (the numbers are part of the contract).
enum class TextInputEvent { Attach = 0, Detach = 1, InsertText = 2, DeleteBackward = 3 };

// A one-label text field: a tap gives it the keyboard (TextEntry), typing inserts at the end up
// to the maximum length (in characters), and the placeholder shows while it is empty.
class TextInput : public Widget, public TextEntryTarget {
public:
    using EventCallback = std::function<void(TextInput*, TextInputEvent)>;

    // creation
    static TextInput* create();
    static TextInput* create(const std::string& placeholder, const std::string& fontFile, float fontSize);
    bool init() override;
    bool init(const std::string& placeholder, const std::string& fontFile, float fontSize);
    TextInput() = default;
    ~TextInput() override;

    // text
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setPlaceholder(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(const Color4& color);
    void setTextColor(const Color4& color);
    const Color4& textColor() const { return textColor_; }

    // font
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setFontName(const std::string& fontFile);
    const std::string& fontName() const { return fontName_; }

    // limits
    void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length) { maxLength_ = length; }
    int maxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }

    // the keyboard
    void attach();
    void detach();
    bool isAttached() const { return attached_; }
    void setEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void endEntry() override;

    Label* label() const { return label_; }
    // A size set from outside stays; without one the input is as big as its text.
    void setContentSize(const Size& size) override;
    void onExit() override;

protected:
    void releaseUpEvent() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    void refresh();
    void emit(TextInputEvent event);

    Label* label_ = nullptr;  // child
    std::string text_;
    std::string placeholder_;
    Color4 textColor_{255, 255, 255, 255};
    Color4 placeholderColor_{160, 160, 160, 255};
    std::string fontName_;
    float fontSize_ = 20;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool password_ = false;
    bool attached_ = false;
    bool fitsText_ = true;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
