#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A text widget drawn with a bitmap font (".fnt"). Its content size follows the text. Until a
// font loads it shows nothing.
class BitmapText : public Widget {
public:
    // creation
    static BitmapText* create();
    static BitmapText* create(const std::string& text, const std::string& fontFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile);
    BitmapText() = default;

    // font: false (the text kept for a later font) when the font cannot be read
    bool setFontFile(const std::string& fontFile);
    const std::string& fontFile() const { return fontFile_; }

    // text
    void setString(const std::string& text);
    const std::string& string() const { return text_; }

    // Null until a font loads.
    Label* label() const { return label_; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;

private:
    Label* label_ = nullptr;  // child
    std::string fontFile_;
    std::string text_;
};

}  // namespace engine::ui
