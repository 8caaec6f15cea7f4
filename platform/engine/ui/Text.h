#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/ui/TextWidget.h"

namespace engine::ui {

// A text widget over a TrueType label. Its content size follows the text, or is the text area
// when one is set (the text wraps inside it). Shadow and outline are the label's. A font that
// does not load leaves the font shown before.
class Text : public TextWidget {
public:
    // creation
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);
    Text() = default;

    // text
    void setString(const std::string& text);
    const std::string& string() const;
    size_t stringLength() const;

    // font
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    // False, the font shown before kept, when no font loads for the file.
    bool setFontName(const std::string& fontFile);
    const std::string& fontName() const { return fontName_; }

    // style
    void setTextColor(const Color4& color);
    const Color4& textColor() const;
    void enableShadow(const Color4& color = Color4(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void disableShadow();
    bool isShadowEnabled() const;
    const Color4& shadowColor() const;
    const Size& shadowOffset() const;
    int shadowBlur() const;
    void enableOutline(const Color4& color, int width = 1);
    void disableOutline();
    int outlineSize() const;
    const Color4& outlineColor() const;

    // layout
    // (0, 0): the text's own size.
    void setTextAreaSize(const Size& size);
    const Size& textAreaSize() const { return textArea(); }
    void setTextHorizontalAlignment(TextHAlign align);
    void setTextVerticalAlignment(TextVAlign align);
    TextHAlign textHorizontalAlignment() const;
    TextVAlign textVerticalAlignment() const;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    std::string fontName_;
    float fontSize_ = 10;
};

}  // namespace engine::ui
